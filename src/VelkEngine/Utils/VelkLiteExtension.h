#pragma once

#include "Host/Scene/Math.h"
#include "VelkLite/Msg/MsgData.h"

namespace Tech::Velk::Orvan {

/// A message's vector properties. One that is missing, null or of another type gives the zero vector; only the last
/// is logged.
class VelkLiteExtension {
public:
    VelkLiteExtension() = delete;

    static Host::Vector2 GetVector2(const Msg::MsgData& self, std::string_view propName);
    static Host::Vector3 GetVector3(const Msg::MsgData& self, std::string_view propName);
    static Host::Vector2Int GetVector2Int(const Msg::MsgData& self, std::string_view propName);
    static Host::Vector3Int GetVector3Int(const Msg::MsgData& self, std::string_view propName);
};

} // namespace Tech::Velk::Orvan
