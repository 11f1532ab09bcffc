/*
 * Feeds raw input and checks what a game sees frame by frame. InputFeed takes changes at any time,
 * and Input shows them from the next frame on. Touch changes that come faster than frames are
 * spread over several of them, so that no start or end is lost, while the delay stays bounded.
 * Keys do not wait behind touches, and the profile decides whether the mouse acts as a finger.
 */
#include "Host/Input/Input.h"

#include "Support/HostTest.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using InputTest = Support::HostTest;

/// The touches of each of the next frames, as "id@x".
std::vector<std::string> touchesOfFrames(int count) {
    std::vector<std::string> frames(count);
    for (std::string& frame : frames) {
        Support::RunFrames();
        for (const Touch& touch : Input::Touches()) {
            frame += Base::Format("{0}{1}@{2}", frame.empty() ? "" : " ", touch.FingerId, touch.Position.x);
        }
    }
    return frames;
}

// Down and up come within one frame: the first frame shows the touch, whose count is read there,
// and the second shows its end. Without that second frame the next tap would still find this one
// pending.
int tapCountAt(Vector2 position) {
    InputFeed::FingerDown(1, position);
    InputFeed::FingerUp(1);
    Support::RunFrames();
    const int count = Input::Touches().front().TapCount;
    Support::RunFrames();
    return count;
}

TEST_F(InputTest, FlickWithinOneFrameShowsItsStartItsEndAndTheGapBeforeTheNextTouch) {
    InputFeed::FingerDown(1, {10, 0});
    InputFeed::FingerMove(1, {20, 0});
    InputFeed::FingerMove(1, {90, 0});
    InputFeed::FingerUp(1);
    InputFeed::FingerDown(2, {5, 0});
    EXPECT_TRUE(Input::Touches().empty());
    // The moves to 20 and 90 merge, so 20 is never seen. The end takes an empty frame before
    // finger 2 appears.
    EXPECT_THAT(touchesOfFrames(4), ElementsAre("1@10", "1@90", "", "2@5"));
}

TEST_F(InputTest, FiveChangesWithinOneFrameAreStillSeenEachInAFrameOfItsOwn) {
    InputFeed::FingerDown(1, {10, 0});
    InputFeed::FingerUp(1);
    InputFeed::FingerDown(1, {10, 0});
    InputFeed::FingerMove(1, {30, 0});
    InputFeed::FingerUp(1);
    // A move cannot merge with the press before it, nor a release with either, so each change
    // waits for its own frame.
    EXPECT_THAT(touchesOfFrames(6), ElementsAre("1@10", "", "1@10", "1@30", "", ""));
}

TEST_F(InputTest, InputFedFasterThanFramesFallsAFewFramesBehindAtMostAndKeysWaitForNoFinger) {
    const std::function<void()> floods[] = {
        [] {
            // Ten clicks are twenty changes for a single frame, far more than can be shown one by
            // one.
            for (int click = 0; click < 10; ++click) {
                InputFeed::MouseButton(0, true);
                InputFeed::MouseButton(0, false);
            }
        },
        [] {
            for (int finger = 1; finger <= 5; ++finger) {
                InputFeed::FingerDown(finger, {finger * 100.0F, 0});
                InputFeed::FingerUp(finger);
            }
        },
    };
    for (const auto& flood : floods) {
        for (int frame = 0; frame < 500; ++frame) {
            flood();
            Support::RunFrames();
        }
        InputFeed::KeyPress(Key::Escape);
        InputFeed::FingerDown(9, {7, 0});
        // The key must show in the very next frame, although touches are still queued.
        Support::RunFrames();
        EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
        // The new finger must have caught up within the limit, whatever the 500 flooded frames
        // left waiting.
        EXPECT_EQ(touchesOfFrames(InputFeed::MaxFramesBehind).back(), "9@7");

        InputFeed::FingerUp(9);
        Support::RunFrames(InputFeed::MaxFramesBehind + 1);
        EXPECT_TRUE(Input::Touches().empty());
    }
}

