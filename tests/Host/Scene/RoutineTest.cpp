/*
 * Checks in which frames a component steps its routines, and when it lets go of them. Waiter is a
 * scripted routine that records the frame of each step, so a test starts it on a fresh owner, runs
 * frames and compares the recorded numbers. A use count of 1 at the end shows that the host has
 * dropped its share.
 */
#include "Host/Scene/Time.h"
#include "Probe.h"
#include "Support/UnhandledErrors.h"

namespace Host {
namespace {

using Support::RunFrames;
using testing::ElementsAre;

/// Asks for the given waits in turn, and notes the frame of each step.
struct Waiter : IRoutine {
    explicit Waiter(std::vector<Wait::Any> waits) : Waits(std::move(waits)) {}

    Wait::Any Step() override {
        // Noted before DuringStep runs, so a step that throws still counts. The size then picks
        // the wait: the first step returns Waits[0], and the step after the last wait returns
        // Done.
        Frames.push_back(Time::FrameCount());
        DuringStep();
        return Frames.size() <= Waits.size() ? Waits[Frames.size() - 1] : Wait::Done{};
    }

    std::vector<Wait::Any> Waits;
    std::vector<std::int64_t> Frames;
    std::function<void()> DuringStep = [] {};
};

struct Routines : Support::HostTest {
    static std::shared_ptr<Waiter> EveryFrame() {
        return Base::New<Waiter>(std::vector<Wait::Any>(9, Wait::NextFrame{}));
    }
    static Ref<Component> NewOwner() { return NewNode("owner")->AddComponent<Component>(); }
};

TEST_F(Routines, StepAtOnceAndThenAfterEachWait) {
    struct Operation : AsyncOperation {
        using AsyncOperation::Complete;
    };
    const auto operation = Base::New<Operation>();
    const auto waiter =
        Base::New<Waiter>(std::vector<Wait::Any>{Wait::NextFrame{}, Wait::Seconds{0.2F}, Wait::For{operation}});
    Time::SetScale(2);
    NewOwner()->StartRoutine(waiter);
    RunFrames(10);
    operation->Complete();
    RunFrames(5);

    // A frame lasts 20 ms, or 40 ms of game time at scale 2, so the 0.2 s asked for in frame 1 end
    // in frame 6. The operation completes after frame 10 and is noticed in frame 11.
    EXPECT_THAT(waiter->Frames, ElementsAre(0, 1, 6, 11));
    EXPECT_EQ(waiter.use_count(), 1);
}

TEST_F(Routines, RestWhileInactiveAndEndWithTheirComponent) {
    const auto owner = NewOwner();
    const auto waiter = EveryFrame();
    owner->StartRoutine(waiter);
    owner->GetScenode()->SetActive(false);
    RunFrames(2);
    owner->GetScenode()->SetActive(true);
    RunFrames();
    Destroy(owner);
    RunFrames();

    EXPECT_THAT(waiter->Frames, ElementsAre(0, 3));
    EXPECT_EQ(waiter.use_count(), 1);
}

TEST_F(Routines, MayFailStopThemselvesAndStartOthersInAStep) {
    const Support::UnhandledErrors errors;
    const auto owner = NewOwner();
    const auto failing = EveryFrame();
    const auto stopping = EveryFrame();
    const auto started = EveryFrame();
    owner->StartRoutine(failing);
    const RoutineHandle handle = owner->StartRoutine(stopping);
    // Set after the start, because StartRoutine runs the first step itself, before it has returned
    // the handle that the other callback needs.
    failing->DuringStep = [] { throw Base::Error("broken"); };
    stopping->DuringStep = [&] {
        owner->StopRoutine(handle);
        owner->StartRoutine(started);
    };
    RunFrames(2);

    EXPECT_THAT(errors.Messages, ElementsAre("broken"));
    EXPECT_THAT(stopping->Frames, ElementsAre(0, 1));
    EXPECT_THAT(started->Frames, ElementsAre(1, 2));
}

TEST_F(Routines, ConstructorCannotStartOneAndItsHandlesDieWithIt) {
    // Static, since a member function of a local class cannot use the automatic variables around
    // it.
    static Ref<Component> escaped;
    struct Hasty : Component {
        Hasty() {
            escaped = this;
            StartRoutine(EveryFrame());
        }
    };
    EXPECT_THROW(NewNode("owner")->AddComponent<Hasty>(), Base::StateError);

    ASSERT_FALSE(escaped);
    EXPECT_THROW(escaped->Name(), Base::StateError);
    RunFrames();
}

} // namespace
} // namespace Host
