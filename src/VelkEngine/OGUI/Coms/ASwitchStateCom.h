#pragma once

#include "Host/Scene/Scenode.h"

#include <vector>

namespace Tech::Velk::Orvan::OGUI::Coms {

/// Drives one property of its scene object from a number. Each kind holds a list of values and applies the one at
/// `State`. A state without an entry, or an object without the component in question, changes nothing.
class ASwitchStateCom : public Host::Component {
public:
    /// Applied in the component's next frame.
    int State = 0;

    /// Applies `State` now, unless it is the one that was last applied.
    virtual void CheckState();

    /// `values[index]` if there is such an entry, else `defaultValue`.
    template <class T>
    static T ChangeState(int index, const std::vector<T>& values, T defaultValue) {
        return index >= 0 && index < std::ssize(values) ? T(values[index]) : defaultValue;
    }

protected:
    virtual void OnStateChange() = 0;

private:
    void OnUpdate() override { CheckState(); }

    int state_ = -1;
};

/// Passes its state on to the switch components on each of `Nodes`, which apply it at once, even when inactive.
class SwitchStateGroupCom : public ASwitchStateCom {
public:
    /// A note for those who edit the view.
    std::string Desc;
    std::vector<Host::Ref<Host::Scenode>> Nodes;

protected:
    void OnStateChange() override;
};

/// Shows or hides its scene object. A hidden object has no frames, so it takes a group to show it again.
class ScenodeSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<bool> Visible;

protected:
    void OnStateChange() override;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
