#pragma once

#include "Base/JsonRecord.h"
#include "Base/Value.h"

namespace Tech::Velk::Orvan::Utils {

class JsonUtils {
public:
    JsonUtils() = delete;

    /// Null, a node, an int, int64, float, double, byte, bool or text, or a vector of ints or of texts, as the node
    /// of that kind. Anything else becomes a string node of its text form. Include "Base/Json.h" to use the result.
    static Base::Json ToNode(const Base::Value& val);
};

} // namespace Tech::Velk::Orvan::Utils
