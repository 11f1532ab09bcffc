/*
 * Runs a clip as a timeline and calls methods by name when their moments come. `Play` takes a
 * sorted copy of the clip and rewinds; each `OnUpdate` then advances the position and hands due
 * events to `raise`. Handlers run in the middle of that loop and may change the animator, so its
 * state is brought up to date before each call.
 */
#include "Host/Scene/Animator.h"

#include "Base/Describe.h"
#include "Host/Scene/Scenode.h"
#include "Host/Scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Host {

// `ClipName` is left out, since `Play` fills it in on its own copy.
DESCRIBE_TYPE(AnimationEvent) {
    type.Field(MEMBER(Time)).Field(MEMBER(Method)).Field(MEMBER(Parameter));
}

DESCRIBE_TYPE(AnimationClip) {
    type.Field(MEMBER(Name)).Field(MEMBER(Length)).Field(MEMBER(Loop)).Field(MEMBER(Events));
}

DESCRIBE_TYPE(Animator) {
    type.Field(MEMBER(Clips));
}

void Animator::Play(std::string_view clipName) {
    const auto found = std::ranges::find(Clips, clipName, &AnimationClip::Name);
    if (found == Clips.end()) {
        throw Base::ArgumentError(Base::Format("{0} has no clip \"{1}\"", Name(), clipName));
    }
    const auto clip = std::make_shared<AnimationClip>(*found);
    clip->Events.clear();
    for (AnimationEvent event : found->Events) {
        event.ClipName = clip->Name;
        // `upper_bound` inserts behind equal times, so events of the same moment keep their listed
        // order.
        clip->Events.insert(std::ranges::upper_bound(clip->Events, event.Time, {}, &AnimationEvent::Time), event);
    }
    playing_ = clip;
    position_ = 0;
    nextEvent_ = 0;
}

void Animator::OnUpdate() {
    // This share keeps the clip and its events alive when a handler replaces `playing_`. Playing
    // the same clip again makes a new copy, so the loop below notices that too.
    const auto clip = playing_;
    if (!clip) {
        return;
    }
    position_ += Time::Delta();
    const auto hasReached = [&](float moment) { return position_ + Time::Tolerance >= moment; };

    // A handler may play another clip, or switch the animator off.
    while (playing_ == clip && IsActiveAndEnabled()) {
        // An event timed after the clip's end is raised at the end instead of being lost.
        if (nextEvent_ < clip->Events.size() && hasReached(std::min(clip->Events[nextEvent_].Time, clip->Length))) {
            // The index moves on before the handler runs, so a `Play` inside it can reset the
            // index to 0 for good.
            raise(clip->Events[nextEvent_++]);
        } else if (!hasReached(clip->Length)) {
            return;
        } else if (clip->Loop && clip->Length > Time::Tolerance) {
            // Whole rounds that fell into one long frame are skipped.
            position_ = std::fmod(std::max(position_ - clip->Length, 0.0), clip->Length);
            nextEvent_ = 0;
        } else {
            // Clips too short to loop end here as well, as they would otherwise count as finished
            // forever within one frame.
            playing_ = nullptr;
        }
    }
}

void Animator::raise(const AnimationEvent& event) {
    const Base::Value argument = event;
    // A handler may destroy a component further down the list, so each handle is tested before
    // use.
    for (const Ref<Component>& component : GetScenode()->GetComponents<Component>()) {
        if (const Base::Method* method = component ? component->GetType().FindMethod(event.Method) : nullptr) {
            // A method without parameters is called without the event.
            const std::size_t argumentCount = method->Parameters().empty() ? 0 : 1;
            Base::TryOrReport([&] { method->Invoke(Base::Instance::Of(*component), {&argument, argumentCount}); });
        }
    }
}

} // namespace Host
