#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tech::Velk::Data {

class Regex;

/// A text file as a list of lines, edited by line number or regular expression. Edits are logged at debug level.
///
/// Lines count from 0. A bad pattern throws `Base::FormatError`, and a line outside the file `Base::ArgumentError`,
/// unless an operation says that it refuses.
class LinesFile {
public:
    using Texts = std::vector<std::string>;

    LinesFile() = default;

    /// Splits the file at line feeds. One that is empty or unreadable is logged and gives no lines.
    explicit LinesFile(std::string filename);

    Texts Lines;

    int Count() const { return static_cast<int>(Lines.size()); }
    const std::string& Get(int index) const;

    /// The line's leading white space.
    std::string GetIndent(int index) const;

    /// The first line with a match from `startLine` to `endLine` (negative: the last), or -1.
    int MatchLine(std::string_view reg, int startLine = 0, int endLine = -1) const;

    /// The last line with a match up to `startLine` (outside the file: the last), or -1. `endLine` has no effect.
    int MatchLastLine(std::string_view reg, int startLine = -1, int endLine = -1) const;

    /// Inserts before `linenum`, with the indent of the line above (at the top: of the first line). Logs and refuses
    /// a number outside 0 to `Count()`.
    void InsertLine(int linenum, const Texts& lines, bool keepIndent = true);
    void InsertLine(int linenum, std::string_view lines, bool keepIndent = true);
    void InsertLine(int linenum, std::initializer_list<std::string> lines, bool keepIndent = true) {
        InsertLine(linenum, Texts(lines), keepIndent);
    }

    // At the first line with a match, if there is one.
    void InsertBefore(std::string_view reg, std::string_view str, bool keepIndent = true);
    void InsertAfter(std::string_view reg, std::string_view str, bool keepIndent = true);

    void AppendLine(const Texts& lines, bool keepIndent = true);
    void DeleteLine(int linenum, int count = 1);

    /// Inserts copies of the lines `start` to `end` before `target`. Logs and refuses lines outside the file.
    bool CopyLines(int start, int end, int target);

    /// In each line, replaces every occurrence of the first text that `reg` matches there. Empty matches do not
    /// count. Returns the number of such lines.
    int Replace(std::string_view reg, std::string_view str);

    /// Replaces the lines between the file's first match of `startWord` and its first match of `endWord`; if one
    /// line holds both, inserts after it. Logs and refuses if either is missing or they are out of order.
    bool Replace(std::string_view startWord, std::string_view endWord, const Texts& lines, bool keepIndent = true);
    void Replace(std::string_view startWord, std::string_view endWord, std::string_view text, bool keepIndent = true);
    bool Replace(std::string_view startWord, std::string_view endWord, std::initializer_list<std::string> lines,
                 bool keepIndent = true) {
        return Replace(startWord, endWord, Texts(lines), keepIndent);
    }

    /// Writes the lines back with `IOUtils::WriteTextFile`, and gives its answer.
    bool Write() const;

    /// The lines, joined with line feeds.
    std::string ToString() const;

private:
    bool has(int index) const { return index >= 0 && index < Count(); }
    bool matches(const Regex& regex, std::string_view reg, int index) const;
    void insert(int linenum, const Texts& lines);
    Texts cut(int linenum, int count);

    std::string filename_;
};

} // namespace Tech::Velk::Data
