/*
 * Tests how work passes between threads, coroutines and the frame loop. Queued callbacks, progress
 * reports and action sets advance while frames run, hence the RunFrames calls between an act and
 * its check. Completing an operation on the main thread, by contrast, resumes its waiters at once.
 * Errors thrown by queued callbacks or starting steps end up in the log and do not reach the
 * caller.
 */
#include "Support/EngineTest.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Threads/AsyncActionSet.h"
#include "VelkEngine/Threads/MainThreadCallback.h"
#include "VelkEngine/Threads/MultiTaskCompletionSource.h"
#include "VelkEngine/Utils/OrvanExtension.h"

#include <gmock/gmock.h>

#include <thread>

namespace Tech::Velk::Orvan::Threads {
namespace {

using namespace Support;
using namespace testing;
using Core::VelkEngine;
using MainThreadCallbackTest = HostTest;
using AsyncTest = EngineTest;

TEST_F(MainThreadCallbackTest, TasksOfEachThreadRunInOrderOnTheMainThreadWhileTheEngineStartsAndQuits) {
    constexpr int TaskCount = 500;
    std::array<int, 4> done{};
    std::vector<std::jthread> threads;
    for (int& count : done) {
        threads.emplace_back([&count] {
            for (int i = 0; i < TaskCount; ++i) {
                MainThreadCallback::Add([&count, i] {
                    EXPECT_TRUE(Base::MainLoop::IsMainThread());
                    // The task numbered i has to be the i-th of its thread to run. A plain int is
                    // enough, since the tasks that touch it run on the main thread only.
                    EXPECT_EQ(count++, i);
                });
            }
        });
    }
    VelkEngine::Start();
    RunFrames(5);
    // Destroying the jthreads joins them, so every task is in the queue before the last frames
    // run.
    threads.clear();
    RunFrames();
    EXPECT_THAT(done, Each(TaskCount));

    // This may be queued before, during or after Quit. No frame follows, so the action has to be
    // dropped without running.
    const std::jthread late([] { MainThreadCallback::Add([] { FAIL(); }); });
    Host::Player::Quit();
}

TEST_F(AsyncTest, DrainGoesOnAfterAFailureAndTakesInWhatTasksAdd) {
    bool hasRun = false;
    MainThreadCallback::Add([] { throw Base::Error("broken"); });
    // A null action is passed over without an error; the log below holds just the one from the
    // throwing action.
    MainThreadCallback::Add(nullptr);
    MainThreadCallback::Add([&] { MainThreadCallback::Add([&] { hasRun = true; }); });
    RunFrames();
    EXPECT_TRUE(hasRun);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Main thread callback error : broken"));
}

// Task() is asked for anew at each co_await, so the second wait belongs to the next completion.
// The source is held by plain pointer and has to outlive the coroutine.
Base::Task<int> sumOfTwo(MultiTaskCompletionSource<int>* source) {
    const int first = co_await source->Task();
    co_return first + co_await source->Task();
}

TEST_F(AsyncTest, EachCompletionReachesThoseWhoWaitedForIt) {
    MultiTaskCompletionSource<int> source;
    const auto sum = sumOfTwo(&source);
    const auto first = source.Task();
    source.SetResult(1);
    EXPECT_EQ(first.Result(), 1);
    EXPECT_FALSE(sum.IsDone());

    // The second value comes from another thread, and 1 + 10 makes 11.
    std::jthread([&] { source.SetResult(10); }).join();
    EXPECT_EQ(Await(sum), 11);

    const auto failed = source.Task();
    source.SetException(std::make_exception_ptr(Base::IOError("lost")));
    // Taken after the failure, this task belongs to the next round and sees the cancellation, not
    // the IOError.
    const auto canceled = source.Task();
    source.SetCanceled();
    EXPECT_THROW(failed.Result(), Base::IOError);
    EXPECT_THROW(canceled.Result(), Base::CanceledError);
}

// Makes Complete callable from the tests, which thereby decide when the operation ends.
struct Download : Host::AsyncOperation {
    using AsyncOperation::Complete;
};

// Taken by value, so that the coroutine itself keeps the operation alive while it waits.
Base::Task<> waitFor(std::shared_ptr<Download> download) {
    co_await download;
}

TEST_F(AsyncTest, OperationsCanBeAwaited) {
    const auto download = Base::New<Download>();
    const auto waiting = waitFor(download);
    std::string calls;
    const auto awaiter = OrvanExtension::GetAwaiter(download);
    // An awaiter holds one continuation, and the later call replaces the earlier.
    awaiter->OnCompleted([&] { calls += "replaced"; });
    awaiter->OnCompleted([&] { calls += "called"; });
    EXPECT_FALSE(waiting.IsDone());

    download->Complete();

    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(calls, "called");
    EXPECT_TRUE(waitFor(download).IsDone());
    EXPECT_FALSE(OrvanExtension::GetAwaiter(nullptr));
    // The error is thrown inside the coroutine and reaches the caller through Result.
    EXPECT_THROW(waitFor(nullptr).Result(), Base::ArgumentError);
}

TEST_F(AsyncTest, QuitFreesACoroutineThatStillWaits) {
    auto download = Base::New<Download>();
    const std::weak_ptr<Download> watch = download;
    // The pointer is moved in and the returned task dropped, so the waiting coroutine is the only
    // owner left. Once Quit frees it, the weak pointer expires.
    waitFor(std::move(download));
    EXPECT_FALSE(watch.expired());
    Host::Player::Quit();
    EXPECT_TRUE(watch.expired());
}

TEST_F(AsyncTest, ProgressIsReportedAtTheStartAndBeforeTheCallback) {
    const auto download = Base::New<Download>();
    std::string calls;
    VelkEngine::StartAsyncOperation(
        download, [&](const auto& done) { calls += done == download ? "done" : "other"; },
        [&](float progress) { calls += Base::Format("{0} ", progress); });
    RunFrames(3);
    download->Complete();
    RunFrames(3);
    // Three frames at progress 0 give one report, so an unchanged figure is not repeated.
    EXPECT_EQ(calls, "0 1 done");
}

// A step whose Start fails is still waited for until IsEnd says that it has ended.
struct FailingStep : IAsyncAction {
    void Start() override { throw Base::Error("broken"); }
    bool IsEnd() override { return HasEnded; }

    bool HasEnded = false;
};

TEST_F(AsyncTest, ActionSetCallsBackOnceWhenEveryStepHasEnded) {
    int calls = 0;
    // With no steps to wait for, the callback comes within Start, before any frame.
    Base::New<AsyncActionSet>()->Start([&] { ++calls; });
    EXPECT_EQ(calls, 1);

    const auto set = Base::New<AsyncActionSet>();
    const std::array steps{Base::New<FailingStep>(), Base::New<FailingStep>()};
    set->Add(steps[0]);
    set->Add(steps[1]);
    set->Start([&] { ++calls; });
    // A second Start is logged and its callback dropped.
    set->Start([] { FAIL(); });
    for (const auto& step : steps) {
        EXPECT_EQ(calls, 1);
        step->HasEnded = true;
        RunFrames(2);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Start async action error : broken", "Start async action error : broken",
                                             "AsyncActionSet already started : " + Base::ToText(set->GetIdentity())));
}

} // namespace
} // namespace Tech::Velk::Orvan::Threads
