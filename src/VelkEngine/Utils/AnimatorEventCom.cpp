/*
 * Keeps one callback list for all clips and one for each clip name, and runs both from
 * `eventCall`.
 */
#include "VelkEngine/Utils/AnimatorEventCom.h"

#include "Base/Describe.h"

namespace Tech::Velk::Orvan {

DESCRIBE_TYPE(AnimatorEventCom) {
    // Makes the method known under its name, which the animation events carry; renaming it would
    // cut them off.
    type.Method(MEMBER(eventCall));
}

void AnimatorEventCom::AddEventCallback(const Callback& callback) {
    if (!callbackList_.Contains(callback)) {
        callbackList_.Add(callback);
    }
}

void AnimatorEventCom::RemoveEventCallback(const Callback& callback) {
    callbackList_.Remove(callback);
}

void AnimatorEventCom::AddEventCallback(const std::string& animationName, const Callback& callback) {
    // The first callback for a clip creates its list, and the list stays when its last callback is
    // removed.
    if (Callbacks& callbacks = callbackDict_[animationName]; !callbacks.Contains(callback)) {
        callbacks.Add(callback);
    }
}

void AnimatorEventCom::RemoveEventCallback(const std::string& animationName, const Callback& callback) {
    // `find` rather than `[]`, so that removing from an unknown clip leaves no empty list behind.
    if (const auto found = callbackDict_.find(animationName); found != callbackDict_.end()) {
        found->second.Remove(callback);
    }
}

void AnimatorEventCom::eventCall(const Host::AnimationEvent& e) {
    // Copied first, so that what the other callbacks change in this list counts from the next event.
    const auto found = callbackDict_.find(e.ClipName);
    const Callbacks ofClip = found != callbackDict_.end() ? found->second : Callbacks();
    callbackList_(e);
    ofClip(e);
}

} // namespace Tech::Velk::Orvan
