/*
 * Builds small nodes from JSON, changes a component on them and reads the effect off the node:
 * texts, colours, sizes, states and messages. A state switch is applied when a frame runs, so its
 * test calls RunFrames between change and check, while a group's CheckState and a progress bar
 * without a duration act at once. Localised texts come from a small table that loadTexts puts in
 * place, which has to happen before a component looks one up.
 */
#include "Host/Scene/Animator.h"
#include "Support/Bundles.h"
#include "Support/HostTest.h"
#include "Support/LogCapture.h"
#include "Support/Ui.h"
#include "VelkEngine/I18n/I18nManager.h"
#include "VelkEngine/OGUI/Coms/GameUIConfigCom.h"
#include "VelkEngine/OGUI/Coms/GraphicSwitchStateComs.h"
#include "VelkEngine/OGUI/Coms/ImageComs.h"
#include "VelkEngine/OGUI/Coms/ProgressUICom.h"
#include "VelkEngine/OGUI/Coms/TabPageCom.h"
#include "VelkEngine/OGUI/Coms/TextComs.h"
#include "VelkEngine/OGUI/TextStyleSetting.h"
#include "VelkLite/Msg/MsgBus.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::OGUI::Coms {
namespace {

using namespace std::chrono_literals;
using namespace Support;
using Host::Color;
using Host::Ref;
using Host::Vector2;
using testing::ElementsAre;

using SwitchStateTest = HostTest;
using ProgressBarTest = HostTest;
using SmallComsTest = HostTest;

Ref<Host::Sprite> newSprite(float width, float height) {
    return Host::NewAsset<Host::Sprite>(Host::NewAsset<Host::Texture2D>(64, 64), Host::Rect{0, 0, width, height});
}

void loadTexts() {
    // In the table the text of bye holds a backslash and an n, which has become a line break by
    // the time the text is shown.
    I18n::I18nManager::Init("en", Velk::Data::CSVData("key,en\nname,English\nbye,So\\nlong\nhi,Hi {0}\n", 2, 0));
}

TEST_F(SwitchStateTest, StateIsAppliedNextFrameAndOnlyIfItHasChangedAndHasAnEntry) {
    const auto node =
        Build(R"({"Components": {"Text": {}, "TextFontSizeSwitchStateCom": {"FontSize": [10, 20]}}})", {});
    const auto text = node->GetComponent<Host::Text>();
    // 99 is not among the sizes of the component, so reading it back means that nothing was
    // applied.
    const auto sizeAfter = [&](int state) {
        text->FontSize = 99;
        node->GetComponent<ASwitchStateCom>()->State = state;
        RunFrames();
        return text->FontSize;
    };
    // States 5 and -1 have no entry and leave the size alone, but they still count as the latest
    // state: the final 1 is therefore a change and is applied again.
    const std::vector sizes{sizeAfter(0), sizeAfter(0), sizeAfter(1), sizeAfter(5), sizeAfter(-1), sizeAfter(1)};
    EXPECT_THAT(sizes, ElementsAre(10, 99, 20, 99, 99, 20));
}

TEST_F(SwitchStateTest, GroupSwitchesEveryKindOnItsNodesAtOnceButNotTheirChildren) {
    loadTexts();
    // The row starts out inactive and is switched on by one of its own components. The null among
    // the nodes is passed over. Min has no entry for state 1, so that anchor keeps its 0.5 while
    // the other one moves to 1.
    const auto root = Build(R"({"Components": {"SwitchStateGroupCom": {"Nodes": ["#", null, "#Row"]}}, "Children": [
        {"Name": "Row", "Active": false, "Components": {"Image": {}, "Text": {},
            "ScenodeSwitchStateCom": {"Visible": [false, true]},
            "AnchorsSwitchStateCom": {"Min": [[0, 0]], "Max": [[0, 0], [1, 1]]},
            "PositionSwitchStateCom": {"PosXY": [[0, 0], [3, 4]]},
            "SizeDeltaSwitchStateCom": {"SizeDelta": [[0, 0], [5, 6]]},
            "RotationSwitchStateCom": {"Rotation": [[0, 0, 0], [0, 0, 90]]},
            "ScaleSwitchStateCom": {"Scales": [[1, 1, 1], [2, 2, 2]]},
            "ColorSwitchStateCom": {"Colors": ["#000000", "#FF0000"]},
            "I18nSwitchStateCom": {"Keys": ["hi", "bye"]}},
         "Children": [{"Name": "Child", "Components": {"ScaleSwitchStateCom": {}}}]}]})",
                            {});
    const auto row = NodeAt(root, "Row");
    const auto sprite = newSprite(1, 1);
    const auto material = Host::NewAsset<Host::Material>();
    row->AddComponent<SpritesSwitchStateCom>()->Sprites = {nullptr, sprite};
    row->AddComponent<MatSwitchStateCom>()->Materials = {nullptr, material};
    row->AddComponent<TextFontMatSwitchStateCom>()->FontMat = {nullptr, material};
    row->AddComponent<TextFontSwitchStateCom>()->Font = {nullptr, Host::Font::Default()};

    const auto group = root->GetComponent<SwitchStateGroupCom>();
    group->State = 1;
    group->CheckState();

    const auto rect = Host::RectTransform::Of(row);
    const auto image = row->GetComponent<Host::Image>();
    const auto text = row->GetComponent<Host::Text>();
    EXPECT_TRUE(row->ActiveSelf());
    EXPECT_THAT((std::vector{rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition(), rect->SizeDelta()}),
                ElementsAre(Vector2(0.5F), Vector2(1), Vector2(3, 4), Vector2(5, 6)));
    // The point (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by
    // (3, 4) to (3, 6, 0). The tolerance is for the rounding in the rotation.
    EXPECT_LT(glm::distance(rect->ToWorld({1, 0, 0}), Host::Vector3(3, 6, 0)), 0.001F);
    EXPECT_THAT((std::vector{image->Color, text->Color}), testing::Each(Color{1, 0, 0, 1}));
    EXPECT_TRUE(image->GetSprite() == sprite && image->GetMaterial() == material);
    EXPECT_TRUE(text->Font == Host::Font::Default() && text->GetMaterial() == material);
    EXPECT_EQ(text->Content, "So\nlong");
    EXPECT_EQ(NodeAt(row, "Child")->GetComponent<ASwitchStateCom>()->State, 0);
}

