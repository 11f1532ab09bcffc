#pragma once

#include "Base/Bytes.h"

#include <string_view>

namespace Tech::Velk::Utils {

/// Binary keys among the settings, which hold them as hexadecimal text. A key that is missing, empty or malformed
/// throws as `Base::Settings` does.
class KeySettings {
public:
    KeySettings() = delete;

    static Base::Bytes HexKey(std::string_view member);

    /// A list of at least one key.
    static std::vector<Base::Bytes> HexKeys(std::string_view member);
};

} // namespace Tech::Velk::Utils
