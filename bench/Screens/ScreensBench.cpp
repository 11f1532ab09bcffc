/*
 * Opens and closes the same kind of dialog 1,000 times and reports what stays behind: held assets,
 * scene objects, open bundles and dialog objects. The clock is a manual one that runSeconds moves
 * forward, so the simulated time passes without real waiting. The held assets are counted right
 * after the last close, and the rest only after twelve more seconds, when an unused bundle has had
 * time to close.
 */
#include "Base/Settings.h"
#include "Host/Player.h"
#include "Host/Scene/Scene.h"
#include "Host/Ui/Canvas.h"
#include "Host/Ui/Graphic.h"
#include "Support/Bundles.h"
#include "Support/Measure.h"
#include "Support/Paths.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/UI/UIManager.h"

#include <algorithm>

namespace Velk::Zemlox::UI {

struct ShopDialog : IDialog {
    void OnShow() override { ++Shown; }
    void OnClick_Close() { UIManager::Close(this); }

    // Static, so that it outlives the dialogs. Without the check against it, dialogs that never
    // opened would pass for dialogs that left nothing behind.
    static inline int Shown = 0;
    Host::Ref<Host::Text> title;
};

// "Title" is also the name of the node that carries the Text in the bundle that measure() adds.
DESCRIBE_TYPE(ShopDialog) {
    type.Field(MEMBER(title), UIComAttribute("Title")).Method(MEMBER(OnClick_Close));
}

namespace {

constexpr int Rounds = 1000;

void runSeconds(int seconds) {
    // Ten frames of 100 ms make a second, so twelve seconds are 120 frames.
    for (int frame = 0; frame < seconds * 10; ++frame) {
        Base::Clock::Advance(std::chrono::milliseconds(100));
        Host::Player::RunFrame();
    }
}

double sceneObjects() {
    std::size_t count = 0;
    for (const auto& root : Host::Scene::Roots()) {
        count += root->GetComponentsInChildren<Host::Transform>(true).size();
    }
    return static_cast<double>(count);
}

double openBundles() {
    const auto isOpen = [](const auto& entry) { return entry.second->AssetBundle() != nullptr; };
    return static_cast<double>(std::ranges::count_if(AssetBundleStore::AssetBundlesEnumerator(), isOpen));
}

/// The dump has an indented line for each hold, and for each asset that has tokens.
double heldAssets() {
    return static_cast<double>(std::ranges::count(AssetBundleStore::Dump(), '\t'));
}

void measure() {
    Support::AddBundle("shop", {{"ShopDialog.scenode", R"({"Children": [
        {"Name": "Title", "Components": {"Text": {}}}, {"Name": "Close", "Components": {"Image": {}}}]})"}});
    const auto canvas = Host::Scenode::New("Canvas");
    canvas->AddComponent<Host::Canvas>();
    UIManager::Init(canvas);
    // Taken once the canvas and the UI manager are set up, so that the difference at the end holds
    // only what the dialogs added.
    const double objectsBefore = sceneObjects();

    // Weak pointers, because the list must not itself keep the dialogs alive that it is there to
    // find.
    std::vector<std::weak_ptr<ShopDialog>> dialogs;
    for (int round = 0; round < Rounds; ++round) {
        const auto dialog = Base::New<ShopDialog>();
        dialogs.push_back(dialog);
        UIManager::Open(dialog);
        // Gives the dialog ten frames to load and show before it is closed.
        runSeconds(1);
        dialog->OnClick_Close();
    }
    if (ShopDialog::Shown != Rounds) {
        throw Base::StateError("The dialogs did not open");
    }
    Bench::ReportAmount("Assets with tokens after opening and closing a dialog 1,000 times", heldAssets(), "assets", 0);

    runSeconds(12); // An unused bundle stays open for up to 11 s.
    Bench::ReportAmount("Scene objects left by that", sceneObjects() - objectsBefore, "objects", 0);
    Bench::ReportAmount("Bundles left open by that", openBundles(), "bundles", 0);
    // An expired pointer means that its dialog has been destroyed, so the ones that remain are the
    // dialogs still held somewhere.
    std::erase_if(dialogs, [](const auto& dialog) { return dialog.expired(); });
    Bench::ReportAmount("Dialog objects left by that", static_cast<double>(dialogs.size()), "objects", 0);
}

void run() {
    // Comes before the player and the engine start, so that they never see the real time.
    Base::Clock::UseManual({});
    Base::Settings::Load(Support::SourceDir() / "app/resources/settings.json");
    Host::Player::Start({.Device = {.AppDir = Support::SourceDir() / "app", .DataDir = Support::NewTempDir()}});
    VelkEngine::Start();
    Log::SetAppender(nullptr);
    measure();
    Host::Player::Quit();
    Support::RemoveTempDirs();
}

} // namespace
} // namespace Velk::Zemlox::UI

int main() {
    Velk::Zemlox::UI::run();
}
