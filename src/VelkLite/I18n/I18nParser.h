#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tech::Velk::I18n {

/// Reads texts in this form, trimming every line of Unicode white space (the ideographic space too) and ignoring those
/// outside a block:
///
///     #title=Hello
///     #body
///     A block runs to the next line that begins with "#",
///     which may be the bare closer below.
///     ###
class I18nParser {
public:
    std::map<std::string, std::string, std::less<>> Values;

    /// A repeated key is logged, and its later text counts.
    void Parse(std::string_view text);

private:
    void store(std::string key, std::string text);
};

} // namespace Tech::Velk::I18n
