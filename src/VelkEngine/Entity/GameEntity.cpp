/*
 * Builds an entity's id and tag set, and makes, attaches and finds its components. Every way of
 * adding one ends in `addCom`, which appends it before calling `OnInit`, so a component can
 * already be found, and can add others, while it starts. Exceptions from making or starting a
 * component are logged and go no further.
 */
#include "VelkEngine/Entity/GameEntity.h"

#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Entity {
namespace {

constinit std::uint32_t idIndex = 0;

} // namespace

// The id takes the number from before the increment: the first is "GameEntity_0", after which
// `IDIndex()` returns 1.
GameEntity::GameEntity() : GameEntity(Base::Format("GameEntity_{0}", idIndex++)) {}

std::uint32_t GameEntity::IDIndex() {
    return idIndex;
}

GameEntity::GameEntity(std::string id, const std::vector<std::string>& tags)
    : id_(std::move(id)), tags_(tags.begin(), tags.end()) {
    // Keeps the rule of `AddTag` that no entity has the empty tag.
    tags_.erase("");
}

bool GameEntity::addCom(const std::shared_ptr<IGameCom>& com) {
    if (!com || isDestroyed_) {
        return false;
    }
    // Keeps the entity alive to the end of the call, even if `OnInit` destroys it and the registry
    // lets go.
    const auto self = Base::Shared(this);
    coms_.push_back(com);
    // A component whose `OnInit` throws stays in the list and counts as added, so it still gets
    // its `OnDestroy`.
    if (const auto error = Base::Try([&] { com->OnInit(self); })) {
        Log::Error(*error, "Call OnInit() error, id={0}, comType={1}, error={2}", id_, com->GetType(),
                   error->Message());
    }
    return true;
}

std::shared_ptr<IGameCom> GameEntity::newCom(const Base::Type& comType,
                                             const std::function<std::shared_ptr<IGameCom>()>& make) {
    // Asked before `make`, so that nothing is constructed for a destroyed entity. `addCom` asks
    // again, since `make` may destroy it.
    if (isDestroyed_) {
        return nullptr;
    }
    const auto self = Base::Shared(this);
    std::shared_ptr<IGameCom> com;
    if (const auto error = Base::Try([&] { com = make(); })) {
        Log::Error(*error, "Create component error, id={0}, comType={1}", id_, comType);
    }
    // After a failed `make`, `com` is still null, and so is the result.
    return AddCom(com);
}

std::shared_ptr<IGameCom> GameEntity::NewCom(const Base::Type* comType) {
    if (!comType) {
        return nullptr;
    }
    return newCom(*comType, [&] { return comType->Create().Get<std::shared_ptr<IGameCom>>(); });
}

std::shared_ptr<IGameCom> GameEntity::GetCom(const Base::Type* comType) const {
    for (const auto& com : coms_) {
        if (comType && com->GetType().IsA(*comType)) {
            return com;
        }
    }
    return nullptr;
}

std::shared_ptr<IGameCom> GameEntity::GetOrNewCom(const Base::Type* comType) {
    const auto com = GetCom(comType);
    return com ? com : NewCom(comType);
}

std::string GameEntity::ToString() const {
    std::string text = GetType().FullName() + "(" + id_;
    for (const auto& com : coms_) {
        text += "," + com->GetType().Name();
    }
    return text + ")";
}

} // namespace Tech::Velk::Orvan::Entity
