#include "VelkLite/Utils/LooseJson.h"

#include "Base/Immortal.h"
#include "Base/Json.h"

#include <algorithm>

namespace Tech::Velk::Utils::LooseJson {

const Base::Json& Member(const Base::Json& object, std::string_view key) {
    static Base::Immortal<const Base::Json> missing;
    const auto found = object.find(key);
    return found != object.end() ? *found : *missing;
}

std::string TextOf(const Base::Json& node) {
    return node.is_string() ? node.get<std::string>() : node.is_null() ? std::string() : Base::JsonText(node);
}

std::vector<std::string> TextsOf(const Base::Json& node) {
    std::vector<std::string> texts;
    if (node.is_array()) {
        std::ranges::transform(node, std::back_inserter(texts), TextOf);
    }
    return texts;
}

} // namespace Tech::Velk::Utils::LooseJson
