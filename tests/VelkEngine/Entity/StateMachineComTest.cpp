#include "VelkEngine/Entity/StateMachineCom.h"

#include "Support/EngineTest.h"
#include "VelkEngine/Frames/FrameBus.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Entity::StateMachine {
namespace {

using Support::RunFrames;
using StatePtr = std::shared_ptr<IState>;

struct NotingState : IState {
    NotingState(std::string name, std::string* calls) : Name(std::move(name)), Calls(calls) {}

    void Start(const std::shared_ptr<GameEntity>& /*entity*/, const StatePtr& oldState) override {
        *Calls += Base::Format("{0}.Start({1}) ", Name, oldState);
    }

    StatePtr Beat() override {
        *Calls += Name + ".Beat ";
        return AtBeat();
    }

    void Stop(const StatePtr& newState) override {
        *Calls += Base::Format("{0}.Stop({1}) ", Name, newState);
        AtStop();
    }

    bool ChangeCheck(const Base::Type* stateType) override { return stateType == nullptr; }
    std::string ToString() const override { return Name; }

    std::string Name;
    std::string* Calls;
    std::function<StatePtr()> AtBeat = [] { return nullptr; };
    std::function<void()> AtStop = [] {};
};

struct NotingMachine : StateMachineCom {
    void OnChangeState(const StatePtr& oldState, const StatePtr& newState) override {
        Calls += Base::Format("{0}>{1} ", oldState, newState);
    }

    std::string Calls;
};

class StateMachineComTest : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        entity->AddCom(machine);
        ASSERT_TRUE(machine->ChangeState(a));
        ASSERT_EQ(CallsIn(0), "a.Start() >a ");
    }

    std::string CallsIn(int frames) {
        RunFrames(frames);
        return std::exchange(machine->Calls, {});
    }

    const std::shared_ptr<GameEntity> entity = Base::New<GameEntity>();
    const std::shared_ptr<NotingMachine> machine = Base::New<NotingMachine>();
    const std::shared_ptr<NotingState> a = Base::New<NotingState>("a", &machine->Calls);
    const std::shared_ptr<NotingState> b = Base::New<NotingState>("b", &machine->Calls);
};

TEST_F(StateMachineComTest, StateBeatsInTheNextFrameAndThenFiveTimesASecond) {
    EXPECT_EQ(CallsIn(1), "a.Beat ");
    EXPECT_EQ(CallsIn(9), "");
    a->AtBeat = [&] { return b; };
    EXPECT_EQ(CallsIn(1), "a.Beat a.Stop(b) b.Start(a) a>b ");
    b->AtBeat = [&] { return b; };
    EXPECT_EQ(CallsIn(1), "b.Beat b.Stop(b) b.Start(b) b>b ");
    b->AtBeat = [] { return Base::New<NullState>(); };
    EXPECT_EQ(CallsIn(12), "b.Beat b.Stop() b> ");
    EXPECT_TRUE(machine->IsState(nullptr));
    EXPECT_FALSE(Frames::FrameBus::Exist(machine));
}

TEST_F(StateMachineComTest, StateMayRefuseAnyChangeButAForcedOne) {
    EXPECT_FALSE(machine->ChangeState(b));
    machine->FroceChangeState(b);
    EXPECT_EQ(machine->CurrentState(), b);
    EXPECT_TRUE(machine->IsState(&Base::Type::Of<NotingState>()));
    EXPECT_FALSE(machine->IsState(&Base::Type::Of<IState>()));
    EXPECT_TRUE(machine->ChangeState(Base::New<NullState>()));
}

TEST_F(StateMachineComTest, DestroyingTheEntityInABeatStopsTheMachineForGood) {
    a->AtBeat = [&] {
        entity->Destroy();
        return b;
    };
    EXPECT_EQ(CallsIn(2), "a.Beat a.Stop() a> ");
    EXPECT_FALSE(machine->ChangeState(b));
    EXPECT_FALSE(Frames::FrameBus::Exist(machine));
}

TEST_F(StateMachineComTest, SuccessorIsNotStartedIfStopDestroysTheEntity) {
    a->AtStop = [&] { entity->Destroy(); };
    machine->FroceChangeState(b);
    EXPECT_EQ(CallsIn(2), "a.Stop(b) a.Stop() a> ");
    EXPECT_TRUE(machine->IsState(nullptr));
}

TEST_F(StateMachineComTest, FailedBeatRestsUntilTheNextChange) {
    a->AtBeat = []() -> StatePtr { throw Base::Error("broken"); };
    EXPECT_EQ(CallsIn(30), "a.Beat ");
    EXPECT_THAT(Logs().Errors(), testing::ElementsAre(testing::StartsWith("Execute OnFrame() Error : ")));
    machine->FroceChangeState(b);
    EXPECT_EQ(CallsIn(1), "a.Stop(b) b.Start(a) a>b b.Beat ");
}

} // namespace
} // namespace Tech::Velk::Orvan::Entity::StateMachine
