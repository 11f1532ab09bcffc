#pragma once

#include "Base/Text.h"

#include <source_location>
#include <string_view>

namespace Tech::Velk::Logger {

/// Where a record was logged.
struct CallSite {
    std::string_view Member;
    std::string_view File;
    int Line = -1;

    /// A lambda counts as part of the function that holds it.
    static consteval CallSite Here(std::source_location where = std::source_location::current()) {
        return {MemberName(where.function_name()), where.file_name(), static_cast<int>(where.line())};
    }

    /// The bare name in a function's signature: "Send" in "void Tech::Bus<int>::Send(int) const".
    static constexpr std::string_view MemberName(std::string_view signature) {
        constexpr std::string_view unnamed = "(anonymous namespace)";
        std::size_t begin = 0;
        std::size_t end = 0;
        for (int depth = 0; end < signature.size(); ++end) {
            const char c = signature[end];
            if (signature.substr(end).starts_with(unnamed)) {
                end += unnamed.size() - 1;
            } else if (c == '<' || c == '>') {
                depth += c == '<' ? 1 : -1;
            } else if (depth == 0 && c == '(') {
                break;
            } else if (depth == 0 && (c == ':' || c == ' ' || c == '*' || c == '&')) {
                begin = end + 1;
            }
        }
        return signature.substr(begin, end - begin);
    }
};

/// The first argument of a log call: a literal format, which also notes the call site.
template <std::size_t ArgumentCount>
struct LogFormat {
    template <class Literal>
        requires std::convertible_to<const Literal&, std::string_view>
    consteval LogFormat(const Literal& text, std::source_location where = std::source_location::current())
        : Text(text), Site(CallSite::Here(where)) {}

    Base::FormatText<ArgumentCount> Text;
    CallSite Site;
};

} // namespace Tech::Velk::Logger
