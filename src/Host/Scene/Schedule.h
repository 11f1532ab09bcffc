#pragma once

#include "Host/Scene/Component.h"

namespace Host {

/// The lists of the components that get notifications each frame. Internal to the host.
class Schedule {
public:
    Schedule() = delete;

    enum class Phase { Early, Fixed, Update, Late };

    /// Puts a running component on every list: at once if it has started, else after its `OnStart`.
    static void Join(Component& component);
    static void Leave(Component& component);
    static void Leave(Component& component, Phase phase);

    /// Gives `OnStart` to those that wait for it, also to those that come meanwhile.
    static void StartNewcomers();

    /// Notifies those on the list, in the order in which they joined. One that joins meanwhile waits for the next time.
    static void Run(Phase phase);

    // For those of `components` that have had their `OnCreate`.
    static void Pause(const std::vector<Ref<Component>>& components, bool isPaused);
    static void Quit(const std::vector<Ref<Component>>& components);
};

} // namespace Host
