#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of an `enum class`'s enumerators, as far as their values lie from 0 to 63.
namespace Base {
namespace Detail {

template <auto Enumerator>
consteval std::string_view EnumeratorName() {
    // "... [Enumerator = Host::Ease::Linear]", or "... [Enumerator = (Host::Ease)9]" for a value without a name.
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class E>
inline constexpr auto EnumeratorNames = []<std::size_t... Value>(std::index_sequence<Value...>) {
    return std::array{EnumeratorName<static_cast<E>(Value)>()...};
}(std::make_index_sequence<64>());

} // namespace Detail

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

/// Empty for a value without a name.
template <ScopedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto& names = Detail::EnumeratorNames<E>;
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

template <ScopedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = Detail::EnumeratorNames<E>;
    for (std::size_t index = 0; index < names.size() && !name.empty(); ++index) {
        if (names[index] == name) {
            return static_cast<E>(index);
        }
    }
    return std::nullopt;
}

} // namespace Base
