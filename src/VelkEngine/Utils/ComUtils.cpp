#include "VelkEngine/Utils/ComUtils.h"

#include "Base/Immortal.h"

#include <algorithm>
#include <unordered_map>

namespace Tech::Velk::Orvan::Utils {
namespace {

/// "IGameCom", but neither "ItemCom" nor "IAPCom".
bool isInterface(const Base::Type* type) {
    const std::string name = type->Name();
    return name.size() > 2 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z' && name[2] >= 'a' && name[2] <= 'z';
}

const Base::Type* baseClass(const Base::Type& type) {
    const auto bases = type.Bases();
    const auto found = std::ranges::find_if_not(bases, isInterface);
    return found != bases.end() ? *found : nullptr;
}

} // namespace

const std::vector<std::string>* ComUtils::GetComIds(const Base::Type* type) {
    static Base::Immortal<std::unordered_map<const Base::Type*, std::vector<std::string>>> idsCache;
    if (!type) {
        return nullptr;
    }
    std::vector<std::string>& ids = (*idsCache)[type];
    if (ids.empty()) {
        do {
            ids.push_back(type->FullName());
            type = baseClass(*type);
        } while (type && type->Name().ends_with("Com"));
    }
    return &ids;
}

} // namespace Tech::Velk::Orvan::Utils
