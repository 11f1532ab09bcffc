#pragma once

#include "Base/Text.h"
#include "Base/Traits.h"
#include "Base/Type.h"

#include <memory>
#include <optional>
#include <string>

namespace Base {

/// Any object, or null: what messages, query parameters and properties carry.
///
/// A plain value is copied in, and every kind of text becomes a `std::string`. A handle (a `shared_ptr`, or a
/// handle of a scene object) shares its object, and the value has that object's run-time type. An empty handle or
/// optional is null. Nothing is ever converted: an `int` is not a `float`.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}

    template <class T, class Plain = std::decay_t<T>>
        requires(!std::same_as<Plain, Value> && !std::same_as<Plain, Instance>)
    Value(T&& value) {
        if constexpr (Handle<Plain>) {
            hold(HandleTraits<Plain>::Lock(value));
        } else if constexpr (Optional<Plain>) {
            *this = value ? Value(*std::forward<T>(value)) : Value();
        } else if constexpr (std::same_as<Plain, std::string_view> || std::same_as<Plain, const char*>) {
            hold(std::make_shared<std::string>(ToText(value)));
        } else {
            static_assert(!std::is_pointer_v<Plain>, "A value keeps its object alive: pass Base::Shared(object)");
            hold(std::make_shared<Plain>(std::forward<T>(value)));
        }
    }

    bool IsNull() const { return !owner_; }

    /// Throws `StateError` for null.
    const Type& GetType() const { return GetInstance().GetType(); }

    /// The object, borrowed for as long as this value lasts.
    Instance GetInstance() const { return owner_ ? Instance(*type_, owner_.get()) : Instance(); }

    /// The held object if it is a `T` or derives from it; else null.
    template <class T>
    const T* Peek() const {
        return GetInstance().TryAs<T>();
    }

    /// A copy of the held `T`, or for a handle type a handle of the held object. Nothing if this is null or holds
    /// something else.
    template <class T>
    [[nodiscard]] std::optional<T> TryGet() const {
        if constexpr (std::same_as<T, Value>) {
            return std::optional<T>(std::in_place, *this);
        } else if constexpr (Handle<T>) {
            using Target = typename HandleTraits<T>::Target;
            if (Target* const object = GetInstance().TryAs<Target>()) {
                return HandleTraits<T>::From(std::shared_ptr<Target>(owner_, object));
            }
        } else if constexpr (Optional<T>) {
            if (T inner = TryGet<typename T::value_type>()) {
                return std::optional<T>(std::in_place, std::move(inner));
            }
        } else if (const T* const held = Peek<T>()) {
            return std::optional<T>(std::in_place, *held);
        }
        return std::nullopt;
    }

    /// As `TryGet`, but null gives `T{}` and anything else throws `ArgumentError`.
    template <class T>
    T Get() const {
        if (std::optional<T> held = TryGet<T>()) {
            return *std::move(held);
        }
        if constexpr (std::default_initializable<T>) {
            if (IsNull()) {
                return T();
            }
        }
        GetInstance().ThrowNotA(TypeHeldFor<T>());
    }

    /// The type that a value has when it holds a `T`: for a handle or an optional, the type inside.
    template <class T>
    static const Type& TypeHeldFor() {
        if constexpr (Handle<T>) {
            return Type::Of<typename HandleTraits<T>::Target>();
        } else if constexpr (Optional<T>) {
            return TypeHeldFor<typename T::value_type>();
        } else {
            return Type::Of<T>();
        }
    }

    /// The text form of the held object; empty for null.
    std::string ToString() const { return owner_ ? toText_(GetInstance()) : std::string(); }

private:
    template <class T>
    void hold(std::shared_ptr<T> object) {
        if (object) {
            const Instance instance = Instance::Of(*object);
            type_ = &instance.GetType();
            owner_ = std::shared_ptr<void>(std::move(object), instance.Address());
            toText_ = [](Instance held) { return ToText(held.As<T>()); };
        }
    }

    std::shared_ptr<void> owner_;
    const Type* type_ = nullptr;
    std::string (*toText_)(Instance) = nullptr;
};

} // namespace Base
