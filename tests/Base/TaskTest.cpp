#include "Base/Task.h"

#include "Support/UnhandledErrors.h"
#include "Support/Waiting.h"

#include <gmock/gmock.h>

#include <thread>

namespace Base {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

template <class T>
Task<T> relay(Task<T> task) {
    co_return co_await std::move(task);
}

Task<int> one() {
    co_return 1;
}

Task<> failAfter(Duration delay) {
    co_await Delay(delay);
    throw IOError("late");
}

struct Waiter : Object {
    Task<> Wait(Task<> task) { co_await task; }
};

TEST(Task, AwaitingAMillionFinishedTasksDoesNotGrowTheStack) {
    const Task<int> sum = []() -> Task<int> {
        int total = 0;
        for (int i = 0; i < 1'000'000; ++i) {
            total += co_await one();
        }
        co_return total;
    }();
    EXPECT_EQ(sum.Result(), 1'000'000);
}

TEST(Task, EveryWaiterGetsTheFirstResultAndASoleWaiterGetsItUncopied) {
    const TaskSource<std::vector<int>> shared;
    const auto first = relay(shared.GetTask());
    const auto second = relay(shared.GetTask());
    shared.SetResult({1, 2});
    shared.SetResult({3});
    EXPECT_THAT(first.Result(), ElementsAre(1, 2));
    EXPECT_THAT(second.Result(), ElementsAre(1, 2));

    const TaskSource<std::vector<int>> sole;
    const auto address = [](Task<std::vector<int>> task) -> Task<const void*> {
        co_return (co_await std::move(task)).data();
    }(relay(sole.GetTask()));
    std::vector<int> big(100);
    const void* const original = big.data();
    sole.SetResult(std::move(big));
    EXPECT_EQ(address.Result(), original);
}

TEST(Task, AFailureGoesToTheWaiterOrElseIsReported) {
    Support::UnhandledErrors unhandled;
    const auto awaited = TryAwait(failAfter(1s));
    failAfter(2s);

    Support::PassTime(999ms);
    EXPECT_FALSE(awaited.IsDone());
    Support::PassTime(1ms);
    EXPECT_EQ(awaited.Result()->TypeName(), "Base.IOError");
    EXPECT_THAT(unhandled.Messages, ElementsAre());
    Support::PassTime(1s);
    EXPECT_THAT(unhandled.Messages, ElementsAre("late"));
}

TEST(Task, AMethodHoldsItsObjectUntilItEndsOrItsSourceGoesAway) {
    for (const bool completes : {true, false}) {
        std::optional<TaskSource<>> source(std::in_place);
        auto waiter = New<Waiter>();
        const std::weak_ptr<Waiter> watched = waiter;
        const Task<> outer = relay(waiter->Wait(source->GetTask()));
        waiter.reset();
        EXPECT_FALSE(watched.expired());

        completes ? source->SetResult() : source.reset();
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(outer.IsDone(), completes);
    }
}

TEST(Task, WorkRunsOnAWorkerAndResumesOnTheMainThread) {
    const auto threads = []() -> Task<std::pair<bool, bool>> {
        const bool workedOnMain = co_await RunOnWorker(MainLoop::IsMainThread);
        co_return {workedOnMain, MainLoop::IsMainThread()};
    }();
    EXPECT_EQ(Support::Await(threads), std::pair(false, true));
    EXPECT_THROW(Support::Await(RunOnWorker([] { throw IOError("disk"); })), IOError);
}

TEST(Task, ASourceThatAWorkerCompletesGivesALiveTaskOrRefusesToGiveOne) {
    constexpr int count = 10'000;
    const std::vector<TaskSource<int>> sources(count);
    // The worker keeps pace, so that each source is completed while the main thread takes its task.
    std::atomic<int> taking = 0;
    std::thread worker([&] {
        for (int i = 0; i < count; ++i) {
            while (taking < i) {
            }
            sources[i].SetResult(i);
        }
    });
    std::vector<std::optional<Task<int>>> tasks(count);
    for (int i = 0; i < count; ++i) {
        taking = i;
        try {
            tasks[i] = sources[i].GetTask();
        } catch (const StateError&) {
        }
    }
    worker.join();
    for (int i = 0; i < count; ++i) {
        if (tasks[i]) {
            EXPECT_EQ(Support::Await(*tasks[i]), i);
        }
    }
}

TEST(MainLoop, GoesOnAfterAFailingJobAndRefusesToBeRunFromOne) {
    Support::UnhandledErrors unhandled;
    bool ran = false;
    MainLoop::Post(MainLoop::Poll);
    MainLoop::Post([&] { ran = true; });
    MainLoop::Poll();
    EXPECT_TRUE(ran);
    EXPECT_THAT(unhandled.Messages, ElementsAre(testing::HasSubstr("from inside")));
}

} // namespace
} // namespace Base
