#include "Base/Text.h"

#include "Base/Error.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Base {

std::string Detail::NumberText(float number) {
    return fmt::format("{}", number);
}

std::string Detail::NumberText(double number) {
    return fmt::format("{}", number);
}

std::string FormatTexts(std::string_view format, std::span<const std::string> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) {
        store.push_back(fmt::string_view(argument));
    }
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error& error) {
        throw FormatError(fmt::format("Bad format \"{0}\": {1}", format, error.what()));
    }
}

} // namespace Base
