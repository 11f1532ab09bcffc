#include "VelkLite/Data/LinesFile.h"

#include "Base/Strings.h"
#include "VelkLite/Data/Regex.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/IOUtils.h"

namespace Tech::Velk::Data {
namespace {

using Texts = LinesFile::Texts;

Texts indented(Texts lines, std::string_view indent) {
    for (std::string& line : lines) {
        line.insert(0, indent);
    }
    return lines;
}

std::string diff(std::string_view mark, const Texts& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += Base::Format("\n[{0}] {1}", mark, line);
    }
    return text;
}

} // namespace

LinesFile::LinesFile(std::string filename) : filename_(std::move(filename)) {
    const std::string text = Utils::IOUtils::ReadTextFile(filename_).value_or("");
    if (text.empty()) {
        Log::Error("Bad lines file : {0}", filename_);
        return;
    }
    Lines = Base::Split(text, '\n');
    Log::Debug("Read {0} lines from {1}", Count(), filename_);
}

const std::string& LinesFile::Get(int index) const {
    if (!has(index)) {
        throw Base::ArgumentError(Base::Format("There is no line {0} among {1}", index, Count()));
    }
    return Lines[static_cast<std::size_t>(index)];
}

std::string LinesFile::GetIndent(int index) const {
    return std::string(Regex(R"(^\s*)").Match(Get(index)).value_or(""));
}

int LinesFile::MatchLine(std::string_view reg, int startLine, int endLine) const {
    const Regex regex(reg);
    for (int index = startLine; index <= (endLine < 0 ? Count() - 1 : endLine); ++index) {
        if (matches(regex, reg, index)) {
            return index;
        }
    }
    Log::Debug("Cannot match /{0}/ at {1}", reg, filename_);
    return -1;
}

int LinesFile::MatchLastLine(std::string_view reg, int startLine, int) const {
    const Regex regex(reg);
    for (int index = has(startLine) ? startLine : Count() - 1; index >= 0; --index) {
        if (matches(regex, reg, index)) {
            return index;
        }
    }
    Log::Debug("Cannot match /{0}/", reg);
    return -1;
}

void LinesFile::InsertLine(int linenum, const Texts& lines, bool keepIndent) {
    if (linenum < 0 || linenum > Count()) {
        Log::Error("Bad line number {0} at {1}:0-{2}", linenum, filename_, Count() - 1);
        return;
    }
    const Texts added = indented(lines, keepIndent && !Lines.empty() ? GetIndent(std::max(linenum - 1, 0)) : "");
    insert(linenum, added);
    Log::Debug("Insert lines at {0}:{1}{2}", filename_, linenum + 1, diff("+", added));
}

void LinesFile::InsertLine(int linenum, std::string_view lines, bool keepIndent) {
    InsertLine(linenum, Base::Split(Base::ReplaceAll(lines, "\r\n", "\n"), '\n'), keepIndent);
}

void LinesFile::InsertBefore(std::string_view reg, std::string_view str, bool keepIndent) {
    if (const int index = MatchLine(reg); index >= 0) {
        InsertLine(index, str, keepIndent);
    }
}

void LinesFile::InsertAfter(std::string_view reg, std::string_view str, bool keepIndent) {
    if (const int index = MatchLine(reg); index >= 0) {
        InsertLine(index + 1, str, keepIndent);
    }
}

void LinesFile::AppendLine(const Texts& lines, bool keepIndent) {
    const int end = Count();
    const Texts added = indented(lines, keepIndent && end > 0 ? GetIndent(end - 1) : "");
    insert(end, added);
    Log::Debug("Append lines at {0}:{1}{2}", filename_, end, diff("+", added));
}

void LinesFile::DeleteLine(int linenum, int count) {
    if (linenum < 0 || count < 0 || count > Count() - linenum) {
        throw Base::ArgumentError(Base::Format("{0} lines from {1} are not among {2}", count, linenum, Count()));
    }
    const Texts removed = cut(linenum, count);
    Log::Debug("Remove lines at {0}:{1}-{2}{3}", filename_, linenum, linenum + count - 1, diff("-", removed));
}

bool LinesFile::CopyLines(int start, int end, int target) {
    if (!has(start)) {
        Log::Error("Bad start line : {0}", start);
    } else if (!has(end)) {
        Log::Error("Bad end line : {0}", end);
    } else if (end < start) {
        Log::Error("Bad lines scope : {0} > {1}", start, end);
    } else if (!has(target)) {
        Log::Error("Bad target : {0}", target);
    } else {
        insert(target, Texts(Lines.begin() + start, Lines.begin() + end + 1));
        return true;
    }
    return false;
}

int LinesFile::Replace(std::string_view reg, std::string_view str) {
    const Regex regex(reg, Regex::EmptyMatches::Skip);
    const std::string replacement(str); // `str` may be one of the lines.
    int changed = 0;
    for (std::size_t index = 0; index < Lines.size(); ++index) {
        if (const auto match = regex.Match(Lines[index])) {
            const std::string old = std::exchange(Lines[index], Base::ReplaceAll(Lines[index], *match, replacement));
            Log::Debug("Line {0} : \n[-] {1}\n[+] {2}", index + 1, old, Lines[index]);
            ++changed;
        }
    }
    return changed;
}

bool LinesFile::Replace(std::string_view startWord, std::string_view endWord, const Texts& lines, bool keepIndent) {
    const int start = MatchLine(startWord);
    const int end = MatchLine(endWord);
    if (start < 0 || end < start) {
        Log::Error("Cannot find replace range /{0}/ - /{1}/ in {2}", startWord, endWord, filename_);
        return false;
    }
    const std::string indent = keepIndent ? GetIndent(start) : "";
    Texts added;
    for (const std::string& line : lines) {
        added.push_back(Base::Trim(line).empty() ? line : indent + line);
    }
    const Texts removed = cut(start + 1, std::max(end - start - 1, 0));
    insert(start + 1, added);
    Log::Debug("Replace lines {0} - {1} at {2}\n[*] {3}{4}{5}", start, end, filename_, Get(start), diff("-", removed),
               diff("+", added));
    return true;
}

void LinesFile::Replace(std::string_view startWord, std::string_view endWord, std::string_view text, bool keepIndent) {
    Replace(startWord, endWord, Base::Split(text, '\n'), keepIndent);
}

bool LinesFile::Write() const {
    // By its full path, because a write refuses a name without a folder, which a read takes.
    return !filename_.empty() && Utils::IOUtils::WriteTextFile(Utils::IOUtils::FullPath(filename_), ToString());
}

std::string LinesFile::ToString() const {
    return Base::Join(Lines, "\n");
}

bool LinesFile::matches(const Regex& regex, std::string_view reg, int index) const {
    const bool isMatch = regex.Match(Get(index)).has_value();
    if (isMatch) {
        Log::Debug("Match /{0}/ at {1}:{2}", reg, filename_, index);
    }
    return isMatch;
}

void LinesFile::insert(int linenum, const Texts& lines) {
    Lines.insert(Lines.begin() + linenum, lines.begin(), lines.end());
}

Texts LinesFile::cut(int linenum, int count) {
    const auto first = Lines.begin() + linenum;
    Texts removed(first, first + count);
    Lines.erase(first, first + count);
    return removed;
}

} // namespace Tech::Velk::Data
