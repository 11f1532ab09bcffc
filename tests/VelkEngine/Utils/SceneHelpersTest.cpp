#include "Host/Input/Input.h"
#include "Host/Ui/EventSystem.h"
#include "Support/EngineTest.h"
#include "Support/LogCapture.h"
#include "VelkEngine/Entity/AOnFrameCom.h"
#include "VelkEngine/Utils/ComUtils.h"
#include "VelkEngine/Utils/OGUIUtils.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkEngine/Utils/OrvanUtils.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "VelkEngine/Utils/UIUtils.h"
#include "VelkEngine/Utils/VelkLiteExtension.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Utils {
namespace {

using Host::Rect;
using Host::Vector2;
using Host::Vector3;
using testing::ElementsAre;
using Ext = OrvanExtension;

class OrvanExtensionTest : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Host::Scenode::New("root");
        arm = Ext::GetOrNewChild(root, "arm");
        hand = Ext::GetOrNewChild(arm, "hand");
    }

    Ext::Node root;
    Ext::Node arm;
    Ext::Node hand;
};

TEST_F(OrvanExtensionTest, SettingSomeCoordinatesKeepsTheOthers) {
    Ext::Pos(root, {10, 20, 30});
    Ext::LocalPosZ(arm, 5);
    Ext::LocalPosXY(arm, {1, 2});
    EXPECT_EQ(Ext::Pos(arm), Vector3(11, 22, 35));
    Ext::PosY(arm, 0);
    EXPECT_EQ(Ext::LocalPos(arm), Vector3(1, -20, 5));

    Ext::AddChild(root, hand, 0);
    EXPECT_EQ(Ext::Pos(hand), Vector3(10, 20, 30));
    EXPECT_EQ(hand->GetTransform()->SiblingIndex(), 0);
}

TEST_F(OrvanExtensionTest, OnlyTheGlobalLookupMissesInactiveObjects) {
    hand->SetActive(false);
    EXPECT_EQ(Ext::FindChildByName(root, "hand"), hand);
    EXPECT_EQ(Ext::GetOrNewChild(root, "arm/hand"), hand);
    EXPECT_EQ(Ext::FullName(hand), "root.arm.hand");
    EXPECT_FALSE(OrvanUtils::FindScenode("hand"));
    EXPECT_FALSE(OrvanUtils::FindScenode(root->GetTransform(), "hand"));
    EXPECT_FALSE(OrvanUtils::GetComponent<Host::Animator>("arm"));
    EXPECT_FALSE(OrvanUtils::GetComponent<Host::Animator>(Ext::Node()));
    EXPECT_FALSE(OrvanUtils::GetOrNewComponent<Host::Animator>("leg", false));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot find Scenode : hand", "Cannot find Scenode : hand at root",
                                             "Get component Host.Animator error at arm (Host.Scenode)",
                                             "Get component Host.Animator error, Scenode is null"));
}

TEST_F(OrvanExtensionTest, RemovalReachesOnlyWhatLiesBelow) {
    Ext::RemoveChild(arm, arm);
    Ext::RemoveChild(arm, root);
    Ext::RemoveChild(root, "arm/hand");
    EXPECT_TRUE(root && arm && !hand);

    const auto rope = Ext::GetOrNewChild(arm, "rope");
    Ext::GetOrNewChild(rope, "rose");
    const auto hidden = Ext::GetOrNewChild(arm, "rod");
    hidden->SetActive(false);
    Ext::RemoveChildWithPrefix(root, "ro");
    EXPECT_TRUE(root && arm && hidden && !rope);
}

TEST_F(OrvanExtensionTest, LayersChangeOnTheActiveObjectsOfASubtree) {
    hand->SetActive(false);
    Ext::SetMaskLayer(arm, 3);
    Ext::ChangeMaskLayer(root, 3, 4);
    EXPECT_THAT((std::array{root->Layer(), arm->Layer(), hand->Layer()}), ElementsAre(0, 4, 0));
    Ext::ChangeMaskLayer(root, "", "UI");
    EXPECT_THAT((std::array{root->Layer(), arm->Layer(), hand->Layer()}), ElementsAre(5, 5, 0));

    const Support::LogCapture log;
    Ext::SetMaskLayer(root, "Nowhere");
    Ext::ChangeMaskLayer(root, "UI", "Nowhere");
    Ext::ChangeMaskLayer(root, "Elsewhere", "Default");
    EXPECT_THAT((std::array{root->Layer(), arm->Layer(), hand->Layer()}), ElementsAre(5, 5, 0));
    EXPECT_THAT(log.Errors(), ElementsAre("Cannot find layer : Nowhere", "Cannot find layer : Nowhere",
                                          "Cannot find layer : Elsewhere"));
}

