#include "Zemlox/Scenes/StartupStates/Package.h"

#include "Base/Utf16.h"
#include "Plugins/NativeZip/NativeZipUtils.h"
#include "VelkLite/Utils/DataUtils.h"
#include "Zemlox/Sys/SysConst.h"

namespace Velk::Zemlox::Scenes::StartupStates {

Package::Package(Base::Bytes scrambled, std::uint64_t maxEntryBytes)
    : archive_(std::move(scrambled)), maxEntryBytes_(maxEntryBytes) {
    DataUtils::XorDecode(archive_, Sys::SysConst::SysDataKey());
}

std::optional<Base::Bytes> Package::Entry(int number) const {
    return VelkSdk::Plugins::NativeZip::NativeZipUtils::ReadFile(archive_, Base::ToText(number), maxEntryBytes_);
}

std::string Package::Text() const {
    auto text = VelkSdk::Plugins::NativeZip::NativeZipUtils::ReadText(archive_, "1", maxEntryBytes_);
    if (!text) {
        throw Base::FormatError("The package has no entry \"1\"");
    }
    // As `StringUtils::FromBytes` would make it, but in place: a list at its limit is held once.
    if (!Base::IsValidUtf8(*text)) {
        *text = Base::ValidUtf8(*text);
    }
    return *std::move(text);
}

} // namespace Velk::Zemlox::Scenes::StartupStates
