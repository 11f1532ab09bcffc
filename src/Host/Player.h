#pragma once

#include "Host/Device/Device.h"

#include <string>

namespace Host {

struct PlayerOptions {
    DeviceOptions Device;
    /// Without a window. Nothing is drawn unless a picture is asked for.
    bool Headless = true;
    std::string Title;
};

/// Runs the host: its frames, and the main loop between them.
class Player {
public:
    Player() = delete;

    /// Sets the host up. Once, before anything else of the host is used. Throws `Base::StateError` if a window is
    /// wanted and cannot be opened.
    static void Start(const PlayerOptions& options);

    /// Whether a window would be seen. May be asked before `Start`, to fall back to headless.
    static bool IsDisplayAvailable();

    /// Makes SIGINT and SIGTERM mean `RequestQuit`. `Run` does so too; call it earlier to cover the time before.
    static void QuitOnSignals();

    /// Runs frames at the target rate, sleeping between them, until `RequestQuit`. SIGINT, SIGTERM and closing the
    /// window request it too.
    static void Run();

    /// One frame: input, first-frame notifications, early updates, fixed steps, updates, routines, tweens, late
    /// updates, layout and, with a window, drawing. For whoever drives the host in place of `Run`.
    static void RunFrame();

    static void RequestQuit();

    /// Tells the components that the game quits, ends the scene and shuts the main loop down. Call it after
    /// `Run`; from inside a frame, use `RequestQuit`. A second call does nothing.
    static void Quit();

    /// Tells the components that the game went to the background or came back.
    static void SetPaused(bool isPaused);

    /// 60 unless set. Throws `Base::ArgumentError` unless the rate is positive.
    static void SetTargetFrameRate(int framesPerSecond);
    /// Whether frames go on while the game is paused.
    static void SetRunInBackground(bool run);
    static void SetKeepScreenAwake(bool keep);

    /// Whether nothing is ever drawn, not even into memory. A headless host can still take pictures, so it is not.
    static bool IsBatchMode();
};

} // namespace Host
