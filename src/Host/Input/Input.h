#pragma once

#include "Host/Scene/Math.h"

#include <span>

namespace Host {

struct Touch {
    /// The finger id of the left mouse button, where that acts as a finger.
    static constexpr int MouseFinger = 0;

    int FingerId = 0;
    Vector2 Position;
    /// Where the finger came down.
    Vector2 RawPosition;
    /// 2 for the second touch of a double tap.
    int TapCount = 1;
};

enum class Key { Escape };

/// The state of the input devices, which stays the same throughout a frame. A press shorter than a frame is still
/// seen, for one frame. On the desktop and in the editor the left mouse button also acts as a finger.
class Input {
public:
    Input() = delete;

    /// The fingers that are down, in the order in which they came.
    static std::span<const Touch> Touches();

    static Vector2 MousePosition();
    /// 0 is the left button and 1 the right.
    static bool IsMouseButtonHeld(int button);
    /// How far the wheel turned since the last frame.
    static Vector2 WheelDelta();

    static bool WasKeyPressed(Key key);
};

/// The way in for input, for the window and for tests alike. What is fed shows in `Input` from the next frame on.
/// An event of the fingers, the mouse or the wheel that would hide an earlier one of the same frame, as a release
/// hides a press or a move, waits for the frame after, and so does all of theirs that was fed behind it. A key press
/// waits only for an earlier press of the same key, never for the fingers or the mouse.
///
/// Nothing waits for more than `MaxFramesBehind` frames: an event that late is shown even if it hides another, so
/// that input which comes faster than frames can show it merges instead of falling ever further behind. Input at a
/// human pace is never that late, and each of its changes is seen in a frame of its own.
class InputFeed {
public:
    InputFeed() = delete;

    static constexpr int MaxFramesBehind = 4;

    static void FingerDown(int fingerId, Vector2 position);
    static void FingerMove(int fingerId, Vector2 position);
    static void FingerUp(int fingerId);
    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool isDown);
    static void Wheel(Vector2 delta);
    static void KeyPress(Key key);

    /// Called by the player at the start of each frame.
    static void BeginFrame();
};

} // namespace Host
