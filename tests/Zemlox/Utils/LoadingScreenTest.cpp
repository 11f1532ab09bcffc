/*
 * Checks the loading screen: which background it shows, how the bar and the error panel behave,
 * and what remains after it is hidden. Show starts the app and removes the start-up entity, and
 * Update then fetches a background from the test server and waits for it. The test pictures are a
 * few pixels wide and the built-in one more than 100, so a width tells where a background came
 * from. The last part of a URL, without its extension, names the file in Cache.
 */
#include "Base/Files.h"
#include "Host/Assets/Asset.h"
#include "Host/Ui/RectTransform.h"
#include "Support/AppTest.h"
#include "Support/Paths.h"
#include "VelkEngine/Entity/GameEntities.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/UI/LoadingManager.h"
#include "Zemlox/Utils/GameUtils.h"
#include "Zemlox/Utils/InitUIUtils.h"

#include <gmock/gmock.h>

namespace Velk::Zemlox::Utils {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Support::RunFor;
using Support::RunFrames;
using Support::RunUntilDone;
using Sys::SysConst;
using UI::Init::LoadingUIState;

/// Pictures are told apart by their widths.
std::string picture(int width) {
    return std::string(Base::AsText(Host::NewAsset<Host::Texture2D>(width, 1)->EncodePng()));
}

/// The limit that docs/formats.md states: room for a picture of 1024 by 2048 that is not compressed, twice over.
constexpr std::size_t MaxBackgroundBytes = 16 << 20;

/// A picture followed by as many zero bytes as make it `size` long, which decoders take as they take the picture.
std::string padded(int width, std::size_t size) {
    std::string bytes = picture(width);
    bytes.resize(size);
    return bytes;
}

class LoadingScreen : public Support::AppTest {
protected:
    /// The screen as start-up shows it, without the states behind it.
    void Show() {
        StartUp();
        // Goes before the frames below, so start-up sends no request of its own and a test can
        // count the others.
        GameEntities::Get("[Startup]")->Destroy();
        RunFrames();
    }

    static Host::Ref<Host::Texture2D> Background() {
        return OnTop("LoadingUI/Bg")->GetComponent<Host::RawImage>()->Texture;
    }

    void Update(const std::string& path) { RunUntilDone(InitUIUtils::UpdateLoadingBg(Server.Url(path))); }

    static fs::path Cache() { return Host::Device::DataDir() / "loading"; }
};

TEST_F(LoadingScreen, BackgroundThatTheServerNamesIsDownloadedOnceAndCached) {
    Server.On("/init", R"({"servers": [")" + Server.Url() + R"("], "loading": ")" + Server.Url("/spring.png") + "\"}");
    Server.On("/spring.png", picture(3));
    StartUp();
    const auto builtIn = Background();
    ASSERT_TRUE(builtIn);
    Support::RunUntil([] { return Background()->Width() == 3; });

    // A reference turns false once its object is destroyed, so the replaced texture has been
    // freed.
    EXPECT_FALSE(builtIn);
    EXPECT_EQ(Base::ReadAllText(Cache() / "spring"), picture(3));
    EXPECT_EQ(SysConst::Props()->GetString("loading"), Server.Url("/spring.png"));
    EXPECT_FALSE(RunUntilDone(UI::LoadingManager::LoadWebBg(Server.Url("/spring.png"))));
    EXPECT_EQ(Server.Count("/spring.png"), 1U);
}

TEST_F(LoadingScreen, BeginsWithTheCachedBackgroundAndTakesOnlyListedBuiltInOnes) {
    SysConst::Props()->SetString("loading", "https://example.org/a/spring.jpg");
    Support::PutFile(Cache() / "spring", picture(3));
    Support::PutFile(App / "resources/Loading/unlisted.png", picture(4));
    Server.On("/unlisted.png", picture(5));
    Show();
    EXPECT_EQ(Background()->Width(), 3);

    Update("/unlisted.png");
    // The file among the resources is 4 wide; 5 shows that the picture was downloaded, because its
    // name is not listed.
    EXPECT_EQ(Background()->Width(), 5);
    Update("/default.png");
    EXPECT_GT(Background()->Width(), 100);
    EXPECT_EQ(Server.Requests().size(), 1U);
}

TEST_F(LoadingScreen, WhatIsNoPictureOrHasNoSafeNameChangesNothing) {
    SysConst::Props()->SetString("loading", "https://example.org/damaged.png");
    Support::PutFile(Cache() / "damaged", "junk");
    // Answers the paths not named below with a good picture, so the odd names in the loop can be
    // refused only for their names.
    Server.On("*", picture(3));
    Server.On("/portal.png", "<html>");
    Server.On("/gone.png", {.Status = 404});
    Show();
    const auto builtIn = Background();

    // Without ".png" the last three leave "..", an empty name and again an empty name.
    for (const char* path : {"/portal.png", "/gone.png", "/...png", "/.png", "/"}) {
        Update(path);
        // Two empty references could compare equal, so the texture must also be alive.
        EXPECT_TRUE(builtIn && Background() == builtIn) << path;
    }
    // The one entry is the junk put there above: no refused answer was stored.
    EXPECT_EQ(std::distance(fs::directory_iterator(Cache()), {}), 1);

    // A backslash separates like a slash, so only the last part is left and the file lands in the
    // cache folder.
    Update("/..\\..\\outside.png");
    EXPECT_TRUE(fs::exists(Cache() / "outside"));
}