TEST_F(SwitchStateTest, ClickSelectsATabUnlessItIsIntercepted) {
    const auto bar = Build(R"({"Components": {"SwitchStateGroupCom": {},
                                              "TabPageCom": {"panelSwitch": "#", "buttons": ["#A", "#B"]}},
        "Children": [{"Name": "A", "Components": {"SwitchStateGroupCom": {}}},
                     {"Name": "B", "Components": {"SwitchStateGroupCom": {}, "Image": {}, "Button": {}}}]})",
                           NewCanvas());
    const auto tabs = bar->GetComponent<TabPageCom>();
    const auto states = [&] {
        // The panel's state is the index of the selected tab, and a button's state is 1 if it is
        // the selected one, so 1, 0, 1 means the second tab.
        return std::vector{tabs->panelSwitch->State, tabs->buttons[0]->State, tabs->buttons[1]->State};
    };

    // Only clicks are intercepted. SwitchTabPage(1) goes through, 0 then selects the first tab,
    // and -1 and 2 are no tabs and change nothing. The first tap is stopped, and since the
    // interceptor removes itself while it runs, the second tap gets through.
    tabs->AddInterceptor(1, [&] { tabs->RemoveInterceptor(1); });
    for (const int index : {1, 0, -1, 2}) {
        tabs->SwitchTabPage(index);
    }
    Tap(NodeAt(bar, "B"));
    EXPECT_THAT(states(), ElementsAre(0, 1, 0));
    Tap(NodeAt(bar, "B"));
    EXPECT_THAT(states(), ElementsAre(1, 0, 1));
}

