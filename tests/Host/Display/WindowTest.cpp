/*
 * Runs the player with a window and feeds it SDL events, to check what the window shows and how
 * input, pausing and quitting follow. Pushed events take effect when the player next runs frames.
 * The last two tests use no such window: one proves that headless pictures leave SDL video alone,
 * the other starts the player with a driver that cannot work.
 */
#include "Base/MainLoop.h"
#include "Host/Display/TextDrawing.h"
#include "Host/Input/Input.h"
#include "PictureTest.h"
#include "Support/Paths.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace Host {
namespace {

using namespace std::chrono_literals;

/// A real window of SDL's, on its driver that needs no display.
class WindowTest : public PictureTest {
protected:
    void Configure(PlayerOptions& options) override {
        // SDL reads the driver's name when video starts, so it must be set before the player does
        // that.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        options.Headless = false;
        options.Device.Screen.Size = {100, 200};
    }

    // SDL numbers windows from 1, so this relies on the player's window being the first.
    static SDL_Window* Handle() { return SDL_GetWindowFromID(1); }
    // SDL copies the event into its queue and returns 1; 0 would mean that a filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void PushWindowEvent(SDL_WindowEventID kind) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}});
    }
};

struct PauseRecorder : Component {
    void OnPause(bool isPaused) override { Calls.push_back(isPaused); }
    std::vector<bool> Calls;
};

TEST_F(WindowTest, ShowsWhatAPictureShowsAndFollowsItsSize) {
    Add<RawImage>({5, 5, 50, 20})->Texture = TextureOf("RG/BW");
    Add<Text>({0, 20, 80, 40})->Content = "Hi";
    SDL_SetWindowSize(Handle(), 80, 60);
    Support::RunFrames(3);
    EXPECT_EQ(Screen::Width(), 80);
    // Three frames have been run, but the line is rasterised once and then reused.
    EXPECT_EQ(TextDrawing::RasterisedLines(), 1);

    const Sdl::Surface shown = Sdl::NewSurface(80, 60);
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(Handle()), nullptr, Sdl::PixelFormat, shown->pixels, shown->pitch),
              0);
    // The pixels read back from the window's renderer must match a picture drawn apart from it.
    EXPECT_EQ(RowsOf(NewAsset<Texture2D>(Sdl::ToBitmap(*shown))), ScreenRows());
}

TEST_F(WindowTest, InputArrivesInScreenCoordinates) {
    // Finger positions are fractions of the window measured from the top: 0.25 of 100 is 25, and
    // 200 - 0.25 * 200 is 150. The id is too large for 32 bits.
    Push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 1LL << 40, .x = 0.25F, .y = 0.25F}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 9, .y = 199}});
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    Support::RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].Position, Vector2(25, 150));
    // The mouse is taken at the middle of its pixel, and row 199 from the top is row 0 from the
    // bottom.
    EXPECT_LT(glm::distance(Input::MousePosition(), Vector2(9.5F, 0.5F)), 0.01F);
    EXPECT_TRUE(Input::IsMouseButtonHeld(1));
    EXPECT_EQ(Input::WheelDelta(), Vector2(0, -2));
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));

    Push({.tfinger = {.type = SDL_FINGERUP, .touchId = 3, .fingerId = 1LL << 40, .x = 0.25F, .y = 0.25F}});
    // A repeat comes from a key that is held down, so it must not count as a new press.
    Push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    Support::RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
}

TEST_F(WindowTest, MinimisingPausesRestoringResumesAndClosingQuits) {
    const Ref<PauseRecorder> recorder = Scenode::New()->AddComponent<PauseRecorder>();
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Both events are posted ahead because Run returns only after the quit. They also need the
    // main loop to keep serving timers while the player is paused.
    Base::MainLoop::PostAfter(1s, [] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); });
    Base::MainLoop::PostAfter(1100ms, [] { Push({.type = SDL_QUIT}); });
    Player::Run();
    EXPECT_THAT(recorder->Calls, testing::ElementsAre(true, false));
}

TEST_F(WindowTest, ScreenStaysAwakeOnlyOnRequest) {
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Player::SetKeepScreenAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(PictureTest, HeadlessPictureNeedsNoVideo) {
    Pictures::OfScreen();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
}

TEST(DisplayTest, IsUnavailableWhenItsDriverCannotStart) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Without a display to connect to, the x11 driver cannot start.
    unsetenv("DISPLAY");
    EXPECT_FALSE(Player::IsDisplayAvailable());
    EXPECT_THROW(Player::Start({.Device = {.DataDir = Support::NewTempDir()}, .Headless = false}), Base::StateError);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The failed start must leave nothing behind that keeps another driver from working.
    EXPECT_TRUE(Player::IsDisplayAvailable());
}

} // namespace
} // namespace Host
