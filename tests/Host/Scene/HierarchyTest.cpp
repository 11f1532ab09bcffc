#include "Base/Describe.h"
#include "Probe.h"

namespace Host {
namespace {

using testing::ElementsAre;
using Hierarchy = Support::HostTest;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << Base::ToText(arg);
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3F;
}

struct Watchful : Transform {
    void OnChildrenChanged() override { ++Changes; }

    int Changes = 0;
};

struct Linked : Component {
    void OnCreate() override { NumberAtCreation = Number; }

    int Number = 0;
    int NumberAtCreation = 0;
    std::vector<Ref<Object>> Links;
};

DESCRIBE_TYPE(Linked) {
    type.Field(MEMBER(Number)).Field(MEMBER(Links));
}

TEST_F(Hierarchy, PlacesAChildThroughItsParent) {
    const auto parent = NewNode("parent")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(FromEuler({0, 0, 90}));
    parent->SetLocalScale({2, 2, 2});
    const auto child = NewNode("child")->GetTransform();
    child->SetLocalPosition({1, 0, 0});

    child->SetParent(parent, false);
    EXPECT_THAT(child->Position(), IsAt(10, 2, 0));
    EXPECT_THAT(Vector3(child->LocalToWorld() * glm::vec4(0, 1, 0, 1)), IsAt(8, 2, 0));
    EXPECT_THAT(child->ToLocal({8, 2, 0}), IsAt(0, 1, 0));

    child->SetParent(nullptr);
    EXPECT_THAT(child->LocalPosition(), IsAt(10, 2, 0));
    EXPECT_THAT(child->LocalScale(), IsAt(2, 2, 2));
    EXPECT_THAT(ToEuler(child->LocalRotation()), IsAt(0, 0, 90));

    parent->SetLocalScale({0, 0, 0});
    child->SetParent(parent);
    EXPECT_THAT(child->LocalPosition(), IsAt(0, 0, 0));
    EXPECT_THAT(child->LocalScale(), IsAt(2, 2, 2));
}

TEST(Rotations, TurnAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({90, 90, 90}) * Vector3(1, 0, 0), IsAt(1, 0, 0));
    EXPECT_THAT(FromEuler({0, 90, 0}) * Vector3(0, 0, 1), IsAt(1, 0, 0));
    EXPECT_THAT(ToEuler(FromEuler({-20, 130, 45})), IsAt(-20, 130, 45));
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsAt(90, 30, 0));
}

TEST_F(Hierarchy, FindsObjectsByPath) {
    const auto root = NewNode("root");
    NewNode("twin", root);
    const auto leaf = NewNode("leaf", NewNode("twin", root));

    for (const char* path : {"leaf", "twin/leaf", "/root/twin/leaf"}) {
        EXPECT_EQ(Scenode::Find(path), leaf) << path;
    }
    for (const char* path : {"/leaf", "root/leaf", "root/", ""}) {
        EXPECT_FALSE(Scenode::Find(path)) << path;
    }
    leaf->SetActive(false);
    EXPECT_FALSE(Scenode::Find("twin/leaf"));
    EXPECT_EQ(root->GetTransform()->Find("twin/leaf"), leaf->GetTransform());

    leaf->GetTransform()->Parent()->SetSiblingIndex(0);
    EXPECT_EQ(root->GetTransform()->Child(0)->Child(0), leaf->GetTransform());
}

TEST_F(Hierarchy, RefusesWhatWouldBreakIt) {
    const auto parent = NewNode("parent");
    const auto child = NewNode("child", parent);

    EXPECT_THROW(parent->GetTransform()->SetParent(child->GetTransform()), Base::ArgumentError);
    EXPECT_THROW(Destroy(child->GetTransform()), Base::ArgumentError);
    EXPECT_THROW(parent->GetTransform()->Child(1), Base::ArgumentError);
    EXPECT_THROW(parent->SetLayer(32), Base::ArgumentError);
    EXPECT_THROW(parent->AddComponent(Base::Type::Of<Probe>()), Base::ArgumentError);
}

TEST_F(Hierarchy, LetsADerivedTransformTakeOverPlaceAndChildren) {
    const auto node = NewNode("node", NewNode("root"));
    const auto child = NewNode("child", node);
    const auto plain = node->GetTransform();
    plain->SetLocalPosition({1, 2, 3});

    const auto watchful = node->AddComponent<Watchful>();
    EXPECT_FALSE(plain);
    EXPECT_EQ(node->AddComponent<Transform>(), watchful);
    EXPECT_EQ(child->GetTransform()->Parent(), watchful);
    EXPECT_THAT(child->GetTransform()->Position(), IsAt(1, 2, 3));

    child->SetActive(false);
    Destroy(child);
    EXPECT_EQ(watchful->Changes, 2);
}

TEST_F(Hierarchy, CopiesATreeWithItsReferencesTurnedToTheCopy) {
    const auto outside = NewNode("outside");
    const auto source = NewNode("source");
    const auto child = NewProbe("child", source);
    child->AddComponent<Watchful>()->SetLocalPosition({1, 2, 3});
    child->GetComponent<Probe>()->SetEnabled(false);
    const auto linked = source->AddComponent<Linked>();
    linked->Number = 7;
    linked->Links = {child, child->GetTransform(), outside, nullptr};
    TakeTold();

    const auto copy = Instantiate(source, outside->GetTransform());
    const auto copiedChild = outside->GetTransform()->Find("source/child").As<Watchful>();
    EXPECT_THAT(copiedChild->LocalPosition(), IsAt(1, 2, 3));
    EXPECT_EQ(copy->GetComponent<Linked>()->NumberAtCreation, 7);
    EXPECT_THAT(copy->GetComponent<Linked>()->Links,
                ElementsAre(copiedChild->GetScenode(), copiedChild, outside, nullptr));
    EXPECT_THAT(told, ElementsAre("child.Create"));
}

TEST_F(Hierarchy, LoadsASceneAroundWhatIsKept) {
    const auto layout = NewNode("layout");
    layout->SetActive(false);
    NewProbe("first", layout);
    NewProbe("second", layout);
    const auto kept = NewNode("kept");
    NewNode("below", kept)->KeepAcrossScenes();
    NewProbe("old");
    TakeTold();
    reactions["first.Create"] = [] { EXPECT_TRUE(Scenode::Find("/second")); };

    Scene::Load(layout);
    EXPECT_THAT(told, ElementsAre("old.Disable", "old.Destroy", "first.Create", "first.Enable", "second.Create",
                                  "second.Enable"));
    EXPECT_THAT(Scene::Roots(), ElementsAre(kept, Scenode::Find("first"), Scenode::Find("second")));
}

} // namespace
} // namespace Host
