#pragma once

#include <string>

namespace Velk::Zemlox {

/// For build tooling; the client does not read it.
class BuildProject {
public:
    BuildProject() = delete;

    [[clang::no_destroy]] static inline std::string Title = "Zemlox";
};

} // namespace Velk::Zemlox
