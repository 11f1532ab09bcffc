#pragma once

#include <string_view>

namespace Velk::Zemlox::Scenes::StartupStates {

/// Whether nobody on the network can change what comes from `url`: it is HTTPS, or HTTP to this very machine.
bool IsTrustedAddress(std::string_view url);

} // namespace Velk::Zemlox::Scenes::StartupStates
