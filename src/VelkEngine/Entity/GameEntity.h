#pragma once

#include "Base/Error.h"
#include "VelkEngine/Entity/IGameCom.h"
#include "VelkLite/Msg/MsgDispatcher.h"
#include "VelkLite/Sys/IDestroyable.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Tech::Velk::Orvan::Entity {

/// A game object: an id, tags, components, and message listeners of its own.
///
///     const auto hero = Base::New<GameEntity>("hero");
///     hero->NewCom<ScenodeCom>()->SetPosX(3);
///
/// `GameEntities` keeps it alive from then until `Destroy`; an older entity with the same id is destroyed. Making one
/// in any other way throws. Failures of components are logged and never reach the caller. Main thread only.
class GameEntity : public Msg::MsgDispatcher, public Sys::IDestroyable, public Base::MadeByNew {
public:
    /// With the next of the ids "GameEntity_0", "GameEntity_1" and so on.
    GameEntity();
    explicit GameEntity(std::string id, const std::vector<std::string>& tags = {});

    const std::string& ID() const { return id_; }

    /// The number in the next generated id. It wraps from 2^32 - 1 to 0.
    static std::uint32_t IDIndex();

    /// Appends `com`, calls its `OnInit` and returns it. Null if `com` is null or the entity is destroyed.
    template <std::derived_from<IGameCom> T>
    std::shared_ptr<T> AddCom(std::shared_ptr<T> com) {
        return addCom(com) ? com : nullptr;
    }

    /// Makes a component and adds it. Null if that fails or the entity is destroyed.
    template <std::derived_from<IGameCom> T>
    std::shared_ptr<T> NewCom() {
        return std::dynamic_pointer_cast<T>(newCom(Base::Type::Of<T>(), [] { return Base::New<T>(); }));
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    std::shared_ptr<T> GetCom() const {
        for (const auto& com : coms_) {
            if (auto found = std::dynamic_pointer_cast<T>(com)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    bool HasCom() const {
        return GetCom<T>() != nullptr;
    }

    template <std::derived_from<IGameCom> T>
    std::shared_ptr<T> GetOrNewCom() {
        const auto com = GetCom<T>();
        return com ? com : NewCom<T>();
    }

    // The same for a type that is known only at run time; to be made, it needs a `DESCRIBE_TYPE`. Null gives null.
    std::shared_ptr<IGameCom> NewCom(const Base::Type* comType);
    std::shared_ptr<IGameCom> GetCom(const Base::Type* comType) const;
    bool HasCom(const Base::Type* comType) const { return GetCom(comType) != nullptr; }
    std::shared_ptr<IGameCom> GetOrNewCom(const Base::Type* comType);

    /// The component that was added first, or null.
    std::shared_ptr<IGameCom> MainCom() const { return coms_.empty() ? nullptr : coms_.front(); }

    /// The components in order. A copy, so that a walk over it may change the entity.
    std::vector<std::shared_ptr<IGameCom>> GetComsEnumerator() const { return coms_; }

    /// Ignored for an empty tag and for a destroyed entity.
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);
    bool HasTag(const std::string& tag) const { return tags_.contains(tag); }
    std::vector<std::string> Tags() const { return {tags_.begin(), tags_.end()}; }

    /// Drops the listeners, leaves `GameEntities` and destroys the components in order. Only the first call counts.
    void Destroy() override;
    bool IsDestroyed() const override { return isDestroyed_; }

    /// "Tech.Velk.Orvan.Entity.GameEntity(hero,ScenodeCom,HeightCom)"
    std::string ToString() const override;

protected:
    /// Where a derived class adds its components and tags, which its constructor cannot do yet.
    virtual void OnRegistered() {}

private:
    void OnConstructed() final;

    bool addCom(const std::shared_ptr<IGameCom>& com);
    std::shared_ptr<IGameCom> newCom(const Base::Type& comType, const std::function<std::shared_ptr<IGameCom>()>& make);

    const std::string id_;
    bool isDestroyed_ = false;
    std::vector<std::shared_ptr<IGameCom>> coms_;
    std::set<std::string> tags_;
};

} // namespace Tech::Velk::Orvan::Entity
