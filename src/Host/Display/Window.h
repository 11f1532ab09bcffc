#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Host {

/// The game's window: it shows the screen and feeds `InputFeed`. The player owns it.
class Window {
public:
    struct Listener {
        /// The window was minimised, or came back.
        std::function<void(bool isPaused)> OnPause;
        std::function<void()> OnClose;
    };

    /// Whether there is a display on which a window would be seen.
    static bool IsDisplayAvailable();

    /// Opens at the size of `Screen`, which follows the window from then on. Throws `Base::StateError` if it cannot.
    Window(const std::string& title, Listener listener);
    ~Window();

    /// Passes on what has happened since the last call.
    void PumpEvents();

    /// Does nothing while the window is minimised.
    void Draw();

    void SetKeepScreenAwake(bool keep);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Host
