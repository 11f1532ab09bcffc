#pragma once

#include "Base/Immortal.h"
#include "Host/Scene/Component.h"

#include <map>
#include <vector>

namespace Host {

/// The active and enabled components of a class, which enter and leave it themselves, so that finding them needs no
/// walk over the scene.
template <class T>
class ActiveSet {
public:
    ActiveSet() = delete;

    static void Add(T* component) { members().emplace(component->GetIdentity(), component); }
    static void Remove(const T* component) { members().erase(component->GetIdentity()); }

    /// The oldest first.
    static std::vector<Ref<T>> All() {
        std::vector<Ref<T>> all;
        for (const auto& [identity, component] : members()) {
            if (component) {
                all.push_back(component);
            }
        }
        return all;
    }

private:
    static std::map<Base::Identity, Ref<T>>& members() {
        static Base::Immortal<std::map<Base::Identity, Ref<T>>> instance;
        return *instance;
    }
};

} // namespace Host
