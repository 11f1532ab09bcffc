#include "Host/Display/Window.h"

#include "Base/Error.h"
#include "Host/Device/Device.h"
#include "Host/Display/Drawing.h"
#include "Host/Display/WindowInput.h"

#include <utility>

namespace Host {
namespace {

/// Starts SDL's video system if it has a display to show something on.
bool startVideo() {
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
#ifdef __LINUX__
    // Trying SDL's drivers in vain would load their libraries, and one of them complains on standard error.
    if (!isDriverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        return false;
    }
#endif
    // The player handles the signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // Without a display SDL settles for a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isDriverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

/// The connection to the display, for as long as this lives.
class Video {
public:
    Video() {
        if (!Window::IsDisplayAvailable()) {
            throw Base::StateError("Cannot open a window: there is no display");
        }
        // On the desktop `Input` makes a finger of the mouse. A phone's profile run in a window needs one from SDL.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, Device::IsHandheld() ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

SDL_Window* openWindow(const std::string& title) {
    SDL_Window* const window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                         Screen::Height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Sdl::Fail("Cannot open a window");
    }
    return window;
}

} // namespace

struct Window::Impl {
    // Without waiting for the display's refresh: the player keeps the pace, and serves sockets while it waits.
    Impl(const std::string& title, Listener listener)
        : Events(std::move(listener)), Handle(openWindow(title)), Output(SDL_CreateRenderer(Handle.get(), -1, 0)) {}

    void FollowSize() {
        Vector2Int pixels;
        SDL_GetWindowSizeInPixels(Handle.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(Handle.get(), &Size.x, &Size.y);
        if (pixels.x > 0 && pixels.y > 0) {
            Screen::Resize(pixels);
        }
    }

    void SetMinimised(bool isMinimised) {
        if (std::exchange(IsMinimised, isMinimised) != isMinimised) {
            Events.OnPause(isMinimised);
        }
    }

    void OnWindowEvent(int kind) {
        if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
            FollowSize();
        } else if (kind == SDL_WINDOWEVENT_MINIMIZED) {
            SetMinimised(true);
        } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) {
            SetMinimised(false);
        }
    }

    Listener Events;
    Video System;
    Sdl::Owned<SDL_Window, SDL_DestroyWindow> Handle;
    Painter Output;
    WindowInput Input;
    Vector2Int Size;
    bool IsMinimised = false;
};

bool Window::IsDisplayAvailable() {
    // The connection stays open for the window: an X server resets when its last client leaves, and meanwhile refuses
    // the next.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 || startVideo();
}

Window::Window(const std::string& title, Listener listener)
    : impl_(std::make_unique<Impl>(title, std::move(listener))) {
    impl_->FollowSize();
    if (float dpi = 0; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(impl_->Handle.get()), &dpi, nullptr, nullptr) == 0) {
        Screen::SetDisplayDpi(dpi);
    }
}

Window::~Window() = default;

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            impl_->Events.OnClose();
        } else if (event.type == SDL_WINDOWEVENT) {
            impl_->OnWindowEvent(event.window.event);
        } else {
            impl_->Input.Feed(event, impl_->Size);
        }
    }
}

void Window::Draw() {
    if (!impl_->IsMinimised) {
        DrawScreen(impl_->Output);
    }
}

void Window::SetKeepScreenAwake(bool keep) {
    if (keep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace Host
