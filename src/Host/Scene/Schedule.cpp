/*
 * Keeps one list of components for each phase of a frame, and a queue of those that still wait for
 * `OnStart`. `Join` appends to the lists or the queue, `StartNewcomers` empties the queue into the
 * lists, and `Run` walks one list. A component remembers its slot in each list, so leaving needs
 * no search: it blanks the entry, and `Run` closes the gaps after its walk.
 */
#include "Host/Scene/Schedule.h"

#include "Base/Error.h"
#include "Base/Immortal.h"

namespace Host {
namespace {

constexpr std::size_t PhaseCount = 4;

struct State {
    /// A component that leaves empties its slot, so that a pass in progress keeps its place.
    std::array<std::vector<Component*>, PhaseCount> Lists;
    // Handles, where the lists hold raw pointers: a component may be destroyed while it waits, and
    // its handle then tests false.
    std::vector<Ref<Component>> Newcomers;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void Schedule::Join(Component& component) {
    if (component.stage_ != Component::Stage::Started) {
        state().Newcomers.emplace_back(&component);
        return;
    }
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        auto& list = state().Lists[phase];
        list.push_back(&component);
        // The size after the push is the index plus 1, which leaves 0 to mean "not on this list".
        component.slots_[phase] = static_cast<std::uint32_t>(list.size());
    }
}

void Schedule::Leave(Component& component) {
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        Leave(component, static_cast<Phase>(phase));
    }
}

void Schedule::Leave(Component& component, Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    // Zeroing the slot makes a second `Leave` do nothing.
    if (const std::uint32_t slot = std::exchange(component.slots_[index], 0)) {
        state().Lists[index][slot - 1] = nullptr;
    }
}

void Schedule::StartNewcomers() {
    while (!state().Newcomers.empty()) {
        // The queue is swapped out first, because an `OnStart` may add to it and would else grow
        // the vector under this loop. The outer loop picks up what was added.
        for (const Ref<Component>& component : std::exchange(state().Newcomers, {})) {
            if (component && component->isRunning_ && component->stage_ == Component::Stage::Created) {
                // The stage has to change before `Join`, which would else put the component back
                // into the queue.
                component->stage_ = Component::Stage::Started;
                Join(*component);
                Base::TryOrReport([&] { component->OnStart(); });
            }
        }
    }
}

void Schedule::Run(Phase phase) {
    static constexpr std::array<void (Component::*)(), PhaseCount> notifications{
        &Component::OnEarlyUpdate, &Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(phase);
    auto& list = state().Lists[index];

    // Goes by index, since a notification may append to the list and move its storage.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* const component = list[i]) {
            Base::TryOrReport([&] { (component->*notifications[index])(); });
        }
    }

    // The erase keeps the order, so counting anew is enough: with A, a blank and C, the slots 1
    // and 3 become 1 and 2.
    if (std::erase(list, nullptr) > 0) {
        std::uint32_t slot = 0;
        for (Component* const component : list) {
            component->slots_[index] = ++slot;
        }
    }
}

void Schedule::Pause(const std::vector<Ref<Component>>& components, bool isPaused) {
    for (const Ref<Component>& component : components) {
        if (component && component->stage_ != Component::Stage::Added) {
            Base::TryOrReport([&] { component->OnPause(isPaused); });
        }
    }
}

void Schedule::Quit(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (component && component->stage_ != Component::Stage::Added) {
            Base::TryOrReport([&] { component->OnQuit(); });
        }
    }
}

} // namespace Host
