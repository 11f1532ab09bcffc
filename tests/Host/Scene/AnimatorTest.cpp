#include "Host/Scene/Animator.h"

#include "Base/Describe.h"
#include "Host/Scene/Time.h"
#include "Probe.h"

namespace Host {
namespace {

struct Audience : Component {
    void Hear(const AnimationEvent& event) {
        Heard.push_back(Base::Format("{0} {1} {2}", Time::FrameCount(), event.ClipName, event.Parameter));
        if (event.Parameter == "switch") {
            GetScenode()->GetComponent<Animator>()->Play("walk");
        }
    }

    std::vector<std::string> Heard;
};

DESCRIBE_TYPE(Audience) {
    type.Method(MEMBER(Hear));
}

using Animators = Support::HostTest;

TEST_F(Animators, RaiseEventsOnTimeThroughLoopsAndChangesOfClip) {
    const auto node = NewNode("actor");
    const auto audience = node->AddComponent<Audience>();
    const auto animator = node->AddComponent<Animator>();
    animator->Clips = {
        {"jump", 1, false, {{0.5F, "Hear", "never", ""}, {0.04F, "Hear", "switch", ""}}},
        {"walk", 0.1F, true, {{0.1F, "Hear", "right", ""}, {0.04F, "Hear", "left", ""}, {0, "Unknown", "", ""}}},
    };
    animator->Play("jump");
    Support::RunFrames(10);

    EXPECT_THAT(audience->Heard, testing::ElementsAre("2 jump switch", "4 walk left", "7 walk right", "9 walk left"));
    EXPECT_THROW(animator->Play("fly"), Base::ArgumentError);
}

} // namespace
} // namespace Host
