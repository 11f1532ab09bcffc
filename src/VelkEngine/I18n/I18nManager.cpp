/*
 * Keeps texts by key in one shared state, which `Init` fills and the lookups read. `Init` stores
 * the language first, because the column to read is found by it, and then adds table after table.
 * Until a table has been added, a lookup finds no key, logs an error and gives the empty text.
 */
#include "VelkEngine/I18n/I18nManager.h"

#include "Base/Immortal.h"
#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::I18n {
namespace {

using Velk::Data::CSVData;

/// The key of the record that holds each language's display text, which every table may have.
constexpr std::string_view LanguageKey = "language";

struct State {
    std::map<std::string, std::string, std::less<>> Texts;
    std::map<std::string, std::string> AllLangs;
    std::string Lang;
    bool IsInited = false;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

void addTexts(const CSVData& csv) {
    const int column = csv.ColumnNo(state().Lang);
    for (int row = 0; row < csv.Length(); ++row) {
        const auto key = csv.GetString(row, 0);
        if (!key) {
            continue;
        }
        // Without `isClear`, a second `Init` in another language logs each repeated key and
        // replaces its text, while a key that the new tables lack keeps its old text.
        const bool isNew = state().Texts.insert_or_assign(*key, csv.GetString(row, column).value_or("")).second;
        if (!isNew && *key != LanguageKey) {
            Log::Error("i18n key repeat!!! key is{0}", key);
        }
    }
}

// Column 0 holds the keys, so the languages start at 1. The names "key,en,fr" over the record
// "language,English,Français" give en=English and fr=Français.
std::map<std::string, std::string> languagesOf(const CSVData& csv) {
    std::map<std::string, std::string> languages;
    const CSVData::Row* const names = csv.GetDataLine(0);
    for (std::size_t column = 1; names && column < names->size(); ++column) {
        languages[(*names)[column]] = csv.GetString(0, static_cast<int>(column)).value_or("");
    }
    return languages;
}

} // namespace

void I18nManager::Init(std::string_view lang, const CSVData& csv, bool isClear) {
    Init(lang, std::span(&csv, 1), isClear);
}

void I18nManager::Init(std::string_view lang, std::span<const CSVData> csvs, bool isClear) {
    state().Lang = lang;
    if (isClear) {
        state().AllLangs.clear();
        state().Texts.clear();
    }
    for (const CSVData& csv : csvs) {
        if (!csv.Data) {
            Log::Error("I18n CSVData is null. lang is {0}", state().Lang);
            continue;
        }
        addTexts(csv);
        // Compared by address, so only the first table counts. Its languages replace the earlier
        // ones rather than join them; if it has no data, the earlier ones stay.
        if (&csv == &csvs.front()) {
            state().AllLangs = languagesOf(csv);
        }
    }
    Log::Debug("I18n table's count: {0}", state().Texts.size());
    state().IsInited = true;
}

bool I18nManager::IsInited() {
    return state().IsInited;
}

const std::string& I18nManager::Lang() {
    return state().Lang;
}

const std::map<std::string, std::string>& I18nManager::AllLangs() {
    return state().AllLangs;
}

std::string I18nManager::GetString(std::string_view key, std::span<const std::string> args) {
    if (key.empty()) {
        Log::Error("I18n key is null");
        return {};
    }
    const auto found = state().Texts.find(key);
    if (found == state().Texts.end()) {
        Log::Error("I18n data don't hava the key！！！ Key is {0}", key);
        return {};
    }
    std::string text = found->second;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The doubled braces stand for single ones, so `i` = 0 looks for "{0}". With "3" and "10",
        // "{0} of {1}" becomes "3 of {1}" and then "3 of 10". An argument that itself contains
        // "{1}" is filled in by the next round.
        text = Base::ReplaceAll(text, Base::Format("{{{0}}}", i), args[i]);
    }
    return text;
}

std::string I18nManager::GetFormatString(std::string_view key, std::span<const std::string> args) {
    // Runs after the arguments are in, so it also changes a backslash and "n" that came from one
    // of them.
    return Base::ReplaceAll(GetString(key, args), "\\n", "\n");
}

} // namespace Tech::Velk::Orvan::I18n
