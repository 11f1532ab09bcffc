/*
 * Accepts an id by its length and its characters alone; whether a resource with that id exists is
 * not asked.
 */
#include "VelkEngine/Res/ResId.h"

#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Res {

bool IsResId(std::string_view id) {
    return id.size() == 64 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool CheckResId(const Data::ResInfo& info) {
    if (IsResId(info.Id)) {
        return true;
    }
    Log::Error("Bad resource id, name={0}, id={1}", info.Name, info.Id);
    return false;
}

} // namespace Tech::Velk::Orvan::Res
