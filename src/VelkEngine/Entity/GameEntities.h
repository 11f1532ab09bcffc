#pragma once

#include "VelkEngine/Entity/GameEntity.h"

#include <map>
#include <optional>

namespace Tech::Velk::Orvan::Entity {

/// Every live entity, by id and by tag. Lists are copies, so a walk over one may make and destroy entities.
/// Main thread only.
class GameEntities {
public:
    GameEntities() = delete;

    using List = std::vector<std::shared_ptr<GameEntity>>;

    /// Null if there is none.
    static std::shared_ptr<GameEntity> Get(const std::string& id);
    static std::shared_ptr<GameEntity> GetOrNew(const std::string& id);

    static int Count();
    static std::map<std::string, std::shared_ptr<GameEntity>> GetEntitiesEnumerator();

    /// The entities with `tag`, the oldest first. Nothing, rather than an empty list, for the empty tag.
    static std::optional<List> FindWithTag(const std::string& tag);

    template <class T>
    static List FindWithMainCom() {
        return findWithMainCom(Base::Type::Of<T>());
    }

    /// Destroys the entities with `tag`.
    static void RemoveWithTag(const std::string& tag);
    static void DestroyAll();

    // An entity calls these itself. Null and the empty tag are ignored, and a destroyed entity is never added.
    static void Add(const std::shared_ptr<GameEntity>& entity);
    static void Remove(const std::shared_ptr<GameEntity>& entity);
    static void AddTag(const std::shared_ptr<GameEntity>& entity, const std::string& tag);
    static void RemoveTag(const std::shared_ptr<GameEntity>& entity, const std::string& tag);

private:
    static List findWithMainCom(const Base::Type& type);
};

} // namespace Tech::Velk::Orvan::Entity
