#pragma once

#include "Base/Type.h"
#include "VelkEngine/Core/Namespaces.h"

namespace Tech::Velk::Orvan::Utils {

class ComUtils {
public:
    ComUtils() = delete;

    /// The full names of `type` and of its base classes, upwards for as long as their names end in "Com". Interfaces,
    /// which are known by names such as `IGameCom`, do not count. Null for null; else the same list on every call.
    /// Main thread only.
    static const std::vector<std::string>* GetComIds(const Base::Type* type);
};

} // namespace Tech::Velk::Orvan::Utils
