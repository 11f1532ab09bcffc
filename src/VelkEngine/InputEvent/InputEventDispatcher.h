#pragma once

#include "VelkEngine/InputEvent/InputEventManager.h"

namespace Tech::Velk::Orvan::InputEvent {

/// Publishes gestures on `MsgBus`, so that game code never polls the input. Main thread only.
class InputEventDispatcher {
public:
    InputEventDispatcher() = delete;

    /// The property of the next eight messages: a `Host::Vector2` in screen pixels.
    static constexpr const char* KEY_ScreenPos = "scenePos";

    // See `PressEvent` for which of these come when.
    static constexpr const char* MSG_PointDown = "PointDown@InputEventBus";
    static constexpr const char* MSG_PointUp = "PointUp@InputEventBus";
    static constexpr const char* MSG_DragStart = "DragStart@InputEventBus";
    static constexpr const char* MSG_Drag = "DragMove@InputEventBus";
    static constexpr const char* MSG_DragEnd = "DragEnd@InputEventBus";
    static constexpr const char* MSG_Click = "Click@InputEventBus";
    static constexpr const char* MSG_LongPress = "LongPress@InputEventBus";
    /// Besides the messages of both taps.
    static constexpr const char* MSG_DoubleClick = "DoubleClick@InputEventBus";

    /// The float "value" is how far two fingers spread, in twentieths of the screen's height.
    static constexpr const char* MSG_Scale = "Scale@InputEventBus";
    /// Without a message object.
    static constexpr const char* MSG_Escape = "Escape@InputEventBus";

    /// Begins to publish. Further calls do nothing.
    static void Init() { IEM(); }

    /// The manager of the recognisers behind the messages.
    static std::shared_ptr<InputEventManager> IEM();
};

} // namespace Tech::Velk::Orvan::InputEvent
