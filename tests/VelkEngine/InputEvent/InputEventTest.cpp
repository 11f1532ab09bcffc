#include "Host/Input/Input.h"
#include "Support/EngineTest.h"
#include "VelkEngine/InputEvent/ButtonEvent.h"
#include "VelkEngine/InputEvent/DeviceEvents.h"
#include "VelkEngine/InputEvent/InputEventDispatcher.h"
#include "VelkEngine/InputEvent/SinglePointEvent.h"
#include "VelkEngine/InputEvent/TouchEvents.h"
#include "VelkLite/Msg/MsgBus.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::InputEvent {
namespace {

using Host::InputFeed;
using Host::Vector2;

/// A screen on which a click may stray by less than 16 pixels. Positions are noted by their x.
class InputEventTest : public Support::EngineTest {
protected:
    void Configure(Host::PlayerOptions& options) override { options.Device.Screen = {{1080, 1920}, 320}; }

    void ListenToTheBus() {
        InputEventDispatcher::Init();
        InputEventDispatcher::Init();
        for (const std::string name :
             {"PointDown", "PointUp", "DragStart", "DragMove", "DragEnd", "Click", "DoubleClick", "LongPress"}) {
            Msg::MsgBus::AddListener(name + "@InputEventBus", [note = Note(name)](Msg::MsgData* msg) {
                note(msg->GetData<Vector2>("scenePos"));
            });
        }
    }

    PointCallback Note(std::string name) {
        return [this, name](Vector2 pos) { heard += Base::Format("{0}:{1} ", name, pos.x); };
    }

