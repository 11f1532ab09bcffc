#include "VelkEngine/Frames/FrameBus.h"

#include "Support/EngineTest.h"
#include "VelkEngine/Frames/OnFrameProxy.h"
#include "VelkEngine/Frames/PostFrameBus.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Frames {

struct Ticker : IOnFrame, IOnPostFrame {
    explicit Ticker(float delay = 0) : Delay(delay) {}
    ~Ticker() override { AtDeath(); }

    float OnFrame(float time) override {
        Times.push_back(time);
        AtCall();
        return Delay;
    }

    void OnPostFrame() override { OnFrame(0); }

    float Delay;
    std::vector<float> Times;
    std::function<void()> AtCall = [] {};
    std::function<void()> AtDeath = [] {};
};

namespace {

using namespace testing;
using Support::RunFrames;
using FrameBusTest = Support::EngineTest;

TEST_F(FrameBusTest, ResultIsTheDelayBeforeTheNextCall) {
    const auto timer = Base::New<Ticker>(0.2F);
    const auto once = Base::New<Ticker>(-1.0F);
    const auto never = Base::New<Ticker>(NAN);
    for (const auto& ticker : {timer, once, never}) {
        FrameBus::Add(ticker);
    }
    RunFrames(21);
    EXPECT_THAT(timer->Times, ElementsAre(0.02F, 0.2F, 0.2F));
    EXPECT_THAT(once->Times, SizeIs(1));
    EXPECT_THAT(never->Times, SizeIs(1));
    EXPECT_FALSE(FrameBus::Exist(once));
    EXPECT_TRUE(FrameBus::Exist(never));
}

TEST_F(FrameBusTest, LastRequestBeforeAPassCounts) {
    const auto ticker = Base::New<Ticker>(10.0F);
    FrameBus::Add(ticker);
    EXPECT_TRUE(FrameBus::Exist(ticker));
    FrameBus::Remove(ticker);
    RunFrames();
    EXPECT_THAT(ticker->Times, IsEmpty());

    for (int round = 1; round <= 2; ++round) {
        FrameBus::Remove(ticker);
        FrameBus::Add(ticker);
        FrameBus::Reset(ticker, 5);
        RunFrames(2);
        EXPECT_THAT(ticker->Times, SizeIs(round));
    }

    FrameBus::Reset(ticker, 0.1F);
    RunFrames(5);
    EXPECT_EQ(ticker->Times.back(), 0.1F);

    FrameBus::Remove(ticker);
    EXPECT_TRUE(FrameBus::Exist(ticker));
    RunFrames();
    EXPECT_FALSE(FrameBus::Exist(ticker));
}

TEST_F(FrameBusTest, RemovingSomeLeavesExactlyTheOthers) {
    std::vector<std::shared_ptr<Ticker>> tickers;
    for (int i = 0; i < 30; ++i) {
        FrameBus::Add(tickers.emplace_back(Base::New<Ticker>()));
    }
    for (std::size_t round = 0; round < 3; ++round) {
        RunFrames();
        for (std::size_t i = round; i < tickers.size(); i += 3) {
            FrameBus::Remove(tickers[i]);
        }
    }
    RunFrames();
    for (std::size_t i = 0; i < tickers.size(); ++i) {
        EXPECT_THAT(tickers[i]->Times, SizeIs(i % 3 + 1)) << i;
    }
}

TEST_F(FrameBusTest, ObjectThatAddsItselfInItsCallStartsOverUnlessItAlsoLeaves) {
    const auto restarting = Base::New<Ticker>(10.0F);
    const auto leaving = Base::New<Ticker>(-1.0F);
    for (const auto& ticker : {restarting, leaving}) {
        ticker->AtCall = [self = ticker.get()] { FrameBus::Add(Base::Shared(self)); };
        FrameBus::Add(ticker);
    }
    RunFrames(3);
    EXPECT_THAT(restarting->Times, SizeIs(3));
    EXPECT_THAT(leaving->Times, SizeIs(1));
    EXPECT_FALSE(FrameBus::Exist(leaving));
}

TEST_F(FrameBusTest, FailingItemIsLoggedOnceAndRemoved) {
    const auto other = Base::New<Ticker>();
    FrameBus::Add(Base::New<OnFrameProxy>([]() -> float { throw Base::Error("broken"); }, "Broken"));
    FrameBus::Add(Base::New<OnFrameProxy>("Empty"));
    FrameBus::Add(other);
    RunFrames(3);
    EXPECT_THAT(other->Times, SizeIs(3));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Execute OnFrame() Error : OnFrameProxy(Broken)"));
    EXPECT_THAT(FrameBus::CountByType(),
                ElementsAre(Pair("Tech.Velk.Orvan.Frames.OnFrameProxy", 1), Pair("Tech.Velk.Orvan.Frames.Ticker", 1)));
}

TEST_F(FrameBusTest, WeakItemLeavesQuietlyWithItsTarget) {
    auto ticker = Base::New<Ticker>();
    const Core::ObjectKey key = ticker;
    FrameBus::Add(ticker, true);
    RunFrames();
    EXPECT_THAT(ticker->Times, SizeIs(1));
    ticker.reset();
    RunFrames(2);
    EXPECT_FALSE(FrameBus::Exist(key));
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

TEST_F(FrameBusTest, DestructorOfARemovedItemMayUseTheBus) {
    const auto heir = Base::New<Ticker>();
    auto dying = Base::New<Ticker>(-1.0F);
    dying->AtDeath = [&, self = dying.get()] {
        FrameBus::Remove(self);
        FrameBus::Add(heir);
    };
    FrameBus::Add(std::exchange(dying, nullptr));
    RunFrames(3);
    EXPECT_THAT(heir->Times, SizeIs(1));
}

TEST_F(FrameBusTest, DevelopModeAccountsForRunTime) {
    const auto ticker = Base::New<Ticker>(0.2F);
    ticker->AtCall = [] { Base::Clock::Advance(std::chrono::microseconds(153)); };
    FrameBus::Add(ticker);
    RunFrames();
    EXPECT_EQ(FrameBus::OnFrameObjs().back().Detail(),
              "OnFrame(Tech.Velk.Orvan.Frames.Ticker,callTime=0.2000,passTime=0.0000,execTime=1530.0000)\n"
              "Tech.Velk.Orvan.Frames.Ticker");
}

TEST_F(FrameBusTest, PostFrameCallsAreCoalescedGuardedAndNotRepeated) {
    const auto failing = Base::New<Ticker>();
    failing->AtCall = [] { throw Base::Error("broken"); };
    const auto again = Base::New<Ticker>();
    again->AtCall = [self = again.get()] { PostFrameBus::Add(Base::Shared(self)); };
    for (const auto& ticker : {failing, again, failing, again}) {
        PostFrameBus::Add(ticker);
    }
    RunFrames(3);
    EXPECT_THAT(again->Times, SizeIs(3));
    EXPECT_THAT(Logs().Errors(),
                ElementsAre("Execute IOnPostFrame() error, class=Tech.Velk.Orvan.Frames.Ticker, message=broken"));
}

} // namespace
} // namespace Tech::Velk::Orvan::Frames
