#include "VelkLite/Logger/LastingFault.h"

#include "Base/Immortal.h"

#include <map>
#include <mutex>
#include <string>

namespace Tech::Velk::Logger {

namespace {

struct Registry {
    std::mutex Mutex;
    // A node-based map, so that a fault stays where it is when others are added.
    std::map<std::string, LastingFault, std::less<>> Faults;
};

Registry& registry() {
    static Base::Immortal<Registry> instance;
    return *instance;
}

} // namespace

LastingFault& LastingFault::Named(std::string_view name) {
    const std::lock_guard lock(registry().Mutex);
    const auto found = registry().Faults.find(name);
    return found != registry().Faults.end() ? found->second : registry().Faults[std::string(name)];
}

LastingFault* LastingFault::Find(std::string_view name) {
    const std::lock_guard lock(registry().Mutex);
    const auto found = registry().Faults.find(name);
    return found != registry().Faults.end() ? &found->second : nullptr;
}

} // namespace Tech::Velk::Logger
