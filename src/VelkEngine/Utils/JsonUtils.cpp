#include "VelkEngine/Utils/JsonUtils.h"

#include "Base/Json.h"

namespace Tech::Velk::Orvan::Utils {
namespace {

template <class Kind, class... Others>
Base::Json nodeOf(const Base::Value& val) {
    if (const Kind* const held = val.Peek<Kind>()) {
        return Base::ToJson(*held);
    }
    if constexpr (sizeof...(Others) > 0) {
        return nodeOf<Others...>(val);
    } else {
        return val.ToString();
    }
}

} // namespace

Base::Json JsonUtils::ToNode(const Base::Value& val) {
    if (val.IsNull()) {
        return nullptr;
    }
    return nodeOf<Base::Json, int, std::int64_t, float, double, std::uint8_t, bool, std::vector<int>,
                  std::vector<std::string>>(val);
}

} // namespace Tech::Velk::Orvan::Utils
