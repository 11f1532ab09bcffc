#pragma once

#include "Base/Module.h"
#include "VelkLite/Logger/ILogTagsGetter.h"

namespace Tech::Velk::Logger {

/// Tags a record with the name of the module that logged it, such as "VelkEngine". The log starts with this getter.
class LogAssemblyNameGetter : public ILogTagsGetter {
public:
    std::span<const std::string> GetTags(std::string_view, std::string_view callerFile, int) override {
        // The file's name is a literal in the caller's module, so its address tells what a stack walk would.
        const Base::Module* const module = callerFile.empty() ? nullptr : Base::Module::Containing(callerFile.data());
        return module ? std::span(&module->Name(), 1) : std::span<const std::string>();
    }
};

} // namespace Tech::Velk::Logger
