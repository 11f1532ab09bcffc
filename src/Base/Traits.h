#pragma once

#include <memory>
#include <optional>
#include <vector>

// The kinds of type that text forms, values and described fields tell apart.
namespace Base {

/// Specialised for each kind of pointer that refers to an object and may be empty.
template <class H>
struct HandleTraits {};

template <class T>
struct HandleTraits<std::shared_ptr<T>> {
    using Target = T;
    static std::shared_ptr<T> Lock(const std::shared_ptr<T>& handle) { return handle; }
    static std::shared_ptr<T> From(std::shared_ptr<T> object) { return object; }
};

template <class H>
concept Handle = requires { typename HandleTraits<H>::Target; };

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

} // namespace Base
