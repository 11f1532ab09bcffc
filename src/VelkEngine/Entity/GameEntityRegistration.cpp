#include "VelkEngine/Entity/GameEntities.h"
#include "VelkEngine/Entity/GameEntity.h"
#include "VelkLite/Logger/Log.h"

// How an entity keeps `GameEntities` up to date, from its making to its end.
namespace Tech::Velk::Orvan::Entity {

void GameEntity::OnConstructed() {
    const auto self = Base::Shared(this);
    GameEntities::Add(self);
    for (const std::string& tag : tags_) {
        GameEntities::AddTag(self, tag);
    }
    OnRegistered();
}

void GameEntity::AddTag(const std::string& tag) {
    const auto self = Base::Shared(this);
    if (!isDestroyed_ && !tag.empty() && tags_.insert(tag).second) {
        GameEntities::AddTag(self, tag);
    }
}

void GameEntity::RemoveTag(const std::string& tag) {
    if (tags_.erase(tag) > 0) {
        GameEntities::RemoveTag(Base::Shared(this), tag);
    }
}

void GameEntity::Destroy() {
    if (std::exchange(isDestroyed_, true)) {
        return;
    }
    // The registry may be the last owner.
    const auto self = Base::Shared(this);
    CancelCurrentMsg();
    ClearListener();
    for (const std::string& tag : tags_) {
        GameEntities::RemoveTag(self, tag);
    }
    GameEntities::Remove(self);

    // A destroyed entity takes no components, so the list stays as it is.
    for (const auto& com : coms_) {
        if (const auto error = Base::Try([&] { com->OnDestroy(); })) {
            Log::Error(*error, "Desotry {0} in {1} error : {2}", com, id_, error->Message());
        }
    }
    const auto released = std::exchange(coms_, {});
}

} // namespace Tech::Velk::Orvan::Entity
