/*
 * Drives the static writer queue through a fixture whose tasks note their names in one vector, so
 * that vector shows the order in which they ran. A blocking task or a pause holds the writer back
 * while a test fills the queue. The queue and its pause are static and outlive a test, so a test
 * drains them with a wait or a shutdown before it ends.
 */
#include "VelkLite/Persist/DataPersistManager.h"

#include "Base/MainLoop.h"
#include "Support/LogCapture.h"
#include "Support/Waiting.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

namespace Tech::Velk::Persist {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ActionTask : public IPersistTask {
public:
    ActionTask(std::string id, std::function<void()> action) : id_(std::move(id)), action_(std::move(action)) {}

    std::string Id() const override { return id_; }
    void Execute() override { action_(); }

private:
    std::string id_;
    std::function<void()> action_;
};

class Writer : public testing::Test {
protected:
    /// The task's id is the first letter of `name`.
    void Append(const std::string& name) {
        DataPersistManager::Append(Base::New<ActionTask>(name.substr(0, 1), [this, name] { ran_.push_back(name); }));
    }

    // The writer blocks in this task, so what is appended next stays queued together. Count the
    // latch down before waiting, or the wait cannot end.
    void KeepBusyUntilReleased() {
        DataPersistManager::Append(Base::New<ActionTask>("busy", [this] { release_.wait(); }));
    }

    static void Wait() { Support::WaitUntil(DataPersistManager::IsCompleted); }

    Support::LogCapture logs_;
    std::latch release_{1};
    std::vector<std::string> ran_; ///< Without a lock: the thread sanitizer then checks the writer's own.
};

TEST_F(Writer, OnlyNeighboursWithOneIdCollapseAndAFailureStopsNothing) {
    KeepBusyUntilReleased();
    // Null is dropped without an error: the log below holds just the failure of the next task.
    DataPersistManager::Append(nullptr);
    DataPersistManager::Append(Base::New<ActionTask>("bad", [] { throw Base::IOError("no room"); }));
    // A1, A2 and A3 are neighbours under id A, so just A3 runs. B1 parts A4 from them, so A4 runs
    // too.
    for (const char* name : {"A1", "A2", "A3", "B1", "A4"}) {
        Append(name);
    }
    EXPECT_FALSE(DataPersistManager::IsCompleted());
    release_.count_down();
    Wait();
    EXPECT_THAT(ran_, ElementsAre("A3", "B1", "A4"));
    EXPECT_THAT(logs_.Errors(), ElementsAre("Save data error, name=bad, message=no room"));
}

TEST_F(Writer, APauseHoldsTasksUntilRestartOrAnAppendAfterItsEnd) {
    DataPersistManager::Restart();
    DataPersistManager::Pause(INT64_MAX);
    Append("A");
    EXPECT_FALSE(DataPersistManager::Runing());
    DataPersistManager::Restart();
    Wait();
    EXPECT_THAT(logs_.Messages(Support::LogCapture::Level::Info),
                ElementsAre("DataPersistManager into pause state", "DataPersistManager exit from pause state"));

    DataPersistManager::Pause();
    // At exactly 10 s the default pause still holds B back. One millisecond later it is over, so
    // appending C gets both written, B first.
    Base::Clock::Advance(10s);
    Append("B");
    EXPECT_FALSE(DataPersistManager::Runing());
    Base::Clock::Advance(1ms);
    Append("C");
    Wait();
    EXPECT_THAT(ran_, ElementsAre("A", "B", "C"));
    EXPECT_EQ(DataPersistManager::PauseTime(), 0);
}

TEST_F(Writer, APauseDoesNotStopARunningWriter) {
    KeepBusyUntilReleased();
    DataPersistManager::Pause();
    Append("A");
    release_.count_down();
    Wait();
    EXPECT_THAT(ran_, ElementsAre("A"));
}

TEST_F(Writer, ShutdownWritesWhatAPauseHoldsAndWhatLaterHooksAppend) {
    Base::MainLoop::AtShutdown([this] { Append("B"); });
    DataPersistManager::Pause();
    Append("A");
    // No wait follows, so the shutdown itself has to finish both tasks.
    Base::MainLoop::Shutdown();
    EXPECT_THAT(ran_, ElementsAre("A", "B"));
    EXPECT_TRUE(DataPersistManager::IsCompleted());
}

TEST_F(Writer, NoTaskIsLostWhileWritersComeAndGo) {
    constexpr int tasksEach = 60;
    std::array<int, 3> done{};
    {
        std::vector<std::jthread> threads;
        for (std::size_t thread = 0; thread < done.size(); ++thread) {
            threads.emplace_back([&done, thread] {
                for (int i = 0; i < tasksEach; ++i) {
                    // Each waits for its task, so the next one arrives just as the writer is about to end.
                    const auto ran = std::make_shared<std::latch>(1);
                    // The task shares ownership of the latch, since the waiting thread may wake
                    // and leave this round while count_down is still returning. With one pending
                    // task per id nothing collapses, so each slot reaches 60.
                    DataPersistManager::Append(Base::New<ActionTask>(Base::ToText(thread), [&done, thread, ran] {
                        ++done[thread];
                        ran->count_down();
                    }));
                    ran->wait();
                }
            });
        }
    }
    Wait();
    EXPECT_THAT(done, testing::Each(tasksEach));
}

} // namespace
} // namespace Tech::Velk::Persist
