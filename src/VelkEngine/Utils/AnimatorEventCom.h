#pragma once

#include "Base/Event.h"
#include "Host/Scene/Animator.h"

#include <map>

namespace Tech::Velk::Orvan {

/// Hands the animation events that name the method "eventCall" to callbacks. A callback is registered once, however
/// often it is added; changes made during an event count from the next.
class AnimatorEventCom : public Host::Component {
public:
    using Callback = Base::Delegate<void(const Host::AnimationEvent&)>;

    /// For the events of every clip.
    void AddEventCallback(const Callback& callback);
    void RemoveEventCallback(const Callback& callback);

    /// For the events of one clip; called after those for every clip.
    void AddEventCallback(const std::string& animationName, const Callback& callback);
    void RemoveEventCallback(const std::string& animationName, const Callback& callback);

    /// A callback's failure ends the event and reaches the caller.
    void eventCall(const Host::AnimationEvent& e);

private:
    using Callbacks = Base::Event<const Host::AnimationEvent&>;

    Callbacks callbackList_;
    std::map<std::string, Callbacks> callbackDict_;
};

} // namespace Tech::Velk::Orvan
