#include "VelkLite/Algo/KeywordsTable.h"

#include "Base/Text.h"
#include "Base/Utf16.h"

#include <algorithm>

namespace Tech::Velk::Algo::String {

std::string KeywordsTableResult::ToString() const {
    return Base::Format("{0}:{1}", Pos, Keyword);
}

KeywordsTable::KeywordsTable(std::span<const std::string> keywords) {
    for (const std::string& word : keywords) {
        AddKeyword(word);
    }
}

void KeywordsTable::AddKeyword(std::string_view word) {
    if (std::u16string units = Base::ToUtf16(word); !units.empty()) {
        auto& group = groups_[units.front()];
        const auto shorter =
            std::ranges::partition_point(group, [&](const auto& other) { return other.size() >= units.size(); });
        group.insert(shorter, std::move(units));
    }
}

std::optional<std::vector<KeywordsTableResult>> KeywordsTable::Find(std::string_view text) const {
    const std::u16string units = Base::ToUtf16(text);
    std::vector<KeywordsTableResult> results;
    for (std::size_t pos = 0; pos < units.size();) {
        const std::u16string_view word = longestAtStartOf(std::u16string_view(units).substr(pos));
        if (!word.empty()) {
            results.push_back({static_cast<int>(pos), static_cast<int>(word.size()), Base::FromUtf16(word)});
        }
        pos += std::max<std::size_t>(word.size(), 1);
    }
    return results.empty() ? std::nullopt : std::optional(std::move(results));
}

std::string KeywordsTable::Replace(std::string_view text, std::string_view pattern) const {
    const auto matches = Find(text);
    if (!matches) {
        return std::string(text);
    }
    const std::u16string units = Base::ToUtf16(text);
    std::string result;
    std::size_t copied = 0;
    for (const KeywordsTableResult& match : *matches) {
        const auto pos = static_cast<std::size_t>(match.Pos);
        result.append(Base::FromUtf16(units.substr(copied, pos - copied))).append(pattern);
        copied = pos + static_cast<std::size_t>(match.Length);
    }
    return result + Base::FromUtf16(units.substr(copied));
}

std::u16string_view KeywordsTable::longestAtStartOf(std::u16string_view text) const {
    if (const auto group = groups_.find(text.front()); group != groups_.end()) {
        for (const std::u16string& word : group->second) {
            if (text.starts_with(word)) {
                return word;
            }
        }
    }
    return {};
}

} // namespace Tech::Velk::Algo::String
