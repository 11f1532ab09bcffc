#pragma once

#include "Base/Error.h"
#include "Base/JsonRecord.h"
#include "Base/Members.h"
#include "Base/Object.h"

#include <functional>

/// Describes a class, once, in a source file and in the class's own namespace. The description registers when its
/// module loads; templates, records, plug-in discovery, handler binding and the script entry all read it.
///
///     DESCRIBE_TYPE(ShopDialog) {
///         type.Field(MEMBER(title), UI::UIComAttribute("Title"));
///         type.Method(MEMBER(OnClick_Buy)).Method(MEMBER(OnClick_Close));
///     }
///
/// The name, the bases and the factory are found without being told, so the body may be empty.
#define DESCRIBE_TYPE(Class)                                                                                           \
    void DescribeType(::Base::TypeBuilder<Class>& type);                                                               \
    static const ::Base::TypeRegistration<Class> BASE_CONCAT(typeRegistration, __LINE__)(DescribeType);                \
    void DescribeType([[maybe_unused]] ::Base::TypeBuilder<Class>& type)

/// Inside `DESCRIBE_TYPE`: a member's name and address.
#define MEMBER(name) #name, &std::remove_reference_t<decltype(type)>::Described::name

/// Inside a class: lets its description name private members.
#define DESCRIBES_PRIVATE_MEMBERS(Class) friend void DescribeType(::Base::TypeBuilder<Class>& type)

#define BASE_CONCAT(a, b) BASE_CONCAT_EXPANDED(a, b)
#define BASE_CONCAT_EXPANDED(a, b) a##b

namespace Base {
namespace Detail {

template <class V>
void RemapReferences(V& value, const Remap& remap) {
    if constexpr (Handle<V>) {
        value = remap(value).template Get<V>();
    } else if constexpr (Optional<V>) {
        if (value) {
            RemapReferences(*value, remap);
        }
    } else if constexpr (List<V>) {
        if constexpr (std::is_class_v<typename V::value_type>) {
            for (auto& element : value) {
                RemapReferences(element, remap);
            }
        }
    } else if constexpr (std::is_class_v<V>) {
        CopyFields(Instance::Of(value), Instance::Of(value), remap);
    }
}

/// A field of `T` that is reached through a getter and a setter; `Setter` is `nullptr_t` if it is read-only.
template <class T, class Getter, class Setter>
class AccessedField final : public Field {
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

public:
    AccessedField(std::string name, Getter get, Setter set, std::vector<Value> marks)
        : Field(std::move(name), Type::Of<T>(), std::move(marks)), get_(get), set_(set) {}

    const Type& ValueType() const override { return Value::TypeHeldFor<V>(); }
    bool IsWritable() const override { return !std::is_null_pointer_v<Setter>; }
    Value Get(Instance object) const override { return load(object); }
    void Set(Instance object, const Value& value) const override { store(object, value.Get<V>()); }
    void Write(Instance object, const JsonWriter& json) const override { json.Write(load(object)); }

    void Read(Instance object, const JsonReader& json) const override {
        V value = load(object);
        json.Read(value);
        store(object, std::move(value));
    }

    void Copy(Instance from, Instance to, const Remap& remap) const override {
        V value = load(from);
        RemapReferences(value, remap);
        store(to, std::move(value));
    }

private:
    V load(Instance object) const { return std::invoke(get_, object.As<T>()); }

    void store([[maybe_unused]] Instance object, [[maybe_unused]] V value) const {
        if constexpr (std::is_null_pointer_v<Setter>) {
            throw StateError(Format("{0}.{1} is read-only", DeclaringType(), Name()));
        } else {
            std::invoke(set_, object.As<T>(), std::move(value));
        }
    }

    Getter get_;
    Setter set_;
};

} // namespace Detail

/// The `type` inside `DESCRIBE_TYPE`.
template <class T>
class TypeBuilder {
public:
    using Described = T;

    explicit TypeBuilder(const void* addressInModule) : editor_(typeid(T), addressInModule, factory()) {}

    /// Replaces the dotted C++ name, for an alias of another library's type.
    TypeBuilder& Named(std::string fullName) {
        editor_.Rename(std::move(fullName));
        return *this;
    }

    /// A data member, with any marks for those who read the description.
    template <class V, class Owner, class... Marks>
    TypeBuilder& Field(std::string name, V Owner::* member, Marks... marks) {
        const auto set = [member](T& object, V value) { object.*member = std::move(value); };
        return Property(std::move(name), member, set, std::move(marks)...);
    }

    /// A field behind accessors: `type.Property("Color", &Image::GetColor, &Image::SetColor)`. Without a setter it is
    /// read-only.
    template <class Getter, class Setter = std::nullptr_t, class... Marks>
    TypeBuilder& Property(std::string name, Getter get, Setter set = nullptr, Marks... marks) {
        editor_.Add(std::make_unique<Detail::AccessedField<T, Getter, Setter>>(
            std::move(name), get, set, std::vector<Value>{Value(std::move(marks))...}));
        return *this;
    }

    /// A method. The parameters' names appear in diagnostics only; those not given are "arg0", "arg1" and so on.
    template <class R, class Owner, class... Args>
    TypeBuilder& Method(std::string name, R (Owner::*method)(Args...), std::vector<std::string> parameterNames = {}) {
        return addMethod<R, Args...>(std::move(name), method, std::move(parameterNames));
    }

    template <class R, class Owner, class... Args>
    TypeBuilder& Method(std::string name, R (Owner::*method)(Args...) const,
                        std::vector<std::string> parameterNames = {}) {
        return addMethod<R, Args...>(std::move(name), method, std::move(parameterNames));
    }

    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (*function)(Args...), std::vector<std::string> parameterNames = {}) {
        return addMethod<R, Args...>(std::move(name), function, std::move(parameterNames));
    }

private:
    static auto factory() -> Value (*)() {
        if constexpr (std::is_default_constructible_v<T>) {
            return [] { return Value(New<T>()); };
        } else {
            return nullptr;
        }
    }

    template <class R, class... Args, class Function>
    TypeBuilder& addMethod(std::string name, Function function, std::vector<std::string> names) {
        constexpr bool isStatic = !std::is_member_function_pointer_v<Function>;

        std::vector<Base::Method::Parameter> parameters{{{}, &Value::TypeHeldFor<std::remove_cvref_t<Args>>()}...};
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            parameters[i].Name = i < names.size() ? names[i] : "arg" + std::to_string(i);
        }

        auto body = [function](Instance object, std::span<const Value> arguments) -> Value {
            const auto call = [&]<std::size_t... I>(std::index_sequence<I...>) -> R {
                if constexpr (isStatic) {
                    return function(arguments[I].template Get<std::remove_cvref_t<Args>>()...);
                } else {
                    return (object.As<T>().*function)(arguments[I].template Get<std::remove_cvref_t<Args>>()...);
                }
            };
            if constexpr (std::is_void_v<R>) {
                call(std::index_sequence_for<Args...>());
                return {};
            } else {
                return call(std::index_sequence_for<Args...>());
            }
        };
        editor_.Add(std::make_unique<Base::Method>(std::move(name), Type::Of<T>(), isStatic, std::move(parameters),
                                                   std::move(body)));
        return *this;
    }

    TypeEditor editor_;
};

/// Runs a description when its module loads. Its own address tells which module that is.
template <class T>
struct TypeRegistration {
    explicit TypeRegistration(void (*describe)(TypeBuilder<T>&)) {
        TypeBuilder<T> type(this);
        describe(type);
    }
};

} // namespace Base
