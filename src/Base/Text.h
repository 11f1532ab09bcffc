#pragma once

#include "Base/EnumNames.h"
#include "Base/Traits.h"
#include "Base/Type.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace Base {

/// Gives a text form to a type that cannot have a `ToString` member: specialise it with
/// `static std::string Of(const T&)`.
template <class T>
struct TextForm {};

namespace Detail {

std::string NumberText(float number);
std::string NumberText(double number);

} // namespace Detail

/// The text form of anything, as logs, queries and stored values show it. Numbers are the shortest text that reads
/// back the same, booleans "True" and "False", enumerators their names, and whatever is absent the empty text.
/// An object without a `ToString` member shows its type's full name.
template <class T>
std::string ToText(const T& value) {
    if constexpr (requires { TextForm<T>::Of(value); }) {
        return TextForm<T>::Of(value);
    } else if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
        return {};
    } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
        return value ? value : "";
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (std::is_class_v<T> && requires { value.dump(); }) {
        return value.dump(-1, ' ', false, T::error_handler_t::replace);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.native(); }) {
        return value.native();
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return Detail::NumberText(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (ScopedEnum<T>) {
            if (const std::string_view name = EnumName(value); !name.empty()) {
                return std::string(name);
            }
        }
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Handle<T>) {
        return ToText(HandleTraits<T>::Lock(value).get());
    } else if constexpr (Optional<T> || (std::is_pointer_v<T> && requires { *value; })) {
        return value ? ToText(*value) : std::string();
    } else {
        return Type::Of(typeid(value)).FullName();
    }
}

/// A literal text with the placeholders "{0}", "{1}" and so on, and "{{" and "}}" for braces. Being a literal, it
/// cannot be text from outside, and a placeholder without an argument does not compile.
template <std::size_t ArgumentCount>
class FormatText {
public:
    template <class Literal>
        requires std::convertible_to<const Literal&, std::string_view>
    consteval FormatText(const Literal& text) : text_(text) {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const std::string_view rest = text_.substr(i);
            if (rest.starts_with("{{") || rest.starts_with("}}")) {
                ++i;
            } else if (rest.front() == '{' || rest.front() == '}') {
                i += placeholderLength(rest) - 1;
            }
        }
    }

    constexpr std::string_view View() const { return text_; }

private:
    static consteval std::size_t placeholderLength(std::string_view rest) {
        const std::size_t end = rest.find_first_not_of("0123456789", 1);
        if (rest.front() != '{' || end == 1 || end == std::string_view::npos || rest[end] != '}') {
            throw "a placeholder is a number in braces";
        }
        std::size_t index = 0;
        for (const char digit : rest.substr(1, end - 1)) {
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (index >= ArgumentCount) {
            throw "a placeholder has no argument";
        }
        return end + 1;
    }

    std::string_view text_;
};

/// Fills the placeholders of a format that is known only at run time. Throws `FormatError` if it is not valid.
std::string FormatTexts(std::string_view format, std::span<const std::string> arguments);

/// Fills the placeholders with the text forms of the arguments. For widths and precisions, use `fmt::format`.
template <class... Args>
std::string Format(FormatText<sizeof...(Args)> format, const Args&... args) {
    return FormatTexts(format.View(), std::array<std::string, sizeof...(Args)>{ToText(args)...});
}

} // namespace Base
