#include "Zemlox/Scenes/StartupStates/Package.h"

#include "Plugins/NativeZip/NativeZipUtils.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/StringUtils.h"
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
    const auto entry = Entry(1);
    if (!entry) {
        throw Base::FormatError("The package has no entry \"1\"");
    }
    return StringUtils::FromBytes(*entry);
}

} // namespace Velk::Zemlox::Scenes::StartupStates