TEST_F(InputTest, FingersKeepTheirOrderAndTheirFirstPositionAndStrayEventsAreIgnored) {
    // No finger 3 is down, so its release and its move have no effect.
    InputFeed::FingerUp(3);
    InputFeed::FingerMove(3, {1, 1});
    InputFeed::FingerDown(7, {10, 0});
    InputFeed::FingerDown(2, {20, 0});
    // Finger 7 is already down, so this second press is ignored and 99 never shows.
    InputFeed::FingerDown(7, {99, 0});
    InputFeed::FingerMove(7, {11, 0});
    InputFeed::FingerMove(2, {21, 0});
    // Touches are listed in the order they began, not by id, and changes of different fingers
    // share a frame.
    EXPECT_THAT(touchesOfFrames(2), ElementsAre("7@10 2@20", "7@11 2@21"));
    EXPECT_EQ(Input::Touches()[0].RawPosition, Vector2(10, 0));
}

TEST_F(InputTest, TapsCountUpOnlyWhenQuickAndClose) {
    EXPECT_EQ(tapCountAt({0, 0}), 1);
    // (5, 5) is about 7 away from (0, 0), near enough to continue the count; the jump to x = 200
    // starts it again.
    EXPECT_EQ(tapCountAt({5, 5}), 2);
    EXPECT_EQ(tapCountAt({5, 5}), 3);
    EXPECT_EQ(tapCountAt({200, 5}), 1);
    Support::RunFor(400ms);
    // The place is the same, but the pause of 400 ms has ended the series.
    EXPECT_EQ(tapCountAt({200, 5}), 1);
}

TEST_F(InputTest, LeftButtonIsAFingerOnTheDesktop) {
    InputFeed::MouseMove({30, 0});
    InputFeed::MouseButton(0, true);
    InputFeed::MouseMove({40, 0});
    InputFeed::MouseButton(0, false);
    InputFeed::MouseButton(1, true);
    // The left button is finger 0, which starts where the mouse was when pressed. The right button
    // makes no touch.
    EXPECT_THAT(touchesOfFrames(4), ElementsAre("0@30", "0@40", "", ""));
    EXPECT_FALSE(Input::IsMouseButtonHeld(0));
    EXPECT_TRUE(Input::IsMouseButtonHeld(1));
    EXPECT_THROW(Input::IsMouseButtonHeld(2), Base::ArgumentError);
}

TEST_F(InputTest, WheelTurnsAddUpAndEachKeyPressGetsAFrame) {
    InputFeed::Wheel({0, 1});
    InputFeed::Wheel({0, 2});
    InputFeed::KeyPress(Key::Escape);
    InputFeed::KeyPress(Key::Escape);
    // Both wheel turns add up to 3 in the first frame, while the second key press moves on to the
    // next.
    for (const auto& [wheel, isPressed] : {std::pair(3.0F, true), {0.0F, true}, {0.0F, false}}) {
        Support::RunFrames();
        EXPECT_EQ(Input::WheelDelta().y, wheel);
        EXPECT_EQ(Input::WasKeyPressed(Key::Escape), isPressed);
    }
}

class PhoneInputTest : public Support::HostTest {
    void Configure(PlayerOptions& options) override { options.Device.Profile = Profile::Android; }
};

TEST_F(PhoneInputTest, MouseIsNoFingerAndItsShortClickIsSeen) {
    InputFeed::MouseButton(0, true);
    InputFeed::MouseButton(0, false);
    EXPECT_THAT(touchesOfFrames(1), ElementsAre(""));
    // Press and release came within one frame, yet the button reads as held for that frame, so the
    // click is not lost.
    EXPECT_TRUE(Input::IsMouseButtonHeld(0));
    Support::RunFrames();
    EXPECT_FALSE(Input::IsMouseButtonHeld(0));
}

} // namespace
} // namespace Host