TEST_F(OrvanExtensionTest, ALayerNumberThatIsNoLayerIsLoggedAndChangesNothing) {
    const Support::LogCapture log;
    Ext::SetMaskLayer(root, Host::Layers::Find("Nowhere"));
    Ext::SetMaskLayer(root, 99);
    Ext::ChangeMaskLayer(root, -1, Host::Layers::Count);
    Ext::ChangeMaskLayer(root, 99, 3);
    EXPECT_THAT((std::array{root->Layer(), arm->Layer(), hand->Layer()}), ElementsAre(0, 0, 0));
    EXPECT_THAT(log.Errors(), ElementsAre("There is no layer -1", "There is no layer 99", "There is no layer 32",
                                          "There is no layer 99"));

    Ext::ChangeMaskLayer(root, -7, 3);
    EXPECT_THAT((std::array{root->Layer(), arm->Layer(), hand->Layer()}), ElementsAre(3, 3, 3));
}

TEST_F(OrvanExtensionTest, AnimationListenersRemovedDuringAnEventStillGetIt) {
    const auto animator = Ext::Com<Host::Animator>(root);
    animator->Clips = {{"walk", 1, false, {{0.01F, "eventCall", {}, {}}}}};
    std::string calls;
    const AnimatorEventCom::Callback ofClip = [&](const auto&) { calls += "clip "; };
    Ext::AddEventListener(animator, "walk", ofClip);
    Ext::AddEventListener(animator, "walk", ofClip);
    Ext::AddEventListener(animator, "run", ofClip);
    Ext::AddEventListener(animator, [&](const auto&) {
        calls += "any ";
        Ext::RemoveEventListener(animator, "walk", ofClip);
    });
    for (int round = 0; round < 2; ++round) {
        animator->Play("walk");
        Support::RunFrames(3);
    }
    EXPECT_EQ(calls, "any clip any ");
}

TEST_F(OrvanExtensionTest, VectorOfAnotherKindIsLoggedAndZero) {
    const Msg::MsgData msg("Moved", "pos", Vector2(1, 2));
    EXPECT_EQ(VelkLiteExtension::GetVector2(msg, "pos"), Vector2(1, 2));
    EXPECT_EQ(VelkLiteExtension::GetVector3(msg, "pos"), Vector3(0));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Property \"pos\" in Moved messgae not a Vector3, real type : Vector2"));
}

TEST(ComUtilsTest, IdsRunUpTheBaseClassesButNotTheInterfaces) {
    const Base::Type* const type = &Base::Type::Of<Entity::AOnFrameCom>();
    EXPECT_THAT(*ComUtils::GetComIds(type),
                ElementsAre("Tech.Velk.Orvan.Entity.AOnFrameCom", "Tech.Velk.Orvan.Entity.AEntityCom"));
    EXPECT_EQ(ComUtils::GetComIds(type), ComUtils::GetComIds(type));
}

/// A canvas of 1080 by 1920 units with a panel of 100 by 50 at (200, 300).
class UIUtilsTest : public Support::EngineTest {
protected:
    void Configure(Host::PlayerOptions& options) override { options.Device.Screen = {{1080, 1920}, 254, 100, 100}; }

    void SetUp() override {
        EngineTest::SetUp();
        canvas = Host::Scenode::New()->AddComponent<Host::Canvas>();
        canvasRect = UIExtension::RectTransform(canvas->GetScenode());
        panel = AddRect(canvasRect, "panel", {200, 300});
        Support::RunFrames();
    }

    static UIUtils::RectRef AddRect(const UIUtils::RectRef& parent, std::string_view name, Vector2 pos) {
        const auto rect = UIExtension::RectTransform(Ext::GetOrNewChild(parent->GetScenode(), name));
        UIExtension::UISize(rect, 100, 50);
        UIExtension::UIPos(rect, pos);
        return rect;
    }

    UIUtils::CanvasRef canvas;
    UIUtils::RectRef canvasRect;
    UIUtils::RectRef panel;
};

TEST_F(UIUtilsTest, CanvasRectCoversActiveChildrenOnlyWhenAsked) {
    const auto child = AddRect(panel, "child", {100, 0});
    AddRect(panel, "hidden", {0, 500})->GetScenode()->SetActive(false);
    panel->GetScenode()->AddComponent<Host::Canvas>();

    EXPECT_EQ(UIExtension::GetRootCanvas(child), canvas);
    EXPECT_EQ(UIExtension::CanvasPos(child), Vector2(300, 300));
    EXPECT_EQ(UIExtension::GetCanvasRect(panel), (Rect{150, 275, 100, 50}));
    EXPECT_EQ(UIExtension::GetCanvasRect(panel, true), (Rect{150, 275, 200, 50}));
}

TEST_F(UIUtilsTest, CornersAreMeasuredFromTheAnchorAndFromTheParent) {
    UIExtension::UIMinPos(panel, 0, 0);
    EXPECT_EQ(UIExtension::UIPos(panel), Vector2(50, 25));
    EXPECT_EQ(OGUIUtils::LocalOffsetPos(panel), Vector2(540, 960));
    UIExtension::Full(panel);
    EXPECT_EQ(UIExtension::GetCanvasRect(panel), (Rect{-540, -960, 1080, 1920}));
}

