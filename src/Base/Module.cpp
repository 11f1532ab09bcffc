#include "Base/Module.h"

#include "Base/Immortal.h"
#include "Base/Strings.h"

#include <link.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <mutex>
#include <span>
#include <utility>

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

/// How often a library has been loaded or unloaded.
std::uint64_t loaderChanges() {
    std::uint64_t count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* result) {
            *static_cast<std::uint64_t*>(result) = info->dlpi_adds + info->dlpi_subs;
            return 1;
        },
        &count);
    return count;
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
        refresh();
        const auto found = std::ranges::find_if(
            loaded_, [&](const Module* module) { return module->begin_ <= address && address < module->end_; });
        return found == loaded_.end() ? nullptr : *found;
    }

    std::vector<const Module*> All() {
        const std::lock_guard lock(mutex_);
        refresh();
        return loaded_;
    }

private:
    /// Libraries also go, as when a driver is probed or a script fails to link, and the next may get their addresses.
    void refresh() {
        if (const std::uint64_t changes = loaderChanges(); std::exchange(changes_, changes) == changes) {
            return;
        }
        loaded_.clear();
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
        module.name_ = simpleName(name);
        module.path_ = isProgram ? "/proc/self/exe" : info.dlpi_name;
        module.bias_ = info.dlpi_addr;

        const auto known = std::ranges::find_if(everSeen_, [&](const Module& other) {
            return other.begin_ == module.begin_ && other.end_ == module.end_ && other.name_ == module.name_ &&
                   other.path_ == module.path_;
        });
        loaded_.push_back(known != everSeen_.end() ? &*known : &everSeen_.emplace_back(std::move(module)));
    }

    std::mutex mutex_;
    std::uint64_t changes_ = 0;
    std::vector<const Module*> loaded_;
    std::deque<Module> everSeen_; ///< Kept, because callers hold on to them.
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
