/*
 * Gathers objects by identity and runs the whole batch on the next post-frame beat.
 */
#include "VelkEngine/Frames/PostFrameBus.h"

#include "Base/Immortal.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Logger/Log.h"

#include <map>

namespace Tech::Velk::Orvan::Frames {
namespace {

struct State {
    // The first use of the state subscribes the pass to the beat.
    State() { Core::VelkEngine::BEAT_BY_POST_FRAME.Add(&PostFrameBus::OnPostFrame); }

    std::map<Base::Identity, std::shared_ptr<IOnPostFrame>> Objs;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void PostFrameBus::Add(std::shared_ptr<IOnPostFrame> obj) {
    if (obj) {
        const Base::Identity key = obj->GetIdentity();
        // The key is read before `obj` is moved from. An object that is already waiting keeps its
        // entry.
        state().Objs.try_emplace(key, std::move(obj));
    }
}

void PostFrameBus::OnPostFrame() {
    // Taken first, so that an object which adds itself again waits for the next frame.
    const auto due = std::exchange(state().Objs, {});
    // The map sets the order: by identity, not by the order of adding.
    for (const auto& [key, obj] : due) {
        if (const auto error = Base::Try([&] { obj->OnPostFrame(); })) {
            Log::Error(*error, "Execute IOnPostFrame() error, class={0}, message={1}", obj, error->Message());
        }
    }
}

} // namespace Tech::Velk::Orvan::Frames
