/*
 * Checks how a scroll view moves its content by finger, wheel and code. The content can travel
 * 1200 - 200 = 1000 units, from 0 at its top to 1000 at its bottom, and the tests read that offset
 * through Y. The normalized position runs the other way, from 1 at the top to 0 at the bottom.
 */
#include "Host/Ui/ScrollView.h"

#include "Host/Ui/EventSystem.h"
#include "Support/HostTest.h"
#include "Support/Ui.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace std::chrono_literals;
using namespace Support;

/// A view 200 high, in the middle of the screen, on a content 1200 high.
class ScrollViewTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        View = Build(R"({"Components": {"ScrollView": {"Horizontal": false}}, "Children": [
            {"Name": "Viewport", "Components": {"RectTransform": {"SizeDelta": [200, 200]}}, "Children": [
                {"Name": "Content", "Components": {"Image": {}, "RectTransform": {
                    "AnchorMin": [0, 1], "AnchorMax": [0, 1], "Pivot": [0, 1], "SizeDelta": [400, 1200]}}}]}]})",
                     NewCanvas())
                   ->GetComponent<ScrollView>();
    }

    float Y() const { return View->Content->AnchoredPosition().y; }

    const Vector2 Middle{270, 480};
    Ref<ScrollView> View;
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAlongItsAxisAndStopsAtTheEnds) {
    Drag(Middle, {-100, 250});
    RunFor(1s);
    // The content is wider than the view, but horizontal scrolling is off, so the -100 have no
    // effect. The normalized value is 1 - 250 / 1000.
    EXPECT_EQ(View->Content->AnchoredPosition(), Vector2(0, 250));
    EXPECT_EQ(View->NormalizedPosition(), Vector2(0, 0.75F));

    Drag(Middle, {0, -400});
    EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollViewTest, FlickGlidesOnUntilItRestsOrIsTouched) {
    Drag(Middle, {0, 100}, true);
    RunFor(4s);
    const float rest = Y();
    // The finger covered just 100, so the rest of the way is the glide.
    EXPECT_GT(rest, 300);
    RunFor(1s);
    EXPECT_EQ(Y(), rest);

    Drag(Middle, {0, 100}, true);
    const float caught = Y();
    Tap(Middle);
    RunFor(1s);
    EXPECT_EQ(Y(), caught);
}

TEST_F(ScrollViewTest, WheelScrollsOnlyOverThePartThatIsNotClipped) {
    // This point is 50 below the viewport, yet still within the tall content, whose hidden part
    // must not take the wheel.
    InputFeed::MouseMove(Middle - Vector2(0, 150));
    InputFeed::Wheel({0, -2});
    RunFrames();
    EXPECT_EQ(Y(), 0);

    InputFeed::MouseMove(Middle);
    InputFeed::Wheel({0, -2});
    RunFrames();
    EXPECT_EQ(Y(), 200);
}

TEST_F(ScrollViewTest, ValueChangedReportsEachFrameWithAMoveWhoeverMadeIt) {
    std::vector<float> values;
    View->ValueChanged.Add([&](Vector2 value) { values.push_back(value.y); });
    RunFrames(2);
    View->SetVerticalNormalizedPosition(0.5F);
    EXPECT_EQ(Y(), 500);
    RunFrames(2);
    View->Content->SetAnchoredPosition({0, 5000});
    RunFrames(2);
    EXPECT_EQ(Y(), 1000);
    View->Content->SetSizeDelta({400, 50});
    RunFrames(2);
    EXPECT_EQ(Y(), 0);
    // One report for each of the three moves, and none for the idle frames. The 5000 are brought
    // back to 1000 before they are reported, hence 0, and content shorter than the view rests at
    // the top, hence 1.
    EXPECT_THAT(values, testing::ElementsAre(0.5F, 0, 1));
}

} // namespace
} // namespace Host