    std::string HeardIn(int frames = 1) {
        Support::RunFrames(frames);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(InputEventTest, PressClicksUnlessItEndsTooFarFromWhereItBegan) {
    ListenToTheBus();
    const struct {
        float EndX;
        const char* AtMove;
        const char* AtRelease;
    } cases[] = {
        {100, "", "Click:100 PointUp:100 "},
        {115, "DragStart:100 DragMove:115 DragMove:115 ", "Click:100 DragEnd:115 PointUp:115 "},
        {116, "DragStart:100 DragMove:116 DragMove:116 ", "DragEnd:116 PointUp:116 "},
    };
    for (const auto& [endX, atMove, atRelease] : cases) {
        InputFeed::FingerDown(1, {100, 50});
        EXPECT_EQ(HeardIn(), "PointDown:100 ");
        InputFeed::FingerMove(1, {endX, 50});
        EXPECT_EQ(HeardIn(2), atMove);
        InputFeed::FingerUp(1);
        EXPECT_EQ(HeardIn(50), atRelease);
    }
}

TEST_F(InputEventTest, HoldingStillIsOneLongPressAndThenAClick) {
    ListenToTheBus();
    InputFeed::FingerDown(1, {100, 50});
    EXPECT_EQ(HeardIn(100), "PointDown:100 ");
    EXPECT_EQ(HeardIn(25), "LongPress:100 ");
    InputFeed::FingerUp(1);
    EXPECT_EQ(HeardIn(), "Click:100 PointUp:100 ");
}

TEST_F(InputEventTest, SecondFingerEndsThePressAndBeginsAPinch) {
    ListenToTheBus();
    std::vector<float> scales;
    Msg::MsgBus::AddListener("Scale@InputEventBus", [&](auto* msg) { scales.push_back(msg->GetFloat("value")); });
    InputFeed::FingerDown(1, {100, 50});
    EXPECT_EQ(HeardIn(), "PointDown:100 ");
    InputFeed::FingerDown(2, {200, 50});
    EXPECT_EQ(HeardIn(), "PointUp:100 ");
    InputFeed::FingerMove(2, {260, 50});
    EXPECT_EQ(HeardIn(2), "");
    InputFeed::FingerUp(2);
    EXPECT_EQ(HeardIn(5), "");
    EXPECT_THAT(scales, testing::ElementsAre(0.625F));
}

TEST_F(InputEventTest, DoubleTapAndEscapeAreEachSentOnce) {
    ListenToTheBus();
    Msg::MsgBus::AddListener("Escape@InputEventBus", [&](auto* msg) { heard += msg ? "with data" : "Escape "; });
    for (const char* atPress : {"PointDown:100 ", "PointDown:100 DoubleClick:100 "}) {
        InputFeed::FingerDown(1, {100, 50});
        EXPECT_EQ(HeardIn(3), atPress);
        InputFeed::FingerUp(1);
        EXPECT_EQ(HeardIn(3), "Click:100 PointUp:100 ");
    }
    InputFeed::KeyPress(Host::Key::Escape);
    EXPECT_EQ(HeardIn(3), "Escape ");
}

TEST_F(InputEventTest, EverySecondQuickMouseClickIsADoubleClick) {
    const auto button = Base::New<InputEventManager>()->GetOrNewEvent<RightButtonEvent>();
    button->OnClick = Note("Click");
    button->OnDoubleClick = Note("DoubleClick");
    InputFeed::MouseMove({100, 50});
    const auto click = [&](int framesHeld) {
        InputFeed::MouseButton(1, true);
        Support::RunFrames(framesHeld);
        InputFeed::MouseButton(1, false);
        return HeardIn();
    };
    EXPECT_EQ(click(1), "Click:100 ");
    EXPECT_EQ(click(1), "DoubleClick:100 ");
    EXPECT_EQ(click(1), "Click:100 ");
    EXPECT_EQ(click(20), "Click:100 ");
    EXPECT_THROW(ButtonEvent(2), Base::ArgumentError);
}

TEST_F(InputEventTest, TwoFingersDragTheirMidpointUntilAThirdComes) {
    const auto manager = Base::New<InputEventManager>();
    const auto drag = manager->GetOrNewEvent<DoublePointEvent>();
    drag->OnPointDown = Note("Down");
    drag->OnDrag = Note("Drag");
    drag->OnPointUp = Note("Up");
    drag->OnDragEnd = Note("End");
    manager->GetOrNewEvent<MultiPointActiveEvent>()->OnMultiPointChange = [&](int count) {
        heard += Base::Format("{0} fingers", count);
    };

    InputFeed::FingerDown(1, {100, 50});
    InputFeed::FingerDown(2, {200, 50});
    EXPECT_EQ(HeardIn(2), "Down:150 2 fingers");
    InputFeed::FingerMove(2, {300, 50});
    EXPECT_EQ(HeardIn(2), "Drag:200 ");
    InputFeed::FingerDown(3, {500, 50});
    EXPECT_EQ(HeardIn(2), "Up:200 End:200 3 fingers");
    InputFeed::FingerUp(3);
    EXPECT_EQ(HeardIn(2), "");
}

TEST_F(InputEventTest, CallbacksMayFailAndMayClearTheirManager) {
    const auto manager = Base::New<InputEventManager>();
    manager->GetOrNewEvent(Base::Type::Of<SinglePointEvent>());
    manager->GetOrNewEvent<SinglePointEvent>()->OnPointDown = [](Vector2) { throw Base::Error("broken"); };
    manager->GetOrNewEvent<ScrollEvent>()->OnScroll = [&](float delta) {
        manager->Clear();
        heard += Base::ToText(delta);
    };

    manager->Stop();
    InputFeed::FingerDown(1, {100, 50});
    InputFeed::Wheel({0, 1});
    EXPECT_EQ(HeardIn(), "");
    manager->Start();
    for (const char* expected : {"2", ""}) {
        InputFeed::Wheel({0, 2});
        EXPECT_EQ(HeardIn(), expected);
    }
    EXPECT_THAT(Logs().Errors(), testing::ElementsAre(testing::EndsWith("error=broken")));
}

} // namespace
} // namespace Tech::Velk::Orvan::InputEvent
