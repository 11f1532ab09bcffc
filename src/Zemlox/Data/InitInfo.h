#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velk::Zemlox::Data {

/// What is found at `VerInfo::InitURL`.
struct StaticInitInfo {
    /// The address of the loading screen's background; empty for none.
    std::string loading;
    /// The game servers' base addresses, each ending with a slash.
    std::vector<std::string> servers;
};

/// The game server's answer to request 1.
struct InitInfo {
    std::int64_t time = 0;
    /// The base address of the resources and their list.
    std::string resource;
    /// Of the resources; greater than 0.
    int version = 0;
    std::string name;
};

} // namespace Velk::Zemlox::Data
