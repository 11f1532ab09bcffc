/*
 * Keeps a record's fields in one JSON object and converts them on reading and writing. Getters
 * accept whatever kind of value a field holds and turn it into the type asked for; arrays are kept
 * as one string joined with commas. Setters first compare with what the getter would return, and
 * only a real difference is written and passed to the owner through `Update`. `FromSaveData` and
 * `ToSaveData` turn the whole object from and to text.
 */
#include "VelkEngine/Persist/SaveObjs/JsonSaveObj.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/Json.h"
#include "Base/Strings.h"
#include "VelkLite/Logger/Log.h"

#include <cmath>
#include <limits>

namespace Tech::Velk::Orvan::Persist::SaveObjs {
namespace {

using Base::Json;

/// Drops the fraction, and keeps to the range of `T`.
template <std::integral T>
T truncate(double number) {
    using Limits = std::numeric_limits<T>;
    // The largest 64-bit integer becomes 2^63 as a double, one more than the type can hold, so
    // equality must count as too large as well. For `int`, 3e9 gives 2147483647.
    if (number >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    // NaN becomes 0. The lower limit is a power of two and exact as a double, so the cast is in
    // range; -2.7 gives -2.
    return std::isnan(number) ? 0 : static_cast<T>(std::max(number, static_cast<double>(Limits::min())));
}

// Never fails: what is no number, such as a missing field, gives 0.
template <class T>
T toNumber(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    // By way of the text, so that a 64-bit number keeps every digit and a float is rounded only once.
    const std::string text = value.is_string() ? value.get<std::string>() : Base::JsonText(value);
    // Going through a double would turn 9007199254740993 into 9007199254740992.
    if (const auto exact = Base::ParseNumber<T>(text)) {
        return *exact;
    }
    // Reached by an integer getter on a text such as "2.75", which then gives 2.
    const double number = Base::ParseNumber<double>(text).value_or(0);
    if constexpr (std::integral<T>) {
        return truncate<T>(number);
    } else {
        return static_cast<T>(number);
    }
}

// Stricter than the getters for single numbers: one bad element throws for the whole array instead
// of reading as 0. An absent array stays absent.
template <class T>
JsonSaveObj::Array<T> toNumbers(const JsonSaveObj::Array<std::string>& pieces) {
    if (!pieces) {
        return std::nullopt;
    }
    std::vector<T> numbers;
    for (const std::string& piece : *pieces) {
        const auto number = Base::ParseNumber<T>(piece);
        if (!number) {
            throw Base::FormatError(Base::Format("The element \"{0}\" is no {1}", piece, Base::Type::Of<T>()));
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// {1, 2, 3} becomes "1,2,3". No array gives no text, which makes `SetString` remove the field.
template <class T>
std::optional<std::string> joined(const JsonSaveObj::Array<T>& values) {
    if (!values) {
        return std::nullopt;
    }
    std::vector<std::string> pieces;
    for (const T& value : *values) {
        pieces.push_back(Base::ToText(value));
    }
    return Base::Join(pieces, ",");
}

} // namespace

// Starts as an empty object, because a default `Json` is null and would be written as such.
JsonSaveObj::JsonSaveObj() : json_(std::make_unique<Json>(Json::object())) {}

// Defined here, where `Json` is a complete type, as `unique_ptr` needs for deleting it.
JsonSaveObj::~JsonSaveObj() = default;

// A missing field reads as a shared null value, so callers treat absent and null alike. The
// reference is only good until the record changes.
const Json& JsonSaveObj::field(std::string_view name) const {
    static Base::Immortal<Json> missing;
    const auto found = json_->find(std::string(name));
    return found != json_->end() ? *found : *missing;
}

template <class T>
void JsonSaveObj::setNumber(std::string_view name, T value) {
    // Comparing texts also suits NaN, which differs from itself as a number and would count as a
    // change each time.
    if (!std::isfinite(value)) {
        // JSON has no such numbers, but their texts read back.
        SetString(name, Base::ToText(value));
    } else if (toNumber<T>(field(name)) != value) {
        (*json_)[std::string(name)] = Base::ToJson(value);
        Update();
    }
}

bool JsonSaveObj::IsEmpty() const {
    return json_->empty();
}

bool JsonSaveObj::Has(std::string_view name) const {
    return json_->contains(std::string(name));
}

std::vector<std::string> JsonSaveObj::Keys() const {
    std::vector<std::string> names;
    for (const auto& member : json_->items()) {
        names.push_back(member.key());
    }
    return names;
}

void JsonSaveObj::Clear() {
    json_->clear();
    // The owner is told even if the record was already empty.
    Update();
}

std::optional<std::string> JsonSaveObj::GetString(std::string_view name) const {
    const Json& value = field(name);
    if (value.is_null()) {
        return std::nullopt;
    }
    // A string comes back without quotes, other values as their JSON text: 5 gives "5".
    return value.is_string() ? value.get<std::string>() : Base::JsonText(value);
}

int JsonSaveObj::GetInt(std::string_view name) const {
    return toNumber<int>(field(name));
}

std::int64_t JsonSaveObj::GetLong(std::string_view name) const {
    return toNumber<std::int64_t>(field(name));
}

double JsonSaveObj::GetDouble(std::string_view name) const {
    return toNumber<double>(field(name));
}

float JsonSaveObj::GetFloat(std::string_view name) const {
    return toNumber<float>(field(name));
}

bool JsonSaveObj::GetBool(std::string_view name) const {
    // The text "true" in any letter case counts, and so does any number but 0, also one held as
    // text: "1" is true, "yes" is false.
    return Base::EqualsIgnoreCase(GetString(name).value_or(""), "true") || GetDouble(name) != 0;
}

void JsonSaveObj::SetString(std::string_view name, std::optional<std::string_view> value) {
    // The comparison is by text, so a field that holds the number 5 stays a number when set to
    // "5".
    if (GetString(name) == value) {
        return;
    }
    if (value) {
        (*json_)[std::string(name)] = std::string(*value);
    } else {
        json_->erase(std::string(name));
    }
    Update();
}

void JsonSaveObj::SetInt(std::string_view name, int value) {
    setNumber(name, value);
}

void JsonSaveObj::SetLong(std::string_view name, std::int64_t value) {
    setNumber(name, value);
}

void JsonSaveObj::SetDouble(std::string_view name, double value) {
    setNumber(name, value);
}

void JsonSaveObj::SetFloat(std::string_view name, float value) {
    setNumber(name, value);
}

void JsonSaveObj::SetBool(std::string_view name, bool value) {
    // An absent field reads as false, so setting it to false adds no field.
    if (GetBool(name) != value) {
        (*json_)[std::string(name)] = value;
        Update();
    }
}

JsonSaveObj::Array<int> JsonSaveObj::GetIntArray(std::string_view name) const {
    return toNumbers<int>(GetStringArray(name));
}

JsonSaveObj::Array<float> JsonSaveObj::GetFloatArray(std::string_view name) const {
    return toNumbers<float>(GetStringArray(name));
}

JsonSaveObj::Array<double> JsonSaveObj::GetDoubleArray(std::string_view name) const {
    return toNumbers<double>(GetStringArray(name));
}

JsonSaveObj::Array<std::string> JsonSaveObj::GetStringArray(std::string_view name) const {
    const auto text = GetString(name);
    if (!text) {
        return std::nullopt;
    }
    return Base::SplitList(*text);
}

void JsonSaveObj::SetIntArray(std::string_view name, const Array<int>& values) {
    SetString(name, joined(values));
}

void JsonSaveObj::SetFloatArray(std::string_view name, const Array<float>& values) {
    SetString(name, joined(values));
}

void JsonSaveObj::SetDoubleArray(std::string_view name, const Array<double>& values) {
    SetString(name, joined(values));
}

void JsonSaveObj::SetStringArray(std::string_view name, const Array<std::string>& values) {
    SetString(name, joined(values));
}

void JsonSaveObj::FromSaveData(std::optional<std::string_view> str) {
    // Without data the record keeps the fields it has.
    if (!str || str->empty()) {
        return;
    }
    // Parsed into a local first, so that a text that is malformed or no object throws and leaves
    // the record untouched. The owner is not told, since loading is not a change to be written.
    Json parsed = Base::ParseJson(*str);
    if (!parsed.is_object()) {
        throw Base::FormatError(Base::Format("The record {0} is not a JSON object", Id()));
    }
    *json_ = std::move(parsed);
}

std::string JsonSaveObj::ToSaveData() const {
    try {
        // The strict form, which throws rather than replace what is not UTF-8 in silence.
        return json_->dump();
    } catch (const Json::type_error&) {
        // The flag limits the warning to one per record object, however often it is saved.
        if (!std::exchange(isBadTextReported_, true)) {
            Log::Warn("The record {0} holds text that is not UTF-8, which is saved as U+FFFD", Id());
        }
        return Base::JsonText(*json_);
    }
}

} // namespace Tech::Velk::Orvan::Persist::SaveObjs
