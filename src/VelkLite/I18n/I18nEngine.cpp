#include "VelkLite/I18n/I18nEngine.h"

#include "Base/Immortal.h"
#include "VelkLite/I18n/I18nParser.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::I18n {
namespace {

constexpr auto LanguageCount = static_cast<std::size_t>(LanguageType::MaxValue);
constexpr std::array<std::string_view, LanguageCount> SimpleNames{"un", "cn", "en", "tw", "jp", "kr",
                                                                  "sp", "fr", "gm", "gr", "rs", "il"};

using Table = std::optional<decltype(I18nParser::Values)>;

std::array<Table, LanguageCount>& tables() {
    static Base::Immortal<std::array<Table, LanguageCount>> instance;
    return *instance;
}

Table& tableOf(LanguageType lang) {
    const auto index = static_cast<std::size_t>(lang);
    if (index >= LanguageCount) {
        throw Base::ArgumentError(Base::Format("{0} is no language", lang));
    }
    return tables()[index];
}

} // namespace

void I18nEngine::ParseData(LanguageType lang, std::string_view text, std::string_view prefix) {
    Table& table = tableOf(lang);
    auto& texts = table ? *table : table.emplace();
    I18nParser parser;
    parser.Parse(text);
    for (auto& [key, value] : parser.Values) {
        texts[std::string(prefix) + key] = std::move(value);
    }
}

std::optional<std::string> I18nEngine::GetText(LanguageType lang, std::string_view name) {
    const Table& table = tableOf(lang);
    if (!table) {
        Log::Error("Cannot find lang : {0}", lang);
        return std::nullopt;
    }
    if (const auto found = table->find(name); found != table->end() && !found->second.empty()) {
        return found->second;
    }
    Log::Error("Cannot find i18n text : {0} {1}", lang, name);
    return std::string(name);
}

std::optional<std::string> I18nEngine::GetText(LanguageType lang, std::string_view name,
                                               std::span<const std::string> param) {
    const auto format = GetText(lang, name);
    return format ? std::optional(Base::FormatTexts(*format, param)) : std::nullopt;
}

std::optional<std::vector<std::string>> I18nEngine::GetKeys(LanguageType lang) {
    const Table& table = tableOf(lang);
    if (!table) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (const auto& [key, text] : *table) {
        keys.push_back(key);
    }
    return keys;
}

void I18nEngine::Clear(LanguageType lang) {
    tableOf(lang).reset();
}

void I18nEngine::ClearAll() {
    tables().fill(std::nullopt);
}

std::string I18nEngine::LangToSimpleName(LanguageType lang) {
    const auto index = static_cast<std::size_t>(lang);
    return std::string(index < LanguageCount ? SimpleNames[index] : "");
}

LanguageType I18nEngine::SimpleNameToLang(std::string_view name) {
    using enum LanguageType;
    for (const LanguageType lang : {Chinese, English, ChineseTraditional, Japanese, Korean}) {
        if (name == LangToSimpleName(lang)) {
            return lang;
        }
    }
    return Unknown;
}

} // namespace Tech::Velk::I18n
