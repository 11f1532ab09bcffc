/*
 * Checks where rectangles land on the screen and what the canvases give to be drawn. Most tests
 * build a small tree from JSON under a new root canvas and compare its rectangles with numbers
 * worked out by hand. Sizes and positions are read without running a frame, so they have to be
 * current as soon as something changes.
 */
#include "Host/Ui/Canvas.h"

#include "Host/Ui/DrawList.h"
#include "Support/HostTest.h"
#include "Support/Ui.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace Support;
using testing::ElementsAre;

// The screen is 540 by 960.
using CanvasTest = HostTest;

TEST_F(CanvasTest, RootCanvasFollowsScalerAndScreenAtOnce) {
    const auto root = NewCanvas();
    const auto rect = RectTransform::Of(root);
    EXPECT_EQ(rect->GetRect(), (Rect{-270, -480, 540, 960}));

    const auto scaler = root->AddComponent<CanvasScaler>();
    EXPECT_EQ(rect->SizeDelta(), Vector2(1080, 1920));
    // The scale is 540 / 1080 = 0.5, so the local corner (540, 960) lies (270, 480) from the
    // middle of the screen, which is its upper right corner.
    EXPECT_EQ(rect->ToWorld({540, 960, 0}), Vector3(540, 960, 0));

    Screen::Resize({960, 960});
    scaler->MatchWidthOrHeight = 1;
    // Matching the height gives a scale of 960 / 1920 = 0.5 and thus a width of 960 / 0.5 = 1920.
    // Matching the width would have given 1080 by 1080.
    EXPECT_EQ(rect->SizeDelta(), Vector2(1920, 1920));

    const auto nested = Build(R"({"Components": {"Canvas": {}}})", root);
    EXPECT_FALSE(nested->GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_EQ(nested->GetComponent<Canvas>()->ScaleFactor(), 0.5F);
    EXPECT_EQ(RectTransform::Of(nested)->SizeDelta(), Vector2(100, 100));
}

TEST_F(CanvasTest, RectangleIsPlacedByAnchorsAndPivot) {
    const auto bar = Build(R"({"Components": {"RectTransform": {"AnchorMin": [0, 1], "AnchorMax": [1, 1],
                                   "Pivot": [0, 1], "AnchoredPosition": [10, -20], "SizeDelta": [-40, 60]}},
                               "Children": [{"Name": "Icon", "Components": {"Image": {}}}]})",
                           NewCanvas());
    const auto rect = RectTransform::Of(bar);
    // The anchors span the width at the top edge, so the bar is 540 - 40 = 500 wide. Its pivot,
    // the upper left corner, lies at (0 + 10, 960 - 20), and the icon in its middle at (10 + 250,
    // 940 - 30).
    EXPECT_EQ(rect->GetRect(), (Rect{0, -60, 500, 60}));
    EXPECT_EQ(rect->Position(), Vector3(10, 940, 0));
    EXPECT_EQ(CenterOf(NodeAt(bar, "Icon")), Vector2(260, 910));

    rect->SetPosition({30, 900, 0});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(30, -60));
}

TEST_F(CanvasTest, ScreenPointsReachTurnedAndScaledRectangles) {
    const auto rect = RectTransform::Of(Build("{}", NewCanvas()));
    rect->SetLocalRotation(FromEuler({0, 0, 90}));
    // The zero depth makes the full matrix singular, yet the point must still be found in the
    // plane. It lies 20 above the middle; turned back by 90 degrees and halved, that is (10, 0).
    rect->SetLocalScale({2, 2, 0});
    EXPECT_LT(glm::distance(rect->ScreenToLocal({270, 500}).value(), Vector2(10, 0)), 0.001F);

    rect->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(rect->ScreenToLocal({270, 480}));
}

TEST_F(CanvasTest, PixelAdjustedRectangleHasItsCornersOnWholePixels) {
    const auto root = NewCanvas();
    // Two canvas units to a pixel.
    root->AddComponent<CanvasScaler>();
    const auto rect = RectTransform::Of(
        Build(R"({"Components": {"RectTransform": {"AnchoredPosition": [0.3, 0], "SizeDelta": [101, 51]}}})", root));
    ASSERT_EQ(rect->GetRect(), (Rect{-50.5F, -25.5F, 101, 51}));

    // On the screen its corners are at (244.9, 467.25) and (295.4, 492.75), around the middle at (270.15, 480).
    const Rect adjusted = root->GetComponent<Canvas>()->PixelAdjustedRect(rect);
    // Each corner is rounded by itself, to (245, 467) and (295, 493), and then taken back to
    // canvas units around the unrounded middle. So the width shrinks from 101 to 100 while the
    // height grows from 51 to 52.
    EXPECT_NEAR(adjusted.x, (245 - 270.15F) * 2, 1e-3);
    EXPECT_NEAR(adjusted.y, -26, 1e-3);
    EXPECT_NEAR(adjusted.width, 100, 1e-3);
    EXPECT_NEAR(adjusted.height, 52, 1e-3);
}

TEST_F(CanvasTest, DrawListHasOrderAlphaAndClipping) {
    Build(R"({"Components": {"CanvasGroup": {"Alpha": 0.5}}, "Children": [
        {"Name": "Tip", "Components": {"Canvas": {"OverrideSorting": true, "SortingOrder": 100}, "Image": {}}},
        {"Name": "Off", "Active": false, "Components": {"Image": {}}},
        {"Name": "Disabled", "Components": {"Image": {"Enabled": false}}},
        {"Name": "List", "Components": {"Image": {}, "ScrollView": {}}, "Children": [
            {"Name": "Viewport", "Components": {"RectTransform": {"SizeDelta": [40, 20]}}, "Children": [
                {"Name": "Content", "Components": {"Text": {}, "CanvasGroup": {"Alpha": 0.5}}},
                {"Name": "Badge", "Components": {"RawImage": {"Maskable": false}}}]},
            {"Name": "Beside", "Components": {"Image": {}}}]}]})",
          NewCanvas());

    std::vector<DrawItem> items;
    BuildDrawList(items);
    std::vector<std::string> seen;
    for (const DrawItem& item : items) {
        seen.push_back(Base::Format("{0} {1}{2}", item.Graphic->Name(), item.Alpha, item.Clip ? " clipped" : ""));
    }
    // Tip comes last for its sorting order but keeps the alpha of the group above it. Content
    // multiplies both groups, 0.5 * 0.5. Badge lies in the viewport but is not maskable, and
    // Beside lies outside it, so neither is clipped.
    ASSERT_THAT(seen, ElementsAre("List 0.5", "Content 0.25 clipped", "Badge 0.5", "Beside 0.5", "Tip 0.5"));
    EXPECT_EQ(items[1].Clip, (Rect{250, 470, 40, 20}));
}

} // namespace
} // namespace Host
