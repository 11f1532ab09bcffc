#include "Support/LogCapture.h"
#include "VelkLite/Msg/MsgBus.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Msg {
namespace {

using namespace testing;

struct Messages : Test {
    MsgListener Note(char mark) {
        return [this, mark](MsgData*) { Calls += mark; };
    }

    Support::LogCapture Logged;
    std::string Calls;
};

struct Counter {
    void Add(MsgData*) { ++Count; }
    int Count = 0;
};

/// Notes where each record was logged.
struct Locations : Logger::ILogAppender {
    void Record(Logger::VelkLogType, std::string_view, std::string_view location, const Base::Error*) override {
        Seen.emplace_back(location);
    }
    std::vector<std::string> Seen;
};

TEST_F(Messages, ListenersRunOnceInOrderPastAFailure) {
    const auto locations = Base::New<Locations>();
    Log::AddAppender(locations);
    const MsgListener a = Note('a');
    MsgBus::AddListener("m", a);
    MsgBus::AddListener("m", a);
    MsgBus::AddListener("m", [](MsgData*) { throw Base::Error("boom"); }, false, "x");
    MsgBus::AddListener("m", Note('b'));
    MsgBus::SendMsg("m", "k", 1, "k", 2);
    EXPECT_EQ(Calls, "ab");
    EXPECT_EQ(MsgBus::ListenerCount("m"), 3);
    EXPECT_THAT(Logged.Errors(), ElementsAre(EndsWith("info=x, msg=MsgData(m,k=2), error=boom")));
    EXPECT_THAT(locations->Seen, ElementsAre(AllOf(StartsWith("MsgHandlers.cpp:"), EndsWith(":Execute()"))));
}

TEST_F(Messages, ListenerRemovedDuringSendIsNotCalledAndOneAddedWaits) {
    const MsgListener removed = Note('r');
    const MsgListener added = Note('a');
    MsgBus::AddListener("m", [&](MsgData*) {
        MsgBus::RemoveListener("m", removed);
        MsgBus::AddListener("m", added);
    });
    MsgBus::AddListener("m", removed);
    MsgBus::SendMsg("m");
    EXPECT_EQ(Calls, "");
    MsgBus::SendMsg("m");
    EXPECT_EQ(Calls, "a");
}

TEST_F(Messages, EachNameReachesItsOwnListenersAmongFewOrMany) {
    MsgDispatcher dispatcher;
    for (const char mark : std::string_view("abcdefghijklmnopqrstuvwxyz")) {
        dispatcher.AddListener(std::string(1, mark) + "@Bus", Note(mark));
        dispatcher.SendMsg("c@Bus");
        dispatcher.SendMsg(std::string(1, mark));
    }
    dispatcher.SendMsg("z@Bus");
    EXPECT_EQ(Calls, std::string(24, 'c') + "z");
}

TEST_F(Messages, CancelStopsThisSendOnly) {
    MsgDispatcher dispatcher;
    dispatcher.AddListener("inner", [&](MsgData*) { dispatcher.CancelCurrentMsg(); });
    dispatcher.AddListener("m", [&](MsgData* msg) {
        if (msg && msg->HasData("nest")) {
            dispatcher.SendMsg("inner");
        } else if (msg) {
            msg->IsCanceled = true;
        }
    });
    dispatcher.AddListener("m", Note('a'));
    dispatcher.SendMsg(MsgData("m"));
    dispatcher.SendMsg("m", "nest", nullptr);
    EXPECT_EQ(Calls, "");
    dispatcher.SendMsg("m");
    EXPECT_EQ(Calls, "a");
}

TEST_F(Messages, ListenerMayDropItselfAndItsDispatcher) {
    auto dispatcher = Base::New<MsgDispatcher>();
    dispatcher->AddListener("m", [&](MsgData*) {
        std::exchange(dispatcher, nullptr)->ClearListener();
        Calls += 'a';
    });
    dispatcher->AddListener("m", Note('b'));
    dispatcher->SendMsg("m");
    EXPECT_EQ(Calls, "a");
}

TEST_F(Messages, ListenerMayClearTheDispatcherWhileTheSendWalksOlderSlots) {
    MsgDispatcher dispatcher;
    std::vector<MsgListener> early(16, nullptr);
    std::ranges::generate(early, [&] { return Note('e'); });
    dispatcher.AddListener("m", [&](MsgData*) {
        // Leaves 16 of 32 slots live, so the list moves to new ones and the send goes on over the old.
        for (const MsgListener& listener : early) {
            dispatcher.RemoveListener("m", listener);
        }
        dispatcher.ClearListener();
    });
    for (const MsgListener& listener : early) {
        dispatcher.AddListener("m", listener);
    }
    for (int n = 0; n < 14; ++n) {
        dispatcher.AddListener("m", Note('a'));
    }
    auto gone = std::make_shared<Counter>();
    dispatcher.AddListener("m", {gone, &Counter::Add}, true);
    gone = nullptr;

    dispatcher.SendMsg("m");
    EXPECT_EQ(Calls, std::string(14, 'a'));
    EXPECT_FALSE(dispatcher.HasListener("m"));
}

TEST_F(Messages, HandlerOfAnOverriddenWrapperIsCalledThroughItsOwnExecute) {
    struct Once : FixedMsgHandler {
        using FixedMsgHandler::FixedMsgHandler;
        bool Execute(MsgData* msg) override { return !FixedMsgHandler::Execute(msg); }
    };
    struct OnceDispatcher : MsgDispatcher {
        std::shared_ptr<IMsgHandler> HandlerWrapper(MsgListener listener, bool,
                                                    std::optional<std::string> info) override {
            return Base::New<Once>(std::move(listener), std::move(info));
        }
    };
    OnceDispatcher dispatcher;
    dispatcher.AddListener("m", Note('a'));
    dispatcher.SendMsg("m");
    dispatcher.SendMsg("m");
    EXPECT_EQ(Calls, "a");
    EXPECT_EQ(dispatcher.ListenerCount("m"), 0);
}

TEST_F(Messages, WeakListenerEndsWithItsTarget) {
    auto counter = std::make_shared<Counter>();
    MsgBus::AddListener("m", {counter, &Counter::Add}, true);
    MsgBus::AddListener("m", {counter, &Counter::Add}, true);
    MsgBus::AddListener("m", Note('a'), true);
    MsgBus::SendMsg("m");
    EXPECT_EQ(std::exchange(counter, nullptr)->Count, 1);
    MsgBus::SendMsg("m");
    EXPECT_EQ(Calls, "");
    EXPECT_FALSE(MsgBus::HasListener("m"));
}

TEST_F(Messages, DumpCountsEmptyNamesButDoesNotListThem) {
    MsgDispatcher dispatcher;
    dispatcher.AddListener("a", Note('a'), false, "x");
    dispatcher.AddListener("b", Note('b'));
    dispatcher.RemoveListener("b");
    EXPECT_THAT(dispatcher.Dump(), AllOf(StartsWith("[MsgDispatcher] (2)\n\t1> a : 1\n\t\t> "), EndsWith("\n\t\t\tx")));
}

TEST_F(Messages, GettersNeverConvert) {
    const MsgData msg("m", "real", 1.5F, "none", nullptr, "text", "hi");
    EXPECT_EQ(msg.GetString("text"), "hi");
    EXPECT_EQ(msg.GetInt("none"), 0);
    EXPECT_EQ(msg.GetInt("real"), 0);
    EXPECT_EQ(msg.GetInt("other"), 0);
    EXPECT_THAT(Logged.Errors(),
                ElementsAre("MsgData(m).real's type not int, real type : float", "MsgData(m).other not found"));
}

} // namespace
} // namespace Tech::Velk::Msg
