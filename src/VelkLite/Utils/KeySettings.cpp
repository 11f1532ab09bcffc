#include "VelkLite/Utils/KeySettings.h"

#include "Base/Error.h"
#include "Base/Settings.h"
#include "VelkLite/Utils/Encoding.h"

namespace Tech::Velk::Utils {
namespace {

Base::Bytes parseKey(std::string_view member, std::string_view digits) {
    Base::Bytes key;
    if (Base::Try([&] { key = FromHex(digits); }) || key.empty()) {
        Base::Settings::Fail(member, "expected pairs of hexadecimal digits");
    }
    return key;
}

} // namespace

Base::Bytes KeySettings::HexKey(std::string_view member) {
    return parseKey(member, Base::Settings::Get<std::string>(member));
}

std::vector<Base::Bytes> KeySettings::HexKeys(std::string_view member) {
    std::vector<Base::Bytes> keys;
    for (const std::string& digits : Base::Settings::Get<std::vector<std::string>>(member)) {
        keys.push_back(parseKey(Base::Format("{0}[{1}]", member, keys.size()), digits));
    }
    if (keys.empty()) {
        Base::Settings::Fail(member, "expected at least one key");
    }
    return keys;
}

} // namespace Tech::Velk::Utils
