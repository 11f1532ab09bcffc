/*
 * Reuses idle scene objects in the order they came back and calls the creator only when none is
 * left. `allGameObjests_` lists what the creator made, and `Recycle` accepts nothing else.
 */
#include "VelkEngine/OGUI/Coms/SimpleGameOjectPool.h"

#include <algorithm>

namespace Tech::Velk::Orvan::OGUI::Coms {

Host::Ref<Host::Scenode> SimpleGameOjectPool::Get() {
    Host::Ref<Host::Scenode> go;
    // Skips references that became null while they waited.
    while (!go && !pool_.empty()) {
        go = std::move(pool_.front());
        pool_.pop_front();
    }
    if (!go) {
        go = creator_();
        // Drops null entries here, so the list does not keep growing with them.
        std::erase(allGameObjests_, nullptr);
        allGameObjests_.push_back(go);
    }
    go->SetActive(true);
    return go;
}

bool SimpleGameOjectPool::Recycle(const Host::Ref<Host::Scenode>& go) {
    if (!go || std::ranges::find(allGameObjests_, go) == allGameObjests_.end()) {
        return false;
    }
    go->SetActive(false);
    // Queued twice, it would be handed out twice.
    if (std::ranges::find(pool_, go) == pool_.end()) {
        pool_.push_back(go);
    }
    return true;
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
