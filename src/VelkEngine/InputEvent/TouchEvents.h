#pragma once

#include "VelkEngine/InputEvent/IInputEvent.h"

#include <optional>
#include <utility>

// The recognisers of gestures with several fingers or taps. Their callbacks are not guarded.
namespace Tech::Velk::Orvan::InputEvent {

/// A pinch.
class ScaleEvent : public IInputEvent {
public:
    /// By how many pixels the distance between the two fingers has grown.
    Base::Delegate<void(float)> OnScale;

    void Beat() override;

private:
    std::optional<std::pair<int, int>> fingers_;
    float len_ = 0;
};

/// A double tap.
class DoubleClickEvent : public IInputEvent {
public:
    /// Once, when and where the finger comes down for the second time.
    PointCallback OnDoubleClick;

    void Beat() override;

private:
    std::optional<int> activeFinger_;
};

/// A drag with two fingers. Positions are the point midway between them.
class DoublePointEvent : public IInputEvent {
public:
    PointCallback OnPointDown;
    PointCallback OnDrag;
    PointCallback OnPointUp;
    /// After `OnPointUp`, also if nothing moved.
    PointCallback OnDragEnd;

    void Beat() override;

private:
    enum class State { Free, Down, WaitFree };

    State state_ = State::Free;
    std::optional<std::pair<int, int>> fingers_;
    Host::Vector2 lastPostion_;
};

/// The number of fingers that are down.
class MultiPointActiveEvent : public IInputEvent {
public:
    explicit MultiPointActiveEvent(int count = 0) : count_(count) {}

    /// With the new number, when it has risen.
    Base::Delegate<void(int)> OnMultiPointChange;

    void Beat() override;

private:
    int count_;
};

} // namespace Tech::Velk::Orvan::InputEvent
