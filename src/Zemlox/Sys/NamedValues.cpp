/*
 * Converts named values to JSON members, either onto an object that the caller has or into the
 * text of a new one.
 */
#include "Zemlox/Sys/NamedValues.h"

#include "Base/Error.h"
#include "Base/Json.h"
#include "VelkEngine/Utils/JsonUtils.h"

namespace Velk::Zemlox::Sys {

void SetMembers(Base::Json& object, const UrlParms& values) {
    if (object.is_null()) {
        object = Base::Json::object();
    }
    if (!object.is_object()) {
        throw Base::ArgumentError(Base::Format("Expected a JSON object, found {0}", object.type_name()));
    }
    for (const auto& [name, value] : values) {
        object[name] = JsonUtils::ToNode(value);
    }
}

std::string ObjectText(const UrlParms& values) {
    Base::Json object;
    // Called even for an empty list, as it turns null into an object: the text is then "{}" and
    // not "null".
    SetMembers(object, values);
    return Base::JsonText(object);
}

} // namespace Velk::Zemlox::Sys
