#include "Base/Module.h"

#include "Base/Immortal.h"
#include "Base/Strings.h"

#include <link.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <mutex>
#include <span>

namespace Base {
namespace {

/// The SONAME, which unlike the path also identifies a library that was loaded from memory.
const char* linkedName(const dl_phdr_info& info, const ElfW(Phdr) & dynamic) {
    std::uintptr_t strings = 0;
    const ElfW(Dyn)* name = nullptr;
    for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + dynamic.p_vaddr);
         entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_STRTAB) {
            strings = entry->d_un.d_ptr;
        } else if (entry->d_tag == DT_SONAME) {
            name = entry;
        }
    }
    // The loader relocates the table's address only where the dynamic section is writable.
    if (strings < info.dlpi_addr) {
        strings += info.dlpi_addr;
    }
    return name ? reinterpret_cast<const char*>(strings + name->d_un.d_val) : nullptr;
}

std::string_view simpleName(std::string_view file) {
    file.remove_prefix(file.rfind('/') + 1);
    if (file.starts_with("lib")) {
        file.remove_prefix(3);
    }
    return file.substr(0, file.rfind(".so"));
}

} // namespace

class ModuleList {
public:
    static ModuleList& Instance() {
        static Immortal<ModuleList> instance;
        return *instance;
    }

    const Module* Containing(std::uintptr_t address) {
        const std::lock_guard lock(mutex_);
        if (const Module* known = find(address)) {
            return known;
        }
        refresh();
        return find(address);
    }

    std::vector<const Module*> All() {
        const std::lock_guard lock(mutex_);
        refresh();
        std::vector<const Module*> all;
        for (const Module& module : modules_) {
            all.push_back(&module);
        }
        return all;
    }

private:
    const Module* find(std::uintptr_t address) const {
        const auto found = std::ranges::find_if(
            modules_, [&](const Module& module) { return module.begin_ <= address && address < module.end_; });
        return found == modules_.end() ? nullptr : &*found;
    }

    void refresh() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* self) {
                static_cast<ModuleList*>(self)->add(*info);
                return 0;
            },
            this);
    }

    void add(const dl_phdr_info& info) {
        const bool isProgram = *info.dlpi_name == '\0';
        const char* name = isProgram ? program_invocation_short_name : info.dlpi_name;
        Module module;
        for (const auto& segment : std::span(info.dlpi_phdr, info.dlpi_phnum)) {
            if (segment.p_type == PT_LOAD) {
                module.begin_ = std::min(module.begin_, info.dlpi_addr + segment.p_vaddr);
                module.end_ = std::max(module.end_, info.dlpi_addr + segment.p_vaddr + segment.p_memsz);
            } else if (const char* linked = segment.p_type == PT_DYNAMIC ? linkedName(info, segment) : nullptr) {
                name = linked;
            }
        }
        if (find(module.begin_)) {
            return;
        }
        module.name_ = simpleName(name);
        module.path_ = isProgram ? "/proc/self/exe" : info.dlpi_name;
        module.bias_ = info.dlpi_addr;
        modules_.push_back(std::move(module));
    }

    std::mutex mutex_;
    std::deque<Module> modules_;
};

const Module* Module::Containing(const void* address) {
    return ModuleList::Instance().Containing(reinterpret_cast<std::uintptr_t>(address));
}

std::vector<const Module*> Module::Loaded() {
    return ModuleList::Instance().All();
}

const Module* Module::Find(std::string_view name) {
    for (const Module* module : Loaded()) {
        if (EqualsIgnoreCase(module->Name(), name)) {
            return module;
        }
    }
    return nullptr;
}

} // namespace Base
