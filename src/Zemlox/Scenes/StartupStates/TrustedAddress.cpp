#include "Zemlox/Scenes/StartupStates/TrustedAddress.h"

#include "Base/Strings.h"

#include <arpa/inet.h>

namespace Velk::Zemlox::Scenes::StartupStates {

bool IsTrustedAddress(std::string_view url) {
    const std::string address = Base::ToLower(url);
    if (address.starts_with("https://")) {
        return true;
    }
    constexpr std::string_view http = "http://";
    if (!address.starts_with(http)) {
        return false;
    }

    // Anything but a bare host and port, such as "127.0.0.1:80@elsewhere", is left whole and so matches nothing.
    std::string host = address.substr(http.size(), address.find('/', http.size()) - http.size());
    if (const auto colon = host.find_last_not_of("0123456789"); colon != host.npos && host[colon] == ':') {
        host.resize(colon);
    }
    in_addr number{};
    return host == "localhost" || host == "[::1]" ||
           (::inet_pton(AF_INET, host.c_str(), &number) == 1 && ntohl(number.s_addr) >> 24 == 127);
}

} // namespace Velk::Zemlox::Scenes::StartupStates
