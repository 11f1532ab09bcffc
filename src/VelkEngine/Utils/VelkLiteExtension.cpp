#include "VelkEngine/Utils/VelkLiteExtension.h"

namespace Tech::Velk::Orvan {
namespace {

template <class Vector>
Vector getVector(const Msg::MsgData& msg, std::string_view propName) {
    const Base::Value value = msg.GetData(propName);
    if (const Vector* vector = value.Peek<Vector>()) {
        return *vector;
    }
    if (!value.IsNull()) {
        Log::Error("Property \"{0}\" in {1} messgae not a {2}, real type : {3}", propName, msg.Name(),
                   Base::Type::Of<Vector>().Name(), value.GetType().Name());
    }
    return Vector(0);
}

} // namespace

Host::Vector2 VelkLiteExtension::GetVector2(const Msg::MsgData& self, std::string_view propName) {
    return getVector<Host::Vector2>(self, propName);
}

Host::Vector3 VelkLiteExtension::GetVector3(const Msg::MsgData& self, std::string_view propName) {
    return getVector<Host::Vector3>(self, propName);
}

Host::Vector2Int VelkLiteExtension::GetVector2Int(const Msg::MsgData& self, std::string_view propName) {
    return getVector<Host::Vector2Int>(self, propName);
}

Host::Vector3Int VelkLiteExtension::GetVector3Int(const Msg::MsgData& self, std::string_view propName) {
    return getVector<Host::Vector3Int>(self, propName);
}

} // namespace Tech::Velk::Orvan
