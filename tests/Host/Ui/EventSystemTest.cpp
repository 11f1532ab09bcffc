/*
 * Checks which handlers hear of a touch, in which order, and what stops them. The fixture puts a
 * recorder for presses on a button and one for drags on the panel around it, and both write into
 * one list of events. Simulated input hits the label inside the button and finds its handlers on
 * the nodes above. Tests replace React to make a handler destroy things or throw.
 */
#include "Host/Ui/EventSystem.h"

#include "Host/Ui/Button.h"
#include "Support/HostTest.h"
#include "Support/Ui.h"
#include "Support/UnhandledErrors.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace Support;
using testing::ElementsAre;
using testing::IsEmpty;

using Listener = std::function<void(const std::string&)>;

// Tell has to be set before the first event arrives, as calling an empty std::function throws.
struct PressRecorder : Component, IPressHandler, IClickHandler {
    void OnPointerDown(const PointerEvent&) override { Tell("down"); }
    void OnPointerUp(const PointerEvent&) override { Tell("up"); }
    void OnPointerClick(const PointerEvent&) override { Tell("click"); }
    Listener Tell;
};

struct DragRecorder : Component, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Tell("begin"); }
    void OnDrag(const PointerEvent&) override { Tell("drag"); }
    void OnEndDrag(const PointerEvent&) override { Tell("end"); }
    Listener Tell;
};

class EventSystemTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Root = NewCanvas();
        AddPanel();
    }

    /// A panel that takes drags, around a button whose label is what the finger hits.
    void AddPanel() {
        Panel = Build(R"({"Children": [{"Name": "Button", "Children": [{"Components": {"Text": {}}}]}]})", Root);
        // The event is noted before React runs, so it is on record even if React throws or
        // destroys the panel. React is looked up at each event, which lets a test replace it after
        // the panel is built.
        const Listener record = [this](const std::string& event) {
            Events.push_back(event);
            React(event);
        };
        Panel->AddComponent<DragRecorder>()->Tell = record;
        NodeAt(Panel, "Button")->AddComponent<PressRecorder>()->Tell = record;
    }

    // Empties the list as well, so each check sees just the events since the one before.
    std::vector<std::string> Taken() { return std::exchange(Events, {}); }

    const Vector2 Middle{270, 480};
    Ref<Scenode> Root;
    Ref<Scenode> Panel;
    std::vector<std::string> Events;
    Listener React = [](const std::string&) {};
};

TEST_F(EventSystemTest, PressIsAClickUnlessItBecomesADragOrEndsElsewhere) {
    Drag(Middle, {5, 0});
    EXPECT_THAT(Taken(), ElementsAre("down", "up", "click"));

    Drag(Middle, {15, 0});
    // Once the drag begins the click is lost, but the press still gets its "up", and that comes
    // before "end".
    EXPECT_THAT(Taken(), ElementsAre("down", "begin", "drag", "drag", "up", "end"));

    // With nobody to take the drag, the same 15 units remain a click. Moving 200 ends beyond the
    // label, so the press ends without one.
    Panel->GetComponent<DragRecorder>()->SetEnabled(false);
    Drag(Middle, {15, 0});
    EXPECT_THAT(Taken(), ElementsAre("down", "up", "click"));
    Drag(Middle, {200, 0});
    EXPECT_THAT(Taken(), ElementsAre("down", "up"));
}

TEST_F(EventSystemTest, TopmostRaycastTargetTakesThePointerEvenWhenTransparent) {
    // Built after the panel, the cover lies on top of it. It has no handlers itself, and the press
    // must not fall through to the button behind.
    const auto cover = Build(R"({"Components": {"Image": {}, "CanvasGroup": {"Alpha": 0}}})", Root);
    Tap(Middle);
    EXPECT_THAT(Taken(), IsEmpty());
    EXPECT_EQ(EventSystem::Current()->RaycastAll(Middle).front()->GetScenode(), cover);

    cover->GetComponent<Image>()->RaycastTarget = false;
    Tap(Middle);
    EXPECT_THAT(Taken(), ElementsAre("down", "up", "click"));
}

TEST_F(EventSystemTest, NestedCanvasIsCastByItsOwnRaycaster) {
    const auto tip = Build(R"({"Components": {"Canvas": {}, "Image": {}}})", Root);
    // The one hit is the label: the root's raycaster leaves out the graphics of a nested canvas
    // until that has a raycaster of its own.
    EXPECT_EQ(EventSystem::Current()->RaycastAll(Middle).size(), 1U);
    EXPECT_THAT(tip->AddComponent<GraphicRaycaster>()->Raycast(Middle), ElementsAre(tip->GetComponent<Graphic>()));
    EXPECT_EQ(EventSystem::Current()->RaycastAll(Middle).size(), 2U);
}

TEST_F(EventSystemTest, TellsWhetherAPointerIsOverTheUi) {
    InputFeed::MouseMove({5, 5});
    InputFeed::FingerDown(3, Middle);
    RunFrames();
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverUi());
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverUi(3));
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverUi(4));
}

TEST_F(EventSystemTest, AnyHandlerMayDestroyTheWholeUi) {
    for (const std::string fatal : {"down", "begin", "drag", "up", "end", "click"}) {
        React = [&](const std::string& event) {
            if (event == fatal) {
                Destroy(Root);
            }
        };
        // A click needs a finger that stays in place, while the drag events need one that moves
        // far enough.
        Drag(Middle, {fatal == "click" ? 0 : 100, 0}, true);
        EXPECT_FALSE(Root) << fatal;
        // Nothing may be told after the fatal event, since its receivers are gone.
        EXPECT_EQ(Taken().back(), fatal);
        Root = NewCanvas();
        AddPanel();
    }
}

TEST_F(EventSystemTest, DisablingEndsWhatHasBegunWithoutAClick) {
    InputFeed::FingerDown(0, Middle);
    RunFrames();
    // Disabling sends the "up" that the press is still owed. The finger lifted afterwards must not
    // bring a second one.
    EventSystem::Current()->SetEnabled(false);
    InputFeed::FingerUp(0);
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("down", "up"));
}

TEST_F(EventSystemTest, FailingHandlerIsReportedAndTheNextOneRuns) {
    const UnhandledErrors errors;
    React = [](const std::string& event) { throw Base::StateError(event); };
    int clicks = 0;
    // A second click handler on the node of the recorder, which throws first. It has to run all
    // the same.
    NodeAt(Panel, "Button")->AddComponent<Button>()->OnClick.Add([&] { ++clicks; });
    Tap(Middle);
    EXPECT_THAT(errors.Messages, ElementsAre("down", "up", "click"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Host
