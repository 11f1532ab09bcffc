#pragma once

#include "Base/EnumNames.h"
#include "Base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

// The one mapping between JSON and described types: members match fields by name, lists are arrays, enumerators are
// their names or numbers, and null is the empty value of any type.
namespace Base {

/// A JSON node whose members keep their order. "Base/Json.h" has the definition.
using Json = nlohmann::ordered_json;

/// Gives a type a JSON form of its own: specialise it with `static void Read(const JsonReader&, T&)` and
/// `static void Write(const JsonWriter&, const T&)`.
template <class T>
struct JsonForm {};

class JsonReader;

struct JsonOptions {
    /// Whether a member that matches no field is an error. Otherwise it is ignored.
    bool RejectUnknownMembers = false;

    /// Finds the object of the given type that a handle field's node refers to. Without it, the node is read as a
    /// record into a new object.
    std::function<Value(const JsonReader& node, const Type& type)> ResolveReference;
};

/// Reads values from a node. A node that does not fit throws a `FormatError` that gives its path: "servers[2]: ...".
class JsonReader {
public:
    /// Borrows both arguments. `name` begins the paths in errors.
    explicit JsonReader(const Json& node, const JsonOptions* options = nullptr, std::string_view name = {})
        : node_(node), options_(options), member_(name) {}

    const Json& Node() const { return node_; }
    bool IsText() const;

    /// Of an array.
    std::size_t Size() const;
    JsonReader At(std::size_t index) const;

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// The fields of a record that the node does not mention keep their values.
    template <class T>
    void Read(T& value) const {
        if (isNull()) {
            value = T();
        } else if constexpr (requires { JsonForm<T>::Read(*this, value); }) {
            JsonForm<T>::Read(*this, value);
        } else if constexpr (std::same_as<T, Json>) {
            value = node_;
        } else if constexpr (std::same_as<T, bool>) {
            value = boolean();
        } else if constexpr (std::integral<T>) {
            value = static_cast<T>(integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(real());
        } else if constexpr (std::same_as<T, std::string>) {
            value = text();
        } else if constexpr (ScopedEnum<T>) {
            const auto known = IsText() ? ParseEnum<T>(text()) : static_cast<T>(As<std::underlying_type_t<T>>());
            if (!known) {
                Fail(Format("\"{0}\" is no {1}", text(), Type::Of<T>().Name()));
            }
            value = *known;
        } else if constexpr (Optional<T>) {
            value = As<typename T::value_type>();
        } else if constexpr (List<T>) {
            value.clear();
            value.reserve(Size());
            for (std::size_t i = 0; i < Size(); ++i) {
                value.push_back(At(i).template As<typename T::value_type>());
            }
        } else if constexpr (Handle<T>) {
            value = reference(Value::TypeHeldFor<T>()).template Get<T>();
        } else {
            ReadFields(Instance::Of(value));
        }
    }

    /// Sets the described fields of `object` from the node's members, in the order of the members.
    void ReadFields(Instance object) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    bool isNull() const;
    bool boolean() const;
    std::int64_t integer(std::int64_t min, std::uint64_t max) const;
    double real() const;
    const std::string& text() const;
    Value reference(const Type& type) const;
    void expect(bool fits, std::string_view wanted) const;
    std::string path() const;

    const Json& node_;
    const JsonOptions* options_;
    std::string_view member_;
    const JsonReader* parent_ = nullptr;
    std::optional<std::size_t> index_;
};

/// Writes values into a node, which it borrows.
class JsonWriter {
public:
    explicit JsonWriter(Json& node) : node_(node) {}

    template <class T>
    void Write(const T& value) const {
        if constexpr (requires { JsonForm<T>::Write(*this, value); }) {
            JsonForm<T>::Write(*this, value);
        } else if constexpr (std::same_as<T, Json>) {
            node_ = value;
        } else if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string>) {
            set(value);
        } else if constexpr (std::unsigned_integral<T>) {
            set(static_cast<std::uint64_t>(value));
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            set(static_cast<std::int64_t>(value));
        } else if constexpr (Optional<T>) {
            if (value) {
                Write(*value);
            }
        } else if constexpr (List<T>) {
            makeArray();
            for (const typename T::value_type& element : value) {
                append().Write(element);
            }
        } else if constexpr (Handle<T>) {
            if (const auto object = HandleTraits<T>::Lock(value)) {
                WriteFields(Instance::Of(*object));
            }
        } else {
            WriteFields(Instance::Of(value));
        }
    }

    /// One member for each described field of `object`.
    void WriteFields(Instance object) const;

private:
    void set(bool value) const;
    void set(std::int64_t value) const;
    void set(std::uint64_t value) const;
    void set(float value) const;
    void set(double value) const;
    void set(const std::string& value) const;
    void makeArray() const;
    JsonWriter append() const;

    Json& node_;
};

namespace Detail {

void ReadJsonText(std::string_view text, const std::function<void(const JsonReader&)>& read);
std::string WriteJsonText(int indent, const std::function<void(const JsonWriter&)>& write);

} // namespace Detail

/// Reads a described record, a list or a plain value from JSON text. Throws `FormatError`.
template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    Detail::ReadJsonText(text, [&](const JsonReader& json) { json.Read(value); });
    return value;
}

/// Writes a described record, a list or a plain value as JSON text: compact, unless `indent` is given.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    return Detail::WriteJsonText(indent, [&](const JsonWriter& json) { json.Write(value); });
}

} // namespace Base
