/*
 * Feeds mouse events to the input manager and checks who hears of each click and drag. An event is
 * taken up when frames run; the manager then finds the node under the pointer, looks for an owner
 * that takes the event and calls it. The receivers write down each call as text with the x
 * position alone. The manager's state is static, so the fixture sets the fallback and calls Init
 * before each test.
 */
#include "Zemlox/InputEvents/GameInputManager.h"

#include "Host/Input/Input.h"
#include "Support/EngineTest.h"
#include "Support/Ui.h"
#include "VelkEngine/Entity/ScenodeCom.h"
#include "Zemlox/Utils/GameUtils.h"

#include <gmock/gmock.h>

namespace Velk::Zemlox::InputEvents {
namespace {

using Host::InputFeed;
using Host::Vector2;
using Support::RunFrames;
using testing::ElementsAre;
using testing::IsEmpty;
using Node = Host::Ref<Host::Scenode>;

// The world origin as the camera shows it on screen, where the hero stands; Corner has nothing
// under it.
constexpr Vector2 Middle{270, 480};
constexpr Vector2 Corner{10, 10};

struct Receiver : IGameCom, IOnClickEntity, IOnDragEntity {
    void OnInit(const std::shared_ptr<GameEntity>&) override {}
    void OnDestroy() override {}
    void OnClick(Node target, Vector2 pos) override { Note("click " + (target ? target->Name() : "nothing"), pos); }
    void OnDragStart(Node target, Vector2 pos) override { Note("grab " + target->Name(), pos); }
    void OnDrag(Vector2 pos) override { Note("drag", pos); }
    void OnDragEnd(Vector2 pos) override { Note("drop", pos); }

    void Note(const std::string& event, Vector2 pos) {
        Events.push_back(Base::Format("{0} {1}", event, pos.x));
        // Throws after the event is noted, so a refused event still appears in the list.
        if (Throws) {
            throw Base::Error("refused");
        }
    }

    std::vector<std::string> Events;
    bool Throws = false;
};

/// A hero in the middle of the screen, whose collider is on a child that belongs to an entity of its own.
class WorldInput : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Canvas = Support::NewCanvas();
        Support::Build(R"({"Components": {"Transform": {"LocalPosition": [0, 0, -10]},
                                          "Camera": {"IsMain": true, "Orthographic": true}}})",
                       nullptr);
        const Node body =
            Support::Build(R"({"Children": [{"Name": "hat", "Components": {"BoxCollider": {}}}]})", nullptr);
        const auto hero = Base::New<GameEntity>("hero");
        hero->AddCom(Hero);
        hero->AddCom(Base::New<ScenodeCom>(body));
        // The hat's own entity has no receiver, so a hit on the collider has to go on to the hero.
        Base::New<GameEntity>("hat")->AddCom(Base::New<ScenodeCom>(Support::NodeAt(body, "hat")));
        GameInputManager::NothingOnClickTarget = Ground;
        GameInputManager::Init();
        RunFrames(2);
    }

    static void MoveTo(Vector2 pos) {
        InputFeed::MouseMove(pos);
        RunFrames();
    }

    static void SetPressed(bool isDown) {
        InputFeed::MouseButton(0, isDown);
        RunFrames(2);
    }

    /// Presses at the first point and lets go at the last.
    static void Stroke(std::initializer_list<Vector2> points) {
        for (const Vector2& point : points) {
            MoveTo(point);
            // Compares addresses and not positions, so only the first point presses, even if a
            // later one is equal to it.
            if (&point == points.begin()) {
                SetPressed(true);
            }
        }
        SetPressed(false);
    }

    Node Canvas;
    const std::shared_ptr<Receiver> Hero = Base::New<Receiver>();
    const std::shared_ptr<Receiver> Ground = Base::New<Receiver>();
};

TEST_F(WorldInput, ClickGoesToTheNearestOwnerThatTakesItOrElseToTheFallback) {
    EXPECT_EQ(Utils::GameUtils::GameToScreenPos({0, 0}), Middle);
    Stroke({Middle});
    Stroke({Corner});
    // The target is the node that was hit, hat, although the hero's receiver handles the click.
    EXPECT_THAT(Hero->Events, ElementsAre("click hat 270"));
    EXPECT_THAT(Ground->Events, ElementsAre("click nothing 10"));
}

TEST_F(WorldInput, DragBelongsToWhatWasUnderThePress) {
    // Crosses the hero with the button already down from empty ground. That must not grab it, so
    // the hero's first event comes from the second stroke.
    Stroke({Corner, Middle, {280, 480}});
    Stroke({Middle, {400, 480}, {450, 480}});
    // The grab reports where the press was, 270, and not the 400 where the pointer went next.
    EXPECT_EQ(Hero->Events.front(), "grab hat 270");
    EXPECT_THAT(Hero->Events, testing::Contains("drag 450"));
    EXPECT_EQ(Hero->Events.back(), "drop 450");
    EXPECT_FALSE(GameInputManager::DragTarget);
}

TEST_F(WorldInput, TouchThatBeginsOnTheUiIsNotForTheWorld) {
    // The image covers the middle of the screen, and the second stroke leaves it. Where the press
    // began decides, not where the pointer goes, and even the fallback hears nothing.
    Support::Build(R"({"Components": {"RectTransform": {"SizeDelta": [20, 20]}, "Image": {}}})", Canvas);
    Stroke({Middle});
    Stroke({Middle, {310, 480}, {315, 480}});
    EXPECT_THAT(Hero->Events, IsEmpty());
    EXPECT_THAT(Ground->Events, IsEmpty());
}

TEST_F(WorldInput, TurningItOffEndsTheDragAtOnceAndBlocksWhatFollows) {
    MoveTo(Middle);
    SetPressed(true);
    MoveTo({400, 480});
    MoveTo({450, 480});
    Hero->Events.clear();
    // No frame runs between this call and the check, so the drop has to come from within
    // SetActive, at the last known position.
    GameInputManager::SetActive(false);
    EXPECT_THAT(Hero->Events, ElementsAre("drop 450"));

    SetPressed(false);
    Stroke({Middle});
    EXPECT_THAT(Hero->Events, ElementsAre("drop 450"));
}

TEST_F(WorldInput, HandlerThatThrowsIsLogged) {
    Hero->Throws = true;
    Stroke({Middle});
    // The exception ends as a single log line that names position, node and receiver, and does not
    // break out of the frame.
    EXPECT_THAT(Logs().Errors(),
                ElementsAre(testing::MatchesRegex("Execute input event error, pos=.*270.*, target=hat, "
                                                  "targetCom=.*Receiver, error=refused")));
}

} // namespace
} // namespace Velk::Zemlox::InputEvents
