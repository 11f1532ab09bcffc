/*
 * Checks the values a tween hands to its setter and the order in which its callbacks run. Each
 * tween is bound to a node and moves on once a frame, so the tests start some, run a few frames
 * and compare what the callbacks recorded. A tween ends either completed or killed, and reports
 * just one of the two.
 */
#include "Host/Tween/Tween.h"

#include "Host/Scene/Scenode.h"
#include "Support/HostTest.h"
#include "Support/UnhandledErrors.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using Support::RunFrames;
using testing::ElementsAre;
using Tweens = Support::HostTest;

TEST_F(Tweens, FollowTheirEasingAndEndOnTheExactValue) {
    const std::pair<Ease, float> halfWay[] = {{Ease::Linear, 0.5F},
                                              {Ease::OutQuad, 0.75F},
                                              {Ease::OutCubic, 0.875F},
                                              {Ease::InBack, -0.0876975F},
                                              {Ease::OutBack, 1.0876975F}};
    for (const auto& [ease, part] : halfWay) {
        std::vector<float> values;
        std::string calls;
        // 0.08 s are four frames of 20 ms, so the second value is the one half way. With OutQuad
        // it is 10 - 9.9 * 0.75 = 2.575.
        const Tween tween =
            Tween::To(Scenode::New(), 10.0F, 0.1F, 0.08F, [&](float value) { values.push_back(value); });
        tween.SetEase(ease).OnStep([&] { calls += "s"; }).OnComplete([&] { calls += "c"; }).OnKill([&] {
            calls += "k";
        });
        RunFrames(6);
        tween.Kill();

        // Two frames and a Kill follow the completion, and none of them may add a call.
        ASSERT_EQ(calls, "ssssc");
        EXPECT_NEAR(values[1], 10 - 9.9F * part, 1e-4);
        EXPECT_EQ(values.back(), 0.1F);
    }
}

TEST_F(Tweens, StopWithoutCompletionWhenKilledOrphanedOrFailing) {
    const Support::UnhandledErrors errors;
    std::vector<std::string> calls;
    const auto start = [&](const std::string& name, const Ref<Scenode>& target) {
        // The name is captured by value because the callbacks outlive this call. With a duration
        // of 0 a tween would complete in its first frame, so a missing "completed" shows that it
        // was stopped.
        return Tween::To(target, 0.0F, 1.0F, 0, [&calls, name](float) { calls.push_back(name); })
            .OnComplete([&calls, name] { calls.push_back(name + " completed"); })
            .OnKill([&calls, name] { calls.push_back(name + " killed"); });
    };
    const auto doomed = Scenode::New();
    start("orphan", doomed);
    Destroy(doomed);
    const Tween quitter = start("quitter", Scenode::New());
    quitter.OnStep([quitter] { quitter.Kill(); });
    start("failure", Scenode::New()).OnStep([] { throw Base::Error("broken"); });
    RunFrames(2);

    EXPECT_THAT(calls, ElementsAre("orphan killed", "quitter", "quitter killed", "failure", "failure killed"));
    EXPECT_THAT(errors.Messages, ElementsAre("broken"));
    EXPECT_FALSE(quitter.IsActive());
}

TEST_F(Tweens, StartedByACallbackWaitForTheNextFrame) {
    int steps = 0;
    std::function<void()> again = [&] {
        // If a tween started by a callback ran in the same frame, this chain of zero-length tweens
        // would not come to an end.
        Tween::To(Scenode::New(), 0.0F, 1.0F, 0, [&](float) { ++steps; }).OnComplete(again);
    };
    again();
    RunFrames(3);
    EXPECT_EQ(steps, 3);
}

} // namespace
} // namespace Host
