/*
 * Reads key-and-text entries line by line into `Values`. A `#key=text` line is stored at once,
 * while a `#key` line opens a block that gathers the lines after it until the next `#` line or the
 * end of the input.
 */
#include "VelkLite/I18n/I18nParser.h"

#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::I18n {

void I18nParser::Parse(std::string_view text) {
    std::optional<std::string> blockKey;
    std::string block;
    const auto closeBlock = [&] {
        // The exchanges leave no open block, so a call without one stores nothing.
        if (blockKey) {
            store(*std::exchange(blockKey, std::nullopt), std::exchange(block, {}));
        }
    };

    for (const std::string& rawLine : Base::Split(text, '\n')) {
        const std::string_view line = Base::TrimWhiteSpace(rawLine);
        if (!line.starts_with('#')) {
            if (blockKey) {
                // Blank lines before a block's first text vanish, later ones stay: "", "a", "",
                // "b" give "a\n\nb".
                block.append(block.empty() ? "" : "\n").append(line);
            }
            continue;
        }
        closeBlock();
        // The first "=" splits the line, so "#a=b=c" stores "b=c" under "a".
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            store(std::string(line.substr(1, equals - 1)), std::string(line.substr(equals + 1)));
        } else if (line != "###") {
            blockKey = Base::TrimWhiteSpace(line.substr(1));
        }
    }
    closeBlock();
}

void I18nParser::store(std::string key, std::string text) {
    if (Values.contains(key)) {
        Log::Error("Reperted i18n key : {0}", key);
    }
    Values.insert_or_assign(std::move(key), std::move(text));
}

} // namespace Tech::Velk::I18n
