#include "Host/Scene/Time.h"
#include "Probe.h"
#include "Support/UnhandledErrors.h"

#include <random>

namespace Host {
namespace {

using namespace std::chrono_literals;
using Support::RunFrames;
using testing::ElementsAre;
using Notifications = Support::HostTest;

TEST_F(Notifications, ComeInOrderOverAComponentsLife) {
    const auto a = NewProbe("a");
    NewProbe("b", a);
    EXPECT_THAT(TakeTold(), ElementsAre("a.Create", "a.Enable", "b.Create", "b.Enable"));

    RunFrames();
    EXPECT_THAT(TakeTold(), ElementsAre("a.Start", "b.Start", "a.Early", "b.Early", "a.Fixed", "b.Fixed", "a.Update",
                                        "b.Update", "a.Late", "b.Late"));

    a->SetActive(false);
    RunFrames();
    a->GetComponent<Probe>()->SetEnabled(false);
    a->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTold(),
                ElementsAre("a.Disable", "b.Disable", "b.Enable", "b.Early", "b.Fixed", "b.Update", "b.Late"));

    Player::SetPaused(true);
    Player::SetPaused(true);
    Player::Quit();
    EXPECT_THAT(TakeTold(),
                ElementsAre("a.Pause", "b.Pause", "a.Quit", "b.Quit", "b.Disable", "a.Destroy", "b.Destroy"));
}

TEST_F(Notifications, NeverReachAComponentThatWasNeverActive) {
    const auto node = NewNode("a");
    node->SetActive(false);
    node->AddComponent<Probe>();
    RunFrames();
    Player::Quit();
    EXPECT_THAT(told, ElementsAre());
}

TEST_F(Notifications, GoOnAfterAFailure) {
    const Support::UnhandledErrors errors;
    for (const std::string name : {"a.Create", "a.Update", "a.Destroy"}) {
        reactions[name] = [name] { throw Base::Error(name); };
    }
    const auto a = NewProbe("a");
    NewProbe("b");
    RunFrames();
    Destroy(a);

    EXPECT_THAT(errors.Messages, ElementsAre("a.Create", "a.Update", "a.Destroy"));
    EXPECT_THAT(told, testing::IsSupersetOf({"a.Enable", "b.Update", "a.Late"}));
    EXPECT_FALSE(a);
}

TEST_F(Notifications, SkipWhatWasDestroyedEarlierInThePass) {
    const auto a = NewProbe("a");
    const auto b = NewProbe("b");
    NewProbe("c");
    reactions["a.Update"] = [&] {
        TakeTold();
        Destroy(a);
        Destroy(b);
    };
    RunFrames();
    EXPECT_THAT(told, ElementsAre("a.Disable", "a.Destroy", "b.Disable", "b.Destroy", "c.Update", "c.Late"));
}

TEST_F(Notifications, LetADyingObjectUseItsHandlesAndRescueAChild) {
    const auto a = NewProbe("a");
    const auto b = NewProbe("b", a);
    reactions["a.Destroy"] = [&] { a->GetTransform()->Find("b")->SetParent(nullptr); };
    Destroy(a);

    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_THAT([&] { a->Name(); }, testing::ThrowsMessage<Base::StateError>(testing::HasSubstr("Host.Scenode")));
    EXPECT_THROW(Ref<Scenode>()->Name(), Base::StateError);
}

TEST_F(Notifications, CatchUpOnFixedStepsWithinABound) {
    NewProbe("a");
    const auto stepsAfter = [](Base::Duration time) {
        Base::Clock::Advance(time);
        Player::RunFrame();
        return std::ranges::count(TakeTold(), "a.Fixed");
    };
    EXPECT_EQ(stepsAfter(15ms), 0);
    EXPECT_EQ(stepsAfter(45ms), 3);
    EXPECT_EQ(stepsAfter(1h), 16);
    EXPECT_EQ(stepsAfter(20ms), 1);
    Time::SetScale(0);
    EXPECT_EQ(stepsAfter(1s), 0);
    EXPECT_DOUBLE_EQ(Time::Unscaled() - Time::Scaled(), 1);
}

/// Changes the scene at random from inside its notifications, and checks that its own come in a lawful order.
class Vandal : public Component {
public:
    static inline std::vector<Ref<Scenode>> Nodes;
    static inline int Budget = 0;
    static inline int Living = 0;

    static void Strike() {
        static std::minstd_rand random(7);
        std::erase(Nodes, nullptr);
        if (Budget-- <= 0) {
            return;
        }
        const auto pick = [&] { return Nodes[random() % Nodes.size()]; };
        const auto choice = Nodes.size() < 6 ? 0 : random() % 8;
        if (choice == 0) {
            Nodes.push_back(Scenode::New());
            Ref(Nodes.back())->AddComponent<Vandal>();
        } else if (choice == 1) {
            Destroy(pick());
        } else if (choice == 2) {
            pick()->SetActive(random() % 3 != 0);
        } else if (choice == 3) {
            pick()->AddComponent<Vandal>();
        } else if (choice == 4) {
            Destroy(pick()->GetComponent<Vandal>());
        } else if (const auto vandal = pick()->GetComponent<Vandal>(); vandal && choice == 5) {
            vandal->SetEnabled(!vandal->Enabled());
        } else {
            // Refused if it would make a cycle.
            (void)Base::Try([&] { pick()->GetTransform()->SetParent(choice == 6 ? pick()->GetTransform() : nullptr); });
        }
    }

private:
    enum State { New, Idle, Running, Ended };

    void move(State from, State to) {
        EXPECT_EQ(std::exchange(state_, to), from);
        Living += (from == New ? 1 : 0) - (to == Ended ? 1 : 0);
        Strike();
    }

    void OnCreate() override { move(New, Idle); }
    void OnEnable() override { move(Idle, Running); }
    void OnStart() override { move(Running, Running); }
    void OnDisable() override { move(Running, Idle); }
    void OnDestroy() override { move(Idle, Ended); }
    void OnUpdate() override {
        EXPECT_TRUE(IsActiveAndEnabled());
        move(Running, Running);
    }

    State state_ = New;
};

TEST_F(Notifications, StayLawfulWhateverTheyDoToTheScene) {
    for (int round = 0; round < 3000; ++round) {
        Vandal::Budget = 20;
        Vandal::Strike();
        RunFrames();
    }
    Vandal::Budget = 0;
    Player::Quit();
    EXPECT_EQ(Vandal::Living, 0);
}

} // namespace
} // namespace Host
