/*
 * Owns a list of recognisers and runs it from the pre-frame beat. `Start` and `Stop` add and
 * remove the subscription, and the flag makes repeated calls harmless to it. Recognisers are
 * looked up by type before a new one is appended, so the list order is the order of first request.
 */
#include "VelkEngine/InputEvent/InputEventManager.h"

#include "Base/Value.h"
#include "VelkEngine/Core/VelkEngine.h"

namespace Tech::Velk::Orvan::InputEvent {

using Core::VelkEngine;

void InputEventManager::Start() {
    if (!std::exchange(isActive_, true)) {
        // The subscription holds a shared pointer to this manager, which is what keeps it alive
        // until `Stop`.
        VelkEngine::BEAT_BY_PRE_FRAME.Add({Base::Shared(this), &InputEventManager::Beat});
    }
}

void InputEventManager::Stop() {
    if (std::exchange(isActive_, false)) {
        VelkEngine::BEAT_BY_PRE_FRAME.Remove({Base::Shared(this), &InputEventManager::Beat});
    }
}

void InputEventManager::Beat() {
    // By index, and each held: a callback may add recognisers or clear them.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const auto event = events_[i];
        event->Beat();
    }
}

std::shared_ptr<IInputEvent> InputEventManager::GetOrNewEvent(const Base::Type& t) {
    const auto found = find(t);
    return found ? found : append(t.Create().Get<std::shared_ptr<IInputEvent>>());
}

void InputEventManager::Clear() {
    // The list is emptied before the recognisers are released, so whatever their destruction sets
    // off finds it empty.
    const auto dropped = std::exchange(events_, {});
}

std::shared_ptr<IInputEvent> InputEventManager::find(const Base::Type& type) const {
    // A derived type matches too: a request for a base type gets the first recogniser derived from
    // it.
    const auto found = std::ranges::find_if(events_, [&](const auto& event) { return event->GetType().IsA(type); });
    return found != events_.end() ? *found : nullptr;
}

std::shared_ptr<IInputEvent> InputEventManager::append(std::shared_ptr<IInputEvent> event) {
    return events_.emplace_back(std::move(event));
}

} // namespace Tech::Velk::Orvan::InputEvent
