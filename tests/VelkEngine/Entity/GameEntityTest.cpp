#include "Support/EngineTest.h"
#include "VelkEngine/Entity/AOnFrameCom.h"
#include "VelkEngine/Entity/GameEntities.h"
#include "VelkEngine/Entity/GameEntityOwner.h"
#include "VelkEngine/Entity/HeightCom.h"
#include "VelkEngine/Entity/ScenodeProxy.h"

#include <gmock/gmock.h>

using namespace Tech::Velk::Orvan::Entity;
using namespace testing;

struct ProbeCom : AOnFrameCom {
    explicit ProbeCom(std::function<void()> atDestroy = [] {}) : AtDestroy(std::move(atDestroy)) {}

    void OnDestroy() override { AtDestroy(); }
    float OnFrame(float /*time*/) override { return ++Frames, 0; }

    std::function<void()> AtDestroy;
    int Frames = 0;
};

struct BrokenCom : IGameCom {
    void OnInit(const std::shared_ptr<GameEntity>& /*entity*/) override { throw Base::Error("no init"); }
    void OnDestroy() override { throw Base::Error("no end"); }
};

namespace {

using GameEntityTest = Support::EngineTest;
using Tags = std::vector<std::string>;

TEST_F(GameEntityTest, RegistryKeepsAnEntityUntilItIsDestroyed) {
    EXPECT_EQ(GameEntity::IDIndex(), 0U);
    const std::weak_ptr<GameEntity> first = Base::New<GameEntity>();
    EXPECT_EQ(Base::New<GameEntity>()->ID(), "GameEntity_1");
    EXPECT_EQ(GameEntity::IDIndex(), 2U);
    ASSERT_EQ(GameEntities::GetOrNew("GameEntity_0"), first.lock());
    EXPECT_EQ(GameEntities::Count(), 2);
    first.lock()->NewCom<HeightCom>();

    GameEntities::DestroyAll();

    EXPECT_TRUE(first.expired());
    EXPECT_EQ(GameEntities::Count(), 0);
}

TEST_F(GameEntityTest, EntityThatWouldGoUnregisteredCannotBeMade) {
    struct Holder : GameEntity {
        GameEntity Member;
    };
    EXPECT_THROW(GameEntity("a"), Base::StateError);
    EXPECT_THROW(static_cast<void>(std::make_shared<GameEntity>("a")), Base::StateError);
    EXPECT_THROW(Base::New<Holder>(), Base::StateError);
}

TEST_F(GameEntityTest, RepeatedIdLeavesExactlyOneLiveEntity) {
    std::shared_ptr<GameEntity> respawned;
    const auto older = Base::New<GameEntity>("a");
    older->AddCom(Base::New<ProbeCom>([&] { respawned = Base::New<GameEntity>("a"); }));
    const auto newer = Base::New<GameEntity>("a");
    GameEntities::Remove(older);

    EXPECT_TRUE(older->IsDestroyed() && respawned->IsDestroyed());
    EXPECT_EQ(GameEntities::Get("a"), newer);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Repeated Entity : a", "Repeated Entity : a"));
}

TEST_F(GameEntityTest, FailingComponentsAreLoggedAndHoldNoOtherUp) {
    const auto entity = Base::New<GameEntity>("a");
    const auto broken = entity->NewCom<BrokenCom>();
    EXPECT_EQ(entity->MainCom(), broken);
    EXPECT_FALSE(entity->NewCom(&Base::Type::Of<GameEntityOwner>()));
    bool sawSibling = false;
    entity->AddCom(Base::New<ProbeCom>([&] {
        sawSibling = entity->HasCom<BrokenCom>();
        EXPECT_FALSE(entity->NewCom<ProbeCom>());
        entity->Destroy();
    }));

    entity->Destroy();

    EXPECT_TRUE(sawSibling);
    EXPECT_FALSE(entity->MainCom());
    EXPECT_THAT(Logs().Errors(),
                ElementsAre("Call OnInit() error, id=a, comType=BrokenCom, error=no init",
                            "Create component error, id=a, comType=Tech.Velk.Orvan.Entity.GameEntityOwner",
                            "Desotry BrokenCom in a error : no end"));
}

TEST_F(GameEntityTest, ComponentsAreFoundByBaseClassAndInterface) {
    const auto entity = Base::New<GameEntity>();
    const auto node = entity->GetOrNewCom(&Base::Type::Of<ScenodeCom>());
    const auto probe = entity->GetOrNewCom<ProbeCom>();
    EXPECT_EQ(entity->GetCom<Tech::Velk::Orvan::Frames::IOnFrame>(), probe);
    EXPECT_EQ(entity->GetCom(&Base::Type::Of<ScenodeComBase>()), node);
    EXPECT_THAT(GameEntities::FindWithMainCom<ScenodeComBase>(), ElementsAre(entity));
    EXPECT_THAT(GameEntities::FindWithMainCom<ProbeCom>(), IsEmpty());

    for (const bool active : {true, false}) {
        probe->SetActive(active);
        Support::RunFrames(2);
        EXPECT_EQ(probe->Active(), active);
        EXPECT_EQ(probe->Frames, 2);
    }
}

TEST_F(GameEntityTest, TagIndexFollowsTheEntities) {
    const auto orc = Base::New<GameEntity>("orc", Tags{"foe", "", "green"});
    const auto elf = Base::New<GameEntity>("elf", Tags{"green"});
    elf->AddTag("foe");
    EXPECT_THAT(GameEntities::FindWithTag("foe"), Optional(ElementsAre(orc, elf)));
    EXPECT_FALSE(GameEntities::FindWithTag(""));

    elf->RemoveTag("foe");
    GameEntities::RemoveWithTag("");
    EXPECT_EQ(GameEntities::Count(), 2);
    GameEntities::RemoveWithTag("foe");
    orc->AddTag("dead");

    EXPECT_THAT(orc->Tags(), ElementsAre("foe", "green"));
    EXPECT_THAT(GameEntities::FindWithTag("foe"), Optional(IsEmpty()));
    EXPECT_THAT(GameEntities::FindWithTag("green"), Optional(ElementsAre(elf)));
}

TEST_F(GameEntityTest, ListenerMayDestroyAnEntityThatOnlyTheRegistryHolds) {
    GameEntity* const entity = Base::New<GameEntity>().get();
    entity->AddListener("Hit", [entity](auto*) { entity->Destroy(); });
    entity->AddListener("Hit", [](auto*) { FAIL(); });
    entity->SendMsg("Hit");
    EXPECT_EQ(GameEntities::Count(), 0);
}

TEST_F(GameEntityTest, HeightBringsASceneObjectThatGoesWithTheEntity) {
    const auto entity = Base::New<GameEntity>("hero");
    const auto height = entity->NewCom<HeightCom>();
    const auto node = height->GOCom()->GO();
    height->GOCom()->SetPosX(1);
    height->SetHeight(2);

    EXPECT_EQ(entity->ToString(), "Tech.Velk.Orvan.Entity.GameEntity(hero,HeightCom,ScenodeCom)");
    EXPECT_EQ(height->GOCom()->ToString(), "ScenodeCom(name=hero,pos=(1.00, 0.00, 0.00))");
    EXPECT_EQ(Host::Scenode::Find("hero/height_root")->GetTransform()->Position(), Host::Vector3(1, 2, 2));
    EXPECT_EQ(height->Transform(), height->GO()->GetTransform());
    EXPECT_FALSE(height->RectTransform());
    const auto rect = Host::RectTransform::Of(height->GO());
    EXPECT_EQ(height->RectTransform(), rect);
    EXPECT_EQ(node->GetComponent<GameEntityOwner>()->GameEntity.lock(), entity);

    entity->Destroy();

    EXPECT_FALSE(node);
    EXPECT_EQ(height->Height(), 0);
    EXPECT_FALSE(height->Transform());
    EXPECT_EQ(height->GOCom()->ToString(), "<Destroyed>");
}

TEST_F(GameEntityTest, ProxyReportsItsSceneObjectAndTakesTheEntityWithIt) {
    const auto entity = Base::New<GameEntity>();
    const auto node = entity->AddCom(Base::New<ScenodeCom>(Host::Scenode::New(), Host::Vector3(1, 2, 3)))->GO();
    EXPECT_EQ(node->GetTransform()->Position(), Host::Vector3(1, 2, 3));
    std::string heard;
    for (const std::string event : {"OnStrt", "OnEnable", "OnDisable", "OnDestroy"}) {
        entity->AddListener("ScenodeCom:" + event, [&heard, event](auto*) { heard += event + " "; });
    }
    node->AddComponent<ScenodeProxy>()->Init(entity);
    Host::Destroy(node);

    EXPECT_EQ(heard, "OnEnable OnStrt OnDisable OnDestroy ");
    EXPECT_TRUE(entity->IsDestroyed());
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

} // namespace
