/*
 * Checks how EventSource calls its handlers, above all when a handler fails, changes the list,
 * sends again or destroys the source. Handlers append a name and the value they received to one
 * string, so its text gives both the calls and their order.
 */
#include "VelkEngine/Core/EventSource.h"

#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Core {
namespace {

using testing::ElementsAre;

class EventSourceTest : public testing::Test {
protected:
    using Handler = EventSource<int>::Handler;

    Handler Note(std::string name) {
        return [this, name](int value) { calls += name + std::to_string(value); };
    }

    EventSource<int> source;
    std::string calls;
};

TEST_F(EventSourceTest, EachHandlerRunsOnceWhateverFailsBeforeIt) {
    const Support::LogCapture log;
    const Handler a = Note("a");
    source.AddListener([](int) { throw Base::Error("broken"); });
    source.AddListener(a);
    source.AddListener(nullptr);
    // The same handler added twice is kept once, and the null before it is ignored, so one Send
    // gives a single "a1". After the removal the thrower is still there, which accounts for the
    // second error.
    source.AddListener(a);
    source.Send(1);
    source.RemoveListener(a);
    source.Send(2);
    EXPECT_EQ(calls, "a1");
    EXPECT_THAT(log.Errors(), ElementsAre("Send Event Error", "Send Event Error"));
}

TEST_F(EventSourceTest, ChangesWaitForTheOutermostSend) {
    const Handler removed = Note("r");
    source.AddListener([&](int value) {
        if (value == 1) {
            source.RemoveListener(removed);
            source.AddListener(Note("a"));
            // The nested Send still uses the old list: "r" hears 2, then 1 from the outer Send.
            // The removal and the addition take effect after that, so 3 reaches "a" alone.
            source.Send(2);
        }
    });
    source.AddListener(removed);
    source.Send(1);
    source.Send(3);
    EXPECT_EQ(calls, "r2r1a3");
}

TEST_F(EventSourceTest, ClearDuringASendAlsoDropsLaterAdds) {
    source.AddListener([&](int) {
        source.Clear();
        // Added after the Clear, yet dropped with the rest. "a" still hears the value being sent.
        source.AddListener(Note("late"));
    });
    source.AddListener(Note("a"));
    source.Send(1);
    EXPECT_EQ(calls, "a1");
    EXPECT_FALSE(source.Active());
}

TEST(EventSources, TakeNoneToFourArguments) {
    std::string calls;
    EventSource<> none;
    EventSource<int, std::string, float, bool> four;
    none.AddListener([&] { calls += "none "; });
    four.AddListener(
        [&](int i, const std::string& s, float f, bool b) { calls += Base::Format("{0}{1}{2}{3}", i, s, f, b); });
    none.Send();
    four.Send(1, "a", 0.5F, true);
    EXPECT_EQ(calls, "none 1a0.5True");
    EXPECT_TRUE(none.Active());
    none.Clear();
    EXPECT_FALSE(none.Active());
}

TEST_F(EventSourceTest, HandlerMayDestroyTheSource) {
    auto owned = std::make_unique<EventSource<int>>();
    // The source dies in the middle of its own Send, and the handlers after this one must still
    // run.
    owned->AddListener([&](int) { owned.reset(); });
    owned->AddListener(Note("a"));
    owned->Send(1);
    EXPECT_EQ(calls, "a1");
}

} // namespace
} // namespace Tech::Velk::Orvan::Core
