#pragma once

#include "Host/Scene/Component.h"

namespace Host {

struct AnimationEvent {
    /// When in the clip it is raised, in seconds.
    float Time = 0;
    /// The described method that is called, with the event, on each component of the animator's scene object.
    std::string Method;
    std::string Parameter;
    /// The clip that raised it; filled in by the animator.
    std::string ClipName;
};

struct AnimationClip {
    std::string Name;
    float Length = 0;
    bool Loop = false;
    std::vector<AnimationEvent> Events;
};

/// Plays clips, which here are timelines of events, in scaled game time.
class Animator : public Component {
public:
    std::vector<AnimationClip> Clips;

    /// Starts a clip from its beginning. Throws `Base::ArgumentError` for an unknown name.
    void Play(std::string_view clipName);

private:
    void OnUpdate() override;
    void raise(const AnimationEvent& event);

    /// A copy, since an event's handler may change `Clips`. Its events are in the order of their times.
    std::shared_ptr<const AnimationClip> playing_;
    double position_ = 0;
    std::size_t nextEvent_ = 0;
};

} // namespace Host
