#pragma once

#include "Base/Text.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tech::Velk::I18n {

enum class LanguageType {
    Unknown,
    Chinese,
    English,
    ChineseTraditional,
    Japanese,
    Korean,
    Spanish,
    French,
    German,
    Greek,
    Russian,
    Italian,
    MaxValue,
};

/// One table of texts for each language. Whatever touches a table throws `Base::ArgumentError` for `MaxValue` and for
/// values that are no language. Not for concurrent use.
class I18nEngine {
public:
    I18nEngine() = delete;

    /// Adds the entries of `text` (see `I18nParser`), each under `prefix` and its key, replacing earlier ones.
    static void ParseData(LanguageType lang, std::string_view text, std::string_view prefix = {});

    /// Nothing for a language without a table, and `name` itself for a missing or empty text. Both are logged.
    static std::optional<std::string> GetText(LanguageType lang, std::string_view name);

    /// The text as a format: "{0}", "{1}" and so on, "{{" and "}}". Throws `Base::FormatError` if it is not one.
    static std::optional<std::string> GetText(LanguageType lang, std::string_view name,
                                              std::span<const std::string> param);

    template <class First, class... Rest>
        requires(!std::convertible_to<const First&, std::span<const std::string>>)
    static std::optional<std::string> GetText(LanguageType lang, std::string_view name, const First& first,
                                              const Rest&... rest) {
        return GetText(lang, name, std::array{Base::ToText(first), Base::ToText(rest)...});
    }

    /// Nothing for a language without a table.
    static std::optional<std::vector<std::string>> GetKeys(LanguageType lang);

    static void Clear(LanguageType lang);
    static void ClearAll();

    /// Two letters; empty for a value that is no language.
    static std::string LangToSimpleName(LanguageType lang);

    /// Knows only "cn", "en", "tw", "jp" and "kr".
    static LanguageType SimpleNameToLang(std::string_view name);
};

} // namespace Tech::Velk::I18n
