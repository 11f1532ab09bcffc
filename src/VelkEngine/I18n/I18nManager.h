#pragma once

#include "Base/Text.h"
#include "VelkLite/Data/CSVData.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Tech::Velk::Orvan::I18n {

/// The application's texts in the current language. Main thread only.
///
///     label->Content = I18nManager::GetString("progress", done, total); // "{0} of {1}"
///
/// A table is a `CSVData` whose row 0 names the columns: the keys' column first, then one column for each language,
/// named as `Lang` names it ("en", "fr"; the client starts in the system's language). Its first record, which has the
/// key "language" by convention and may repeat in every table, gives each language's name in that language. A script
/// adds its own texts, in an asset "texts.csv" of its bundle, to those of the client:
///
///     key,en,fr
///     language,English,Français
///     progress,{0} of {1},{0} sur {1}
///
///     I18nManager::Init(I18nManager::Lang(), CSVData(AssetBus::LoadText("texts").value(), 1, 0));
///
/// Cells follow the usual CSV rules: a text with a comma, a double quote or a line break is quoted, and a quote in it
/// doubled. The two characters "\n" in a cell are turned into a line feed by `GetFormatString`.
class I18nManager {
public:
    I18nManager() = delete;

    /// Adds the texts in the column `lang`, under the keys in column 0; later rows and tables win. The first table
    /// also gives `AllLangs`. A row without that cell has the empty text. `isClear` drops the earlier texts first.
    static void Init(std::string_view lang, const Velk::Data::CSVData& csv, bool isClear = false);
    static void Init(std::string_view lang, std::span<const Velk::Data::CSVData> csvs, bool isClear = false);

    static bool IsInited();
    static const std::string& Lang();

    /// Each language's column name and display text: row 0 and the first record of the first table.
    static const std::map<std::string, std::string>& AllLangs();

    /// The key's text, with "{0}", "{1}" and so on replaced one after the other. An unknown key is logged and gives
    /// the empty text.
    static std::string GetString(std::string_view key, std::span<const std::string> args = {});

    /// `GetString`, with every backslash and "n" turned into a line feed.
    static std::string GetFormatString(std::string_view key, std::span<const std::string> args = {});

    // The same with the text forms of any arguments.

    template <class First, class... Rest>
        requires(!std::convertible_to<const First&, std::span<const std::string>>)
    static std::string GetString(std::string_view key, const First& first, const Rest&... rest) {
        return GetString(key, std::array{Base::ToText(first), Base::ToText(rest)...});
    }

    template <class First, class... Rest>
        requires(!std::convertible_to<const First&, std::span<const std::string>>)
    static std::string GetFormatString(std::string_view key, const First& first, const Rest&... rest) {
        return GetFormatString(key, std::array{Base::ToText(first), Base::ToText(rest)...});
    }
};

} // namespace Tech::Velk::Orvan::I18n
