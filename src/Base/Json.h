#pragma once

#include "Base/JsonRecord.h"

#include <nlohmann/json.hpp>

// The JSON object model, `Base::Json`, in full. It is slow to compile: a header that only names `Json`, and a source
// that only reads and writes records, include "Base/JsonRecord.h" instead.
namespace Base {

/// Throws `FormatError` for anything but one well-formed value, nested at most 128 deep.
Json ParseJson(std::string_view text);

/// Compact, unless `indent` is given. Bytes that are not UTF-8 become U+FFFD.
std::string JsonText(const Json& json, int indent = -1);

/// A described record, a list or a plain value as a node.
template <class T>
Json ToJson(const T& value) {
    Json json;
    JsonWriter(json).Write(value);
    return json;
}

} // namespace Base