TEST_F(UIUtilsTest, ScreenAndCanvasPositionsConvertBothWays) {
    EXPECT_EQ(OGUIUtils::CalculateUISafeArea({540, 960}), (Rect{-270, -430, 540, 860}));
    EXPECT_EQ(OGUIUtils::ScreenPosToUIPos({0, 1440}, canvasRect), Vector2(-540, 480));
    EXPECT_EQ(OGUIUtils::UIPosToScreenPos({-540, 480}, canvasRect), Vector2(0, 1440));
    EXPECT_EQ(UIUtils::ScreenPosToUIPos(canvas, {540, 960}, panel), Vector2(-200, -300));
    EXPECT_FLOAT_EQ(UIUtils::ScreenPixels2Cm(100), 1);
}

TEST_F(UIUtilsTest, LocalPositionsGainTheWorldPositionOfEachLevel) {
    canvas->GetScenode()->AddComponent<Host::CanvasScaler>()->ReferenceResolution = {540, 960};
    const auto child = AddRect(panel, "child", {10, 0});
    // In canvas units from the screen's corner, the panel is at (470, 780) and its child at (480, 780).
    EXPECT_EQ(UIUtils::LocalToCanvasPos(canvas, {1, 2}, child), Vector2(951, 1562));
    EXPECT_EQ(UIUtils::CanvasToLocalPos(canvas, {951, 1562}, child), Vector2(1, 2));
    EXPECT_EQ(UIUtils::LocalToCanvasPos(canvas, {1, 2}, canvasRect), Vector2(1, 2));
}

TEST_F(UIUtilsTest, WorldPointIsPlacedByTheMainCameraUnlessAnotherIsGiven) {
    const auto camera = Host::Scenode::New()->AddComponent<Host::Camera>();
    camera->Orthographic = true;
    EXPECT_EQ(OGUIUtils::WorldPosToUIPos({0, 2.5F, 1}, canvasRect, camera), Vector2(0, 480));
    EXPECT_THROW(OGUIUtils::WorldPosToUIPos({0, 2.5F, 1}, canvasRect), Base::StateError);
    camera->IsMain = true;
    EXPECT_EQ(OGUIUtils::WorldPosToUIPos({0, -5, 1}, canvasRect), Vector2(0, -960));
}

class PointerOverUITest : public UIUtilsTest, public testing::WithParamInterface<Host::Profile> {
    void Configure(Host::PlayerOptions& options) override {
        UIUtilsTest::Configure(options);
        options.Device.Profile = GetParam();
    }
};

TEST_P(PointerOverUITest, AsksTheMouseOnTheDesktopAndTheFirstFingerOnAPhone) {
    constexpr Vector2 OnPanel(740, 1260);
    constexpr Vector2 Beside(10, 10);
    panel->GetScenode()->AddComponent<Host::Image>();
    canvas->GetScenode()->AddComponent<Host::GraphicRaycaster>();
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject(OnPanel));
    canvas->GetScenode()->AddComponent<Host::EventSystem>();
    const auto otherCanvas = Host::Scenode::New()->AddComponent<Host::Canvas>();
    otherCanvas->GetScenode()->AddComponent<Host::GraphicRaycaster>();

    EXPECT_TRUE(UIUtils::IsPointerOverUIObject(OnPanel));
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject(Beside));
    EXPECT_TRUE(UIUtils::IsPointerOverUIObject(canvas, OnPanel));
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject(otherCanvas, OnPanel));

    const bool isPhone = GetParam() == Host::Profile::Android;
    Host::InputFeed::MouseMove(OnPanel);
    Support::RunFrames();
    EXPECT_EQ(OGUIUtils::IsPointerOverScenode(), !isPhone);
    EXPECT_EQ(UIUtils::GetMouseCanvasPos(canvas), Vector2(200, 300));

    Host::InputFeed::MouseMove(Beside);
    Host::InputFeed::FingerDown(3, OnPanel);
    Host::InputFeed::FingerDown(4, Beside);
    Support::RunFrames();
    EXPECT_EQ(OGUIUtils::IsPointerOverScenode(), isPhone);
}

INSTANTIATE_TEST_SUITE_P(Profiles, PointerOverUITest, testing::Values(Host::Profile::Desktop, Host::Profile::Android));

TEST(UIColorTest, HexRoundsToEvenAndRejectsWhatIsNoColour) {
    EXPECT_EQ(UIUtils::ColorToHex({1, 0.5F, 0, 2}), "FF80001FE");
    EXPECT_EQ(UIUtils::HexToColor("ff8000FFtail"), (Host::Color{1, 128 / 255.0F, 0, 1}));
    for (const char* text : {"", "FF8000F", "#FF8000FF", "FF80-0FF"}) {
        EXPECT_THROW(UIUtils::HexToColor(text), Base::FormatError) << text;
    }
}

} // namespace
} // namespace Tech::Velk::Orvan::Utils
