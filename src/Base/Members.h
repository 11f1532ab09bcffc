#pragma once

#include "Base/Type.h"
#include "Base/Value.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Base {

class JsonReader;
class JsonWriter;

/// Gives the object that a copy should refer to in place of the given one.
using Remap = std::function<Value(const Value&)>;

/// A described field or property. Its operations throw `ArgumentError` for an object or value of the wrong type,
/// and `StateError` for a write to a read-only property.
class Field {
public:
    virtual ~Field() = default;

    const std::string& Name() const { return name_; }
    const Type& DeclaringType() const { return declaringType_; }

    /// For a handle or an optional, the type inside it.
    virtual const Type& ValueType() const = 0;
    virtual bool IsWritable() const = 0;

    /// The mark of type `T` that the description put on the field, or null.
    template <class T>
    const T* Mark() const {
        for (const Value& mark : marks_) {
            if (const T* found = mark.Peek<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    virtual Value Get(Instance object) const = 0;

    /// Null sets the empty value of the field's type.
    virtual void Set(Instance object, const Value& value) const = 0;

    virtual void Read(Instance object, const JsonReader& json) const = 0;
    virtual void Write(Instance object, const JsonWriter& json) const = 0;

    /// Copies the field, passing every object that it refers to, at any depth, through `remap`.
    virtual void Copy(Instance from, Instance to, const Remap& remap) const = 0;

protected:
    Field(std::string name, const Type& declaringType, std::vector<Value> marks)
        : name_(std::move(name)), declaringType_(declaringType), marks_(std::move(marks)) {}

private:
    std::string name_;
    const Type& declaringType_;
    std::vector<Value> marks_;
};

/// Copies every writable field that `from`'s type describes.
void CopyFields(Instance from, Instance to, const Remap& remap);

/// A described method, static or not.
class Method {
public:
    struct Parameter {
        std::string Name;
        const Type* ValueType; ///< For a handle or an optional, the type inside it.
    };
    using Body = std::function<Value(Instance, std::span<const Value>)>;

    Method(std::string name, const Type& declaringType, bool isStatic, std::vector<Parameter> parameters, Body body);

    const std::string& Name() const { return name_; }
    const Type& DeclaringType() const { return declaringType_; }
    bool IsStatic() const { return isStatic_; }
    std::span<const Parameter> Parameters() const { return parameters_; }

    /// Calls the method; a static one ignores `object`. A null argument stands for the empty value of its
    /// parameter's type. Throws `ArgumentError` if the object or the arguments do not fit.
    Value Invoke(Instance object, std::span<const Value> arguments = {}) const;

private:
    std::string name_;
    const Type& declaringType_;
    bool isStatic_;
    std::vector<Parameter> parameters_;
    Body body_;
};

} // namespace Base
