/*
 * Answers questions about the screen from one shared state, which begins with the defaults of
 * `ScreenInfo`. Size and display density are atomics, so `Resize` and `SetDisplayDpi` can run
 * beside readers on other threads.
 */
#include "Host/Device/Screen.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/Text.h"

#include <algorithm>
#include <atomic>

namespace Host {
namespace {

struct State {
    /// Set once, before other threads run. What changes later is below.
    ScreenInfo Given;

    std::atomic<int> Width = Given.Size.x;
    std::atomic<int> Height = Given.Size.y;
    std::atomic<float> DisplayDpi = 160;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

} // namespace

void Screen::Configure(const ScreenInfo& info) {
    // A bad size throws here, before anything given is stored.
    Resize(info.Size);
    state().Given = info;
}

int Screen::Width() {
    return state().Width;
}

int Screen::Height() {
    return state().Height;
}

float Screen::Dpi() {
    return state().Given.Dpi.value_or(state().DisplayDpi);
}

Rect Screen::SafeArea() {
    const ScreenInfo& screen = state().Given;
    // With a height of 960 and insets of 80 and 40, the area starts 40 above the bottom and is 840
    // high. Insets larger than the screen leave 0.
    const int height = std::max(0, Height() - screen.InsetTop - screen.InsetBottom);
    return {0, static_cast<float>(screen.InsetBottom), static_cast<float>(Width()), static_cast<float>(height)};
}

void Screen::Resize(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) {
        throw Base::ArgumentError(Base::Format("A screen cannot have the size {0}", size));
    }
    state().Width = size.x;
    state().Height = size.y;
}

void Screen::SetDisplayDpi(float dpi) {
    // Projectors and virtual displays make up their physical size.
    if (dpi >= 50 && dpi <= 1000) {
        state().DisplayDpi = dpi;
    }
}

} // namespace Host