TEST_F(LoadingScreen, BackgroundPastTheLimitIsNeitherDownloadedNorTakenFromTheCache) {
    SysConst::Props()->SetString("loading", "https://example.org/cached.png");
    Support::PutFile(Cache() / "cached", padded(3, MaxBackgroundBytes + 1));
    // A chunked answer does not announce its length, so the limit can take effect only while the
    // data comes in.
    Server.On("/endless.png", {.Body = padded(4, MaxBackgroundBytes + 1), .IsChunked = true});
    Server.On("/full.png", padded(5, MaxBackgroundBytes));
    Show();
    const auto builtIn = Background();
    EXPECT_GT(builtIn->Width(), 100);

    Update("/endless.png");
    EXPECT_TRUE(builtIn && Background() == builtIn);
    EXPECT_FALSE(fs::exists(Cache() / "endless"));
    Update("/full.png");
    EXPECT_EQ(Background()->Width(), 5);
}

TEST_F(LoadingScreen, BackgroundIsFetchedFromWebServersOnly) {
    const fs::path local = Support::NewTempDir() / "local.png";
    Support::PutFile(local, picture(3));
    Show();
    const auto builtIn = Background();

    // The file holds a good picture, so reading it through one of these spellings would change the
    // background.
    for (const std::string& url : {"file://" + local.native(), "file:" + local.native(), local.native()}) {
        RunUntilDone(InitUIUtils::UpdateLoadingBg(url));
        EXPECT_TRUE(builtIn && Background() == builtIn) << url;
    }
}

TEST_F(LoadingScreen, BackgroundCoversWideAndTallScreens) {
    Host::Screen::Resize({1080, 2400});
    Show();
    const auto background = OnTop("LoadingUI/Bg");
    // The larger of the two ratios covers the screen: 2400 / 2048 is 1.17, against 1.05 for 1080 /
    // 1024. At a height of 1920 the first falls to 0.94 and the width decides.
    EXPECT_FLOAT_EQ(background->GetTransform()->LocalScale().x, 2400.0F / 2048);

    Host::Screen::Resize({1080, 1920});
    RunFrames();
    InitUIUtils::RefreshBg(background);
    EXPECT_FLOAT_EQ(background->GetTransform()->LocalScale().x, 1080.0F / 1024);
}

TEST_F(LoadingScreen, BarFillsInItsTimeAndItsControllerOutlivesTheScreen) {
    Show();
    const auto screen = InitUIUtils::ShowLoadingUI(LoadingUIState::Progress);
    int completions = 0;
    screen->FixedTimeProgress(1, [&] { ++completions; });
    RunFor(500ms);
    EXPECT_FALSE(OnTop("LoadingUI/Spinner")->ActiveSelf());
    // Half of the second has passed, so half of the full 788 is due, with 20 to spare for uneven
    // frames.
    EXPECT_NEAR(Host::RectTransform::Of(OnTop("LoadingUI/Pro/Bar"))->SizeDelta().x, 788 / 2, 20);
    RunFor(600ms);
    // A time of 0 completes within the call, so the count is 2 without another frame.
    screen->FixedTimeProgress(0, [&] { ++completions; });
    EXPECT_EQ(completions, 2);

    InitUIUtils::HideLoadingUI();
    EXPECT_FALSE(OnTop("LoadingUI"));
    // The view is gone, yet its controller must take these calls without logging an error.
    screen->SetMessage("Nobody sees this");
    screen->SetProgress(0.5F, 1);
    screen->SetState(LoadingUIState::Loading);

    // The background is still there for the next screen, also after a clean-up, and one that goes at once is harmless.
    GameUtils::ClearResources(nullptr);
    RunFrames(3);
    InitUIUtils::ShowLoadingUI(LoadingUIState::Loading);
    EXPECT_TRUE(Background());
    InitUIUtils::HideLoadingUI();
    RunFrames(2);
    EXPECT_THAT(Logs().Errors(), testing::IsEmpty());
}

TEST_F(LoadingScreen, ErrorPanelKeepsItsFirstErrorUntilItIsHidden) {
    Show();
    GameUtils::ShowErrorMessageNew("init_internet_error", 1003);
    // The panel is already open, so code 1006 must not replace 1003.
    GameUtils::ShowErrorMessageNew("init_res_error", 1006);
    EXPECT_EQ(TextOnTop("ErrorUI/TitleTxt"), "Something went wrong");
    EXPECT_THAT(TextOnTop("ErrorUI/ErrorTxt"), testing::EndsWith("your connection. (1003)"));

    GameUtils::HideErrorMessage();
    GameUtils::ShowErrorMessageNew("init_internet_error");
    EXPECT_THAT(TextOnTop("ErrorUI/ErrorTxt"), testing::EndsWith("your connection. "));
}

// One counter serves both prefixes: npc took 0, so item gets 1. The test needs a counter that
// nothing has used before.
TEST(TemporaryIds, CountOnBehindAZero) {
    EXPECT_EQ(GameUtils::TempID("npc"), "npc00");
    EXPECT_EQ(GameUtils::TempID("item"), "item01");
}

} // namespace
} // namespace Velk::Zemlox::Utils
