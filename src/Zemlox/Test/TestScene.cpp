/*
 * Tries out resource loading and web requests by hand and reports the results to the console and
 * the log. The scene component prepares logging, framework and bundle key, then starts fetching
 * the resource list and the bundle index without waiting for them. Clicks are told apart by node
 * name and start a timestamp request or a banner load, which needs that list to have arrived.
 * Tasks started without being awaited go through `logFailure`.
 */
#include "Zemlox/Test/TestScene.h"

#include "Base/Describe.h"
#include "Base/Json.h"
#include "Host/Assets/AssetBundle.h"
#include "Host/Device/Console.h"
#include "VelkEngine/Assets/AssetBus.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Res/ResBus.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/Scenes/StartupStates/Catalogues.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/UI/LoadingManager.h"

using namespace Velk::Zemlox;

namespace {

constexpr const char* Banner = "banner_bg_christmas_2023";

void print(std::string_view text) {
    Host::Console::Write(Host::Severity::Normal, text);
}

std::string serverUrl(std::string_view path) {
    const std::string initUrl = Velk::Zemlox::Data::VerInfo::Load().InitURL;
    // Swaps the last path segment for `path`: "a/b/init.json" with "res/" gives "a/b/res/".
    // Without a slash, `rfind` gives `npos`, adding 1 wraps to 0, and only `path` remains.
    return initUrl.substr(0, initUrl.rfind('/') + 1).append(path);
}

// Callers drop the returned task, so an error has to be reported in here.
Base::Task<> logFailure(Base::Task<> task) {
    if (const auto error = co_await Base::TryAwait(task)) {
        Log::Error(*error, "Test scene error : {0}", error->Message());
    }
}

Base::Task<> initResources() {
    const std::string remote = serverUrl("res/");
    const std::string list = Base::Format("{0}list.{1}.latest", remote, Velk::Zemlox::Data::VerInfo::Load().Name);
    if (!co_await Scenes::StartupStates::InitResources(list, remote)) {
        throw Base::IOError("Cannot fetch " + list);
    }
    // Runs only once the list has been fetched. A false result becomes an exception, so that
    // `logFailure` can report it.
    if (!co_await Scenes::StartupStates::InitBundles()) {
        throw Base::IOError("Cannot load the bundle index");
    }
}

Base::Task<> printTimestamp() {
    print(Base::Format("Timestamp: {0}", co_await WebUtils::GetText(serverUrl("timestamp"), {}, true)));
}

Base::Task<> printBanner() {
    const auto image = co_await AssetBus::LoadSpriteAsync(Banner);
    print(Base::Format("Image: {0}", image));
    if (image) {
        image->Dispose();
    }
}

Base::Task<> loadAssets() {
    // A click may come before `initResources` has finished. Since this is a coroutine, the throw
    // lands in the task and not in the click handler.
    if (!ResBus::InfoSet()) {
        throw Base::StateError("The resource list has not arrived");
    }
    const ResInfoList records = ResBus::InfoSet()->FindWithTag({"banner_bg_14", Banner});
    Log::Debug("{0}", Base::JsonText(ResInfoSet(records).ToJson(), 2));

    // Each twice and all at once, to show that they share one download.
    logFailure(printBanner());
    logFailure(printBanner());
    logFailure(ResBus::Download(records));
    logFailure(ResBus::Download(records));
    co_return;
}

} // namespace

DESCRIBE_TYPE(TestScene) {}
DESCRIBE_TYPE(TestSceneEvents) {}

void TestScene::OnStart() {
    Log::AddConfig("", LogConst::LOG_TYPE_ALL);
    VelkEngine::Start(true);
    print(Base::ToText(UI::LoadingManager::DefaultBg()));
    Host::AssetBundle::SetKey(Sys::SysConst::AssetBundleKey());
    logFailure(initResources());
}

void TestSceneEvents::OnPointerClick(const Host::PointerEvent& /*event*/) {
    if (GetScenode()->Name() == "btnRequest") {
        logFailure(printTimestamp());
    } else if (GetScenode()->Name() == "btnLoadAsset") {
        logFailure(loadAssets());
    }
}
