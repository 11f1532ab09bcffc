/*
 * Keeps two tables in step with the lives of entities: one owner per id, and for each tag a map of
 * the entities that carry it. Entities enter through `Add` and `AddTag` as they are constructed or
 * tagged, and `GameEntity::Destroy` takes them out again through `RemoveTag` and `Remove`. The
 * queries hand out copies, because destroying a listed entity erases from the very tables being
 * read.
 */
#include "VelkEngine/Entity/GameEntities.h"

#include "Base/Immortal.h"
#include "VelkLite/Logger/Log.h"

#include <unordered_map>

namespace Tech::Velk::Orvan::Entity {
namespace {

struct State {
    std::map<std::string, std::shared_ptr<GameEntity>> Entities;
    // Ordered by identity within a tag, which gives `FindWithTag` its order. A tag's map goes with
    // its last entity, so none stays behind empty.
    std::unordered_map<std::string, std::map<Base::Identity, std::shared_ptr<GameEntity>>> Tags;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

void destroyRepeated(const std::shared_ptr<GameEntity>& older) {
    if (older) {
        Log::Error("Repeated Entity : {0}", older->ID());
        older->Destroy();
    }
}

} // namespace

std::shared_ptr<GameEntity> GameEntities::Get(const std::string& id) {
    const auto found = state().Entities.find(id);
    return found != state().Entities.end() ? found->second : nullptr;
}

std::shared_ptr<GameEntity> GameEntities::GetOrNew(const std::string& id) {
    const auto entity = Get(id);
    return entity ? entity : Base::New<GameEntity>(id);
}

int GameEntities::Count() {
    return static_cast<int>(state().Entities.size());
}

std::map<std::string, std::shared_ptr<GameEntity>> GameEntities::GetEntitiesEnumerator() {
    return state().Entities;
}

std::optional<GameEntities::List> GameEntities::FindWithTag(const std::string& tag) {
    if (tag.empty()) {
        return std::nullopt;
    }
    List list;
    if (const auto tagged = state().Tags.find(tag); tagged != state().Tags.end()) {
        for (const auto& [identity, entity] : tagged->second) {
            list.push_back(entity);
        }
    }
    return list;
}

GameEntities::List GameEntities::findWithMainCom(const Base::Type& type) {
    List list;
    for (const auto& [id, entity] : state().Entities) {
        // Only the component added first counts: with a `ScenodeCom` first and a `HeightCom`
        // second, a search for `HeightCom` passes the entity by. Without components `com` is null.
        if (const auto com = entity->MainCom(); com && com->GetType().IsA(type)) {
            list.push_back(entity);
        }
    }
    return list;
}

void GameEntities::RemoveWithTag(const std::string& tag) {
    // The empty tag gives nullopt and so destroys nothing. Entities that get the tag during the
    // walk are not in the copy and stay.
    for (const auto& entity : FindWithTag(tag).value_or(List())) {
        entity->Destroy();
    }
}

void GameEntities::DestroyAll() {
    // An entity that a component makes in its `OnDestroy` is not in the copy and outlives this
    // call.
    for (const auto& [id, entity] : GetEntitiesEnumerator()) {
        entity->Destroy();
    }
}

void GameEntities::Add(const std::shared_ptr<GameEntity>& entity) {
    // The last check makes a repeated `Add` harmless: without it the entity would be destroyed as
    // its own predecessor.
    if (!entity || entity->IsDestroyed() || Get(entity->ID()) == entity) {
        return;
    }
    // The older entity goes first, while the id is still its own, so that its `Destroy` finds
    // itself in `Remove` and clears the entry.
    destroyRepeated(Get(entity->ID()));
    // A component of the older entity may have made yet another with this id, which must not live on unregistered.
    destroyRepeated(std::exchange(state().Entities[entity->ID()], entity));
}

void GameEntities::Remove(const std::shared_ptr<GameEntity>& entity) {
    // By now the id may be a successor's.
    if (entity && Get(entity->ID()) == entity) {
        state().Entities.erase(entity->ID());
    }
}

void GameEntities::AddTag(const std::shared_ptr<GameEntity>& entity, const std::string& tag) {
    if (entity && !entity->IsDestroyed() && !tag.empty()) {
        // Keyed by identity, so adding the same entity twice leaves one entry.
        state().Tags[tag].try_emplace(entity->GetIdentity(), entity);
    }
}

void GameEntities::RemoveTag(const std::shared_ptr<GameEntity>& entity, const std::string& tag) {
    if (const auto tagged = state().Tags.find(tag); entity && tagged != state().Tags.end()) {
        tagged->second.erase(entity->GetIdentity());
        if (tagged->second.empty()) {
            state().Tags.erase(tagged);
        }
    }
}

} // namespace Tech::Velk::Orvan::Entity
