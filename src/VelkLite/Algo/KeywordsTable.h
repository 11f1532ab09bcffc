#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tech::Velk::Algo::String {

/// A match. Its position and length count UTF-16 units.
struct KeywordsTableResult {
    int Pos = 0;
    int Length = 0;
    std::string Keyword;

    /// "3:word"
    std::string ToString() const;
};

/// Finds keywords in a text: left to right, the longest at each position, without overlaps, and with regard to case.
class KeywordsTable {
public:
    explicit KeywordsTable(std::span<const std::string> keywords = {});
    KeywordsTable(std::initializer_list<std::string> keywords) : KeywordsTable(std::span(keywords)) {}

    /// Ignores the empty word.
    void AddKeyword(std::string_view word);

    /// Nothing, and never an empty list, if there is no match.
    std::optional<std::vector<KeywordsTableResult>> Find(std::string_view text) const;

    /// `text` with `pattern` in place of each match.
    std::string Replace(std::string_view text, std::string_view pattern) const;

private:
    std::u16string_view longestAtStartOf(std::u16string_view text) const;

    /// By first unit, the longest first.
    std::unordered_map<char16_t, std::vector<std::u16string>> groups_;
};

} // namespace Tech::Velk::Algo::String
