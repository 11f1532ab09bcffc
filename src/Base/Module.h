#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// The program, or a shared library loaded into it. Modules are never unloaded. Any thread.
class Module {
public:
    /// The module whose code or static data holds `address`, or null. Allocates only when it first meets a module.
    static const Module* Containing(const void* address);

    /// Every module, in the order of loading; the program comes first.
    static std::vector<const Module*> Loaded();

    /// The module with this `Name`, ignoring letter case, or null.
    static const Module* Find(std::string_view name);

    /// The name that the module was linked under, without "lib" and ".so": "VelkEngine".
    const std::string& Name() const { return name_; }

    /// A path from which the module's file can be read.
    const std::string& Path() const { return path_; }

    /// What was added to the addresses in the file when it was loaded.
    std::uintptr_t Bias() const { return bias_; }

private:
    friend class ModuleList;

    std::string name_;
    std::string path_;
    std::uintptr_t bias_ = 0;
    std::uintptr_t begin_ = UINTPTR_MAX;
    std::uintptr_t end_ = 0;
};

} // namespace Base
