#include "Base/Delegate.h"

#include "Base/Event.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using Action = Delegate<void(int)>;

struct Counter {
    [[gnu::noinline]] void Add(int amount) { Total += amount; }
    void Subtract(int amount) { Total -= amount; }
    int Total = 0;
};

void ignore(int) {}

TEST(Delegate, IsEqualForTheSameFunctionOnTheSameTarget) {
    const auto a = std::make_shared<Counter>();
    const auto b = std::make_shared<Counter>();
    EXPECT_EQ(Action(a, &Counter::Add), Action(a, &Counter::Add));
    EXPECT_NE(Action(a, &Counter::Add), Action(b, &Counter::Add));
    EXPECT_NE(Action(a, &Counter::Add), Action(a, &Counter::Subtract));
    EXPECT_EQ(Action(ignore), Action(&ignore));

    const auto make = [&] { return Action([a](int amount) { a->Add(amount); }); };
    const Action lambda = make();
    EXPECT_EQ(lambda, Action(lambda));
    EXPECT_NE(lambda, make());
    EXPECT_FALSE(Action(std::function<void(int)>()));
    EXPECT_EQ(Action(a, &Counter::Add).ToString(), "Base.Counter.Add");
}

TEST(Delegate, TheWeakFormLastsAsLongAsItsTarget) {
    auto counter = std::make_shared<Counter>();
    const WeakDelegate<void(int)> weak(Action(counter, &Counter::Add));
    weak.Lock()(2);
    EXPECT_EQ(counter->Total, 2);
    counter.reset();
    EXPECT_FALSE(weak.Lock());
    EXPECT_FALSE(WeakDelegate<void(int)>(ignore).Lock());
}

TEST(Event, ACallSurvivesACallbackThatDestroysTheEvent) {
    const auto counter = std::make_shared<Counter>();
    auto event = std::make_unique<Event<int>>();
    event->Add({counter, &Counter::Subtract});
    event->Add([&](int) { event.reset(); });
    event->Add({counter, &Counter::Add});
    event->Remove({counter, &Counter::Subtract});
    (*event)(3);
    EXPECT_EQ(counter->Total, 3);
}

} // namespace
} // namespace Base