template <class Bar>
Ref<Bar> newBar() {
    // A full bar is 4 shorter than its parent, so 196 across or 100 upwards. The bar's own 7 must
    // survive in the direction that is not filled.
    return Build(R"({"Components": {"RectTransform": {"SizeDelta": [200, 104]}},
                     "Children": [{"Name": "Bar", "Components": {"RectTransform": {"SizeDelta": [7, 7]}}}]})",
                 {})
        ->AddComponent<Bar>();
}

Vector2 barSize(const Ref<Host::Component>& bar) {
    return Host::RectTransform::Of(NodeAt(bar->GetScenode(), "Bar"))->SizeDelta();
}

TEST_F(ProgressBarTest, BarIsAsLongAsTheClampedAmountWithinTheMargins) {
    const auto bar = newBar<ProgressUICom>();
    // Amounts are held to the range 0 to 1, and one that is not a number counts as 0. Half of the
    // full 196 is 98.
    for (const auto& [amount, width] : {std::pair{0.5F, 98.0F}, {1.7F, 196}, {-1, 0}, {std::nanf(""), 0}}) {
        bar->SetFillAmount(amount);
        EXPECT_EQ(barSize(bar), Vector2(width, 7)) << amount;
    }

    const LogCapture log;
    Host::Scenode::New()->AddComponent<ProgressUICom>()->SetFillAmount(1);
    EXPECT_THAT(log.Errors(), ElementsAre("Can't find ProgressBar"));
}

TEST_F(ProgressBarTest, NewFillOrStopKillsTheRunningOneWithoutCompletingIt) {
    const auto bar = newBar<ProgressUICom>();
    std::string completed;
    bar->SetFillAmount(1, 0.5F, [&] { completed += "first"; });
    // Runs from 0.2 to 0.8 in one second. The start value is in place at once, and halfway the
    // amount is 0.2 + 0.6 / 2 = 0.5.
    bar->SetFillAmount(0.2F, 0.8F, 1.0F, [&] { completed += "second"; });
    EXPECT_EQ(bar->FillAmount, 0.2F);
    RunFor(500ms);
    EXPECT_NEAR(bar->FillAmount, 0.5F, 0.02F);
    RunFor(600ms);

    // Stopped before a frame has run, so the amount stays at 0.8, where the second fill ended.
    bar->SetFillAmount(0, 0.5F, [&] { completed += "third"; });
    bar->Stop();
    RunFor(1s);
    EXPECT_EQ(bar->FillAmount, 0.8F);
    EXPECT_EQ(completed, "second");
}

TEST_F(ProgressBarTest, VerticalBarReportsItsStepsAndMeasuresAgainOnInit) {
    const auto bar = newBar<ProgressVerticalUICom>();
    std::vector<float> steps;
    // OutBack runs past its goal before it settles, so without a clamp some of the steps would be
    // above 1.
    bar->SetFillAmount(1, 0.2F, Host::Ease::OutBack, nullptr, [&](float amount) { steps.push_back(amount); });
    RunFor(1s);
    EXPECT_THAT(steps, testing::AllOf(testing::SizeIs(testing::Ge(10)), testing::Each(testing::Le(1))));

    // The bar does not follow a new parent size by itself. It keeps 100 until Init measures again,
    // and then fills 54 - 4 = 50.
    Host::RectTransform::Of(bar->GetScenode())->SetSizeDelta({10, 54});
    EXPECT_EQ(barSize(bar), Vector2(7, 100));
    bar->Init();
    EXPECT_EQ(barSize(bar), Vector2(7, 50));
}

