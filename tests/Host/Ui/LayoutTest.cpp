/*
 * Checks that layout groups place their children and that fitters take on the resulting size. The
 * first two tests change something, run one frame and compare positions, and the last one asks for
 * a rebuild without a frame. Expected numbers follow from images of 100 by 100 and from positions
 * measured from the parent's upper left corner to the child's middle.
 */
#include "Host/Device/Device.h"
#include "Host/Scene/Scenode.h"
#include "Host/Ui/LayoutGroups.h"
#include "Support/HostTest.h"
#include "Support/Ui.h"

namespace Host {
namespace {

using namespace Support;

using LayoutTest = HostTest;

Ref<RectTransform> rectAt(const Ref<Scenode>& root, std::string_view path) {
    return RectTransform::Of(NodeAt(root, path));
}

TEST_F(LayoutTest, ColumnFollowsEveryChangeOfItsChildren) {
    const auto column = Build(R"({"Components": {"ContentSizeFitter": {},
            "VerticalLayoutGroup": {"Padding": {"Left": 4, "Top": 8, "Bottom": 2}, "Spacing": 10}},
        "Children": [{"Name": "A", "Components": {"Image": {}}}, {"Name": "B", "Components": {"Image": {}}}]})",
                              NewCanvas());
    const auto expectAfterFrame = [&](float yOfB, float height) {
        RunFrames();
        EXPECT_EQ(rectAt(column, "B")->AnchoredPosition(), Vector2(54, yOfB));
        EXPECT_EQ(RectTransform::Of(column)->SizeDelta(), Vector2(100, height));
    };
    // B lies at x = 4 + 50 and y = -(8 + 100 + 10 + 50) = -168, and the height is 8 + 100 + 10 +
    // 100 + 2 = 220. The width stays at 100.
    expectAfterFrame(-168, 220);
    rectAt(column, "A")->SetSizeDelta({100, 40});
    expectAfterFrame(-108, 160);
    column->GetComponent<VerticalLayoutGroup>()->SetSpacing(0);
    expectAfterFrame(-98, 150);
    NodeAt(column, "A")->SetActive(false);
    expectAfterFrame(-58, 110);
    // C goes in front of B, which moves down by 100. A is still inactive and takes no room.
    Build(R"({"Name": "C", "Components": {"Image": {}}})", column)->GetTransform()->SetSiblingIndex(0);
    expectAfterFrame(-158, 210);
    Destroy(NodeAt(column, "C"));
    expectAfterFrame(-58, 110);

    // A disabled group leaves everything where it was, even when a child comes back.
    column->GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
    NodeAt(column, "A")->SetActive(true);
    expectAfterFrame(-58, 110);
}

TEST_F(LayoutTest, StretchedGridWrapsAnewWhenTheScreenChanges) {
    const auto grid = Build(R"({"Components": {"ContentSizeFitter": {},
            "RectTransform": {"AnchorMin": [0, 1], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
            "GridLayoutGroup": {"CellSize": [200, 50], "Spacing": [10, 6]}},
        "Children": [{"Components": {"Image": {}}}, {"Components": {"Image": {}}},
                     {"Name": "Third", "Components": {"Image": {}}}]})",
                            NewCanvas());
    RunFrames();
    // Three cells need 3 * 200 + 2 * 10 = 620, more than the 540 there are, so the third starts a
    // new row at y = -(50 + 6 + 25).
    EXPECT_EQ(rectAt(grid, "Third")->AnchoredPosition(), Vector2(100, -81));
    EXPECT_EQ(RectTransform::Of(grid)->GetRect().height, 106);

    // Exactly the width of three cells with their gaps, which must count as fitting.
    Screen::Resize({620, 960});
    RunFrames();
    EXPECT_EQ(rectAt(grid, "Third")->AnchoredPosition(), Vector2(520, -25));
    EXPECT_EQ(RectTransform::Of(grid)->GetRect().height, 50);
}

TEST_F(LayoutTest, NestedFittersSettleInOneImmediateRebuild) {
    const auto outer = Build(R"({"Components": {"ContentSizeFitter": {}, "VerticalLayoutGroup": {}}, "Children": [
        {"Components": {"ContentSizeFitter": {}, "GridLayoutGroup": {"Columns": 1, "CellSize": [10, 30]}},
         "Children": [{"Components": {"Image": {}}}, {"Components": {"Image": {}}}]},
        {"Name": "Last", "Components": {"Image": {}}}]})",
                             NewCanvas());
    LayoutController::RebuildNow(RectTransform::Of(outer));
    // The inner grid has to shrink to 2 * 30 = 60 before the outer column places its children.
    // With the inner one still 100 high, Last would end up at -150.
    EXPECT_EQ(rectAt(outer, "Last")->AnchoredPosition().y, -110);
    EXPECT_EQ(RectTransform::Of(outer)->GetRect().height, 160);
}

} // namespace
} // namespace Host
