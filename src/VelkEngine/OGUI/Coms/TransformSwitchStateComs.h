/*
 * Components that each tie one aspect of a node's transform to a switch state, with the values for
 * the states in public lists and the work done in `OnStateChange`.
 */
#pragma once

#include "VelkEngine/OGUI/Coms/ASwitchStateCom.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

class AnchorsSwitchStateCom : public ASwitchStateCom {
public:
    /// Each is looked up on its own.
    std::vector<Host::Vector2> Min;
    std::vector<Host::Vector2> Max;

protected:
    void OnStateChange() override;
};

class PositionSwitchStateCom : public ASwitchStateCom {
public:
    /// Anchored positions.
    std::vector<Host::Vector2> PosXY;

protected:
    void OnStateChange() override;
};

class SizeDeltaSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<Host::Vector2> SizeDelta;

protected:
    void OnStateChange() override;
};

// A state without an entry in the list keeps the present rotation.
class RotationSwitchStateCom : public ASwitchStateCom {
public:
    /// Local Euler angles, in degrees.
    std::vector<Host::Vector3> Rotation;

protected:
    void OnStateChange() override;
};

// Like the rotation, the scale needs no `RectTransform`.
class ScaleSwitchStateCom : public ASwitchStateCom {
public:
    std::vector<Host::Vector3> Scales;

protected:
    void OnStateChange() override;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
