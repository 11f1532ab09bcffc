#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Base {

class Field;
class Method;
class Module;
class Value;

/// What is known of a C++ type at run time. Every type has its name and its bases; a factory, fields and methods
/// come from its description (see `DESCRIBE_TYPE` in "Base/Describe.h").
///
/// There is one `Type` for each type, and it lasts as long as the process: keep it by reference or pointer.
/// Any thread.
class Type {
public:
    template <class T>
    static const Type& Of() {
        static const Type& type = Of(typeid(T));
        return type;
    }
    static const Type& Of(const std::type_info& info);

    /// The described type with this full name, or null.
    static const Type* Find(std::string_view fullName);

    /// Every described type, in the order of description.
    static std::vector<const Type*> Described();

    /// The types that `module` describes, in the order of description.
    static std::vector<const Type*> DescribedIn(const Module& module);

    ~Type();

    /// "Tech.Velk.Orvan.Entity.GameEntity"
    const std::string& FullName() const { return fullName_; }

    /// "GameEntity"
    std::string Name() const;

    /// The direct base classes, in the order of declaration.
    std::span<const Type* const> Bases() const { return bases_; }

    /// Whether this is `other` or derives from it.
    bool IsA(const Type& other) const;

    /// `object`, which is of this type, as a pointer to `base`; null if this type is not a `base`.
    void* Upcast(void* object, const Type& base) const;

    /// A new object, made without arguments. Throws `StateError` if the type is not described or cannot be made so.
    Value Create() const;
    bool CanCreate() const { return factory_ != nullptr; }

    /// The described fields, those of the bases first.
    std::vector<const Field*> Fields() const;
    const Field* FindField(std::string_view name) const;

    /// The described methods, the type's own first. A method hides those of the same name in the bases.
    std::vector<const Method*> Methods() const;
    const Method* FindMethod(std::string_view name) const;

    const std::string& ToString() const { return fullName_; }
    bool operator==(const Type& other) const { return this == &other; }

private:
    friend class TypeRegistry;
    friend class TypeEditor;

    explicit Type(const std::type_info& info);

    const std::type_info& info_;
    std::string fullName_;
    std::vector<const Type*> bases_;
    const Module* module_ = nullptr;
    Value (*factory_)() = nullptr;
    std::vector<std::unique_ptr<const Field>> fields_;
    std::vector<std::unique_ptr<const Method>> methods_;
};

/// Writes the description of a type. Use `DESCRIBE_TYPE` instead.
class TypeEditor {
public:
    /// Registers the type as described by the module that holds `addressInModule`.
    TypeEditor(const std::type_info& info, const void* addressInModule, Value (*factory)());

    void Rename(std::string fullName);
    void Add(std::unique_ptr<const Field> field);
    void Add(std::unique_ptr<const Method> method);

private:
    Type& type_;
};

/// A borrowed object together with its run-time type.
class Instance {
public:
    Instance() = default;
    Instance(const Type& type, void* object) : type_(&type), object_(object) {}

    template <class T>
    static Instance Of(const T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return {Type::Of(typeid(object)), const_cast<void*>(dynamic_cast<const void*>(&object))};
        } else {
            return {Type::Of<T>(), const_cast<T*>(&object)};
        }
    }

    explicit operator bool() const { return object_ != nullptr; }

    /// Throws `StateError` if there is no object.
    const Type& GetType() const;
    void* Address() const { return object_; }

    /// The object as a `T`, or null if it is none.
    template <class T>
    T* TryAs() const {
        return object_ ? static_cast<T*>(type_->Upcast(object_, Type::Of<T>())) : nullptr;
    }

    /// The object as a `T`. Throws `ArgumentError` if it is none.
    template <class T>
    T& As() const {
        T* const object = TryAs<T>();
        if (!object) {
            ThrowNotA(Type::Of<T>());
        }
        return *object;
    }

    [[noreturn]] void ThrowNotA(const Type& wanted) const;

private:
    const Type* type_ = nullptr;
    void* object_ = nullptr;
};

} // namespace Base
