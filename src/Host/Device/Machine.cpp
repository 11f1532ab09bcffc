#include "Host/Device/Machine.h"

#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Strings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace Host::Machine {
namespace {

std::string readOr(const char* file, std::string_view otherwise) {
    std::string text;
    if (Base::Try([&] { text = Base::Trim(Base::ReadAllText(file)); }) || text.empty()) {
        return std::string(otherwise);
    }
    return text;
}

/// The machine's id is a secret that other programs rely on too, so only a hash of our own leaves the device.
std::string deviceId(std::string_view hostName) {
    const std::string seed = "Velk device id:" + readOr("/etc/machine-id", hostName);
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    ::SHA256(Base::AsBytes(seed).data(), seed.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

struct Locale {
    std::string Language;
    std::string Region;
};

/// From a name such as "zh_TW.UTF-8".
Locale userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* const value = std::getenv(variable); value && *value) {
            const std::string_view name = value;
            const auto pieces = Base::Split(name.substr(0, name.find_first_of(".@")), '_');
            return {pieces.front(), pieces.size() > 1 ? pieces[1] : ""};
        }
    }
    return {"C", ""};
}

} // namespace

DeviceInfo Describe() {
    utsname system{};
    ::uname(&system);
    return {
        .Id = deviceId(system.nodename),
        .Name = system.nodename,
        .Model = readOr("/sys/class/dmi/id/product_name", system.machine),
        .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .Region = userLocale().Region,
        .MemoryMegabytes = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / (1024L * 1024)),
        .GraphicsType = "SDL2",
        .GraphicsName = "SDL2 renderer",
    };
}

Language UserLanguage() {
    using enum Language;
    static constexpr std::pair<std::string_view, Language> languages[] = {
        {"C", English},   {"POSIX", English}, {"en", English},    {"fr", French},  {"de", German},  {"it", Italian},
        {"ja", Japanese}, {"ko", Korean},     {"pt", Portuguese}, {"ru", Russian}, {"es", Spanish}, {"zh", Chinese},
    };
    const auto [code, region] = userLocale();
    if (code == "zh" && !region.empty()) {
        return region == "TW" || region == "HK" || region == "MO" ? ChineseTraditional : ChineseSimplified;
    }
    for (const auto& [knownCode, language] : languages) {
        if (code == knownCode) {
            return language;
        }
    }
    return Unknown;
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) {
        // Not knowing must not keep the game from trying.
        return true;
    }
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_UP) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace Host::Machine