TEST_F(SmallComsTest, TextStyleComesFromTheStyleAssetOnceThatCanBeLoaded) {
    const auto node = Build(R"({"Components": {"Text": {}, "TextStyleCom": {"DefauleStyle": "warning"}}})", {});
    const auto colorAfter = [&](std::string_view style) {
        node->GetComponent<TextStyleCom>()->SetStyle(style);
        return node->GetComponent<Host::Text>()->Color;
    };
    const LogCapture log;
    EXPECT_EQ(colorAfter(""), Color());
    EXPECT_FALSE(OGUI::TextStyleSetting::instance());

    AddBundle("styles", {{"TextStyleSetting.asset", R"({"TextStyleSetting": {"StyleList": [
                              {"Type": "warning", "Color": "#FF0000", "Material": "glow"},
                              {"Type": "warning", "Color": "#00FF00"}]}})"},
                         {"glow.asset", R"({"Material": {}})"}});
    // Right after the bundle is added the text still has its old colour; the style is there once
    // the 15 seconds have passed.
    EXPECT_EQ(colorAfter("Warning"), Color());
    RunFor(15s);
    // Two entries have the same Type and the first one wins: red and not green. Its material is
    // found by name in the same bundle.
    EXPECT_EQ(colorAfter(""), (Color{1, 0, 0, 1}));
    ASSERT_TRUE(OGUI::TextStyleSetting::instance());
    EXPECT_EQ(OGUI::TextStyleSetting::instance()->StyleList.size(), 2U);
    EXPECT_TRUE(node->GetComponent<Host::Text>()->GetMaterial());
}

TEST_F(SmallComsTest, LabelIsLocalisedOnceAndOnlyIfTheTextsAreThere) {
    constexpr auto label =
        R"({"Components": {"Text": {"Content": "?"}, "I18nUICom": {"Key": "hi", "Values": ["Al"]}}})";
    // This label has its frames before the texts are loaded and does not try again later, so it
    // keeps its question mark.
    const auto early = Build(label, {});
    RunFrames();
    loadTexts();
    const auto late = Build(label, {});
    RunFrames();
    EXPECT_EQ(early->GetComponent<Host::Text>()->Content, "?");
    EXPECT_EQ(late->GetComponent<Host::Text>()->Content, "Hi Al");
}

TEST_F(SmallComsTest, ImageTakesTheSizeOfTheCurrentSprite) {
    const auto node = Build(R"({"Components": {"Image": {}, "Animator": {}, "ImageSpritesCom": {},
                                               "ImageProCom": {"AutoNativeSize": true, "AutoNativeScale": 2}}})",
                            {});
    const auto sprites = node->GetComponent<ImageSpritesCom>();
    sprites->Sprites = {newSprite(10, 20), newSprite(30, 40)};
    sprites->SetCurrent(0);
    RunFrames();
    // The size is that of the sprite times AutoNativeScale: 10 by 20 becomes 20 by 40, and further
    // down 30 by 40 becomes 60 by 80.
    EXPECT_EQ(Host::RectTransform::Of(node)->SizeDelta(), Vector2(20, 40));
    EXPECT_TRUE(node->GetComponent<Host::Animator>()->Enabled());

    sprites->SetCurrent(1);
    // There is no sprite at -1, so the size stays that of sprite 1. The animator, still on after
    // SetCurrent(0), is off by now.
    sprites->SetCurrent(-1);
    EXPECT_EQ(Host::RectTransform::Of(node)->SizeDelta(), Vector2(60, 80));
    EXPECT_FALSE(node->GetComponent<Host::Animator>()->Enabled());
}

TEST_F(SmallComsTest, ConfiguredClickAsksForTheSoundAndThenForTheClose) {
    const auto node = Build(
        R"({"Components": {"Image": {}, "GameUIConfigCom": {"ClickSound": true, "CloseDialog": true}}})", NewCanvas());
    std::vector<std::string> heard;
    // The listeners are added in the opposite order to the expected one, so what is compared is
    // the order of sending and not that of registration.
    for (const auto name : {GameUIConfigCom::Msg_CloseDialog, GameUIConfigCom::Msg_ClickSound}) {
        Msg::MsgBus::AddListener(name, [&](Msg::MsgData* msg) {
            EXPECT_TRUE(msg->GetData<Ref<Host::Scenode>>("go") == node);
            heard.push_back(msg->Name());
        });
    }
    Tap(node);
    EXPECT_THAT(heard, ElementsAre("ClickSound@GameUIConfigCom", "CloseDialog@GameUIConfigCom"));
}

} // namespace
} // namespace Tech::Velk::Orvan::OGUI::Coms
