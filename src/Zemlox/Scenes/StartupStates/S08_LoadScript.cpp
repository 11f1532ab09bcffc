#include "Zemlox/Scenes/StartupStates/S08_LoadScript.h"

#include "Base/Settings.h"
#include "Host/Modules/ScriptLoader.h"
#include "Host/Web/Url.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/I18n/I18nManager.h"
#include "VelkEngine/Res/ResBus.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Sys/SafeCall.h"
#include "VelkLite/Utils/DataUtils.h"
#include "Zemlox/Scenes/StartupStates/Package.h"
#include "Zemlox/Scenes/StartupStates/S09_StartGame.h"
#include "Zemlox/Sys/HttpQueueClient.h"
#include "Zemlox/Utils/GameUtils.h"
#include "Zemlox/Utils/InitUIUtils.h"

namespace Velk::Zemlox::Scenes::StartupStates {
namespace {

using UI::Init::InitLoadingUI;
using UI::Init::LoadingUIState;

constexpr const char* ScriptPackage = "Game";

void showScriptError() {
    Utils::GameUtils::ShowErrorMessageNew(SysConst::INIT_RES_ERROR, SysConst::ERR_SCRIPT);
}

/// Switches the loading screen to its bar. Without a screen, the result is a controller of nothing.
std::shared_ptr<InitLoadingUI> showProgress(std::string_view textKey) {
    const auto screen = Utils::InitUIUtils::ShowLoadingUI(LoadingUIState::Progress);
    if (!screen) {
        return Base::New<InitLoadingUI>(nullptr);
    }
    screen->SetMessage(I18nManager::GetString(textKey));
    return screen;
}

void loadMetadata(const ResInfo& record, Base::Bytes package) {
    const auto image = Package(std::move(package)).Entry(1);
    if (!image) {
        Log::Error("Bad AOT Assembily: {0}", record.Name);
        return;
    }
    constexpr auto mode = Host::MetadataMode::SuperSet;
    const auto result = Host::ScriptLoader::LoadMetadata(*image, mode);
    if (result == Host::MetadataResult::OK) {
        Log::Info("Load AOT Assembily: {0}, mode={1}, ret={2}", record.Name, mode, result);
    } else {
        Log::Error("Load AOT Assembily Fail: {0}, mode={1}, ret={2}", record.Name, mode, result);
    }
}

/// Whether nobody on the network can change what comes from `address`.
bool isTrustedAddress(const std::string& address) {
    const auto url = Host::Url::Parse(address);
    return url && (url->Scheme == "https" || (url->Scheme == "http" && url->IsLoopback()));
}

/// The package is checked against its id. That is worth something only if nobody could tamper with the chain of
/// answers that led to the id.
void requireTrustedAddresses() {
    if (!SysConst::Ver.IsRelease || Base::Settings::Get("AllowCleartextScripts", false)) {
        return;
    }
    for (const std::string& url :
         {SysConst::Ver.InitURL, SysConst::GameServerAddr, SysConst::InitInfo.value().resource}) {
        if (!isTrustedAddress(url)) {
            throw Base::StateError(
                Base::Format("A release build loads no scripts by way of {0}, which is neither HTTPS "
                             "nor loopback, unless AllowCleartextScripts is set",
                             url));
        }
    }
}

/// Gives the last module. Each script has two entries: its code, then its debug symbols.
const Base::Module& loadScripts(const Package& package) {
    requireTrustedAddresses();
    const Base::Module* last = nullptr;
    int number = 1;
    for (const std::string& name : SysConst::Ver.GetScripts()) {
        const auto image = package.Entry(number++);
        const auto symbols = package.Entry(number++);
        if (!image || !symbols) {
            const auto shown = [](const auto& entry) { return entry ? "byte[]" : ""; };
            throw Base::FormatError(
                Base::Format("Bad game script script={0}, dll={1}, pdb={2}", name, shown(image), shown(symbols)));
        }
        last = &Host::ScriptLoader::Load(name, *image, *symbols);
    }
    if (!last) {
        throw Base::FormatError("The version record names no script");
    }
    return *last;
}

} // namespace

void S08_LoadScript::Start(const std::shared_ptr<GameEntity>& /*entity*/, const std::shared_ptr<IState>& /*oldState*/) {
    if (!VelkEngine::InEditor()) {
        load();
        return;
    }
    const std::string name = "Assembly-" + SysConst::Ver.GetFinalScript();
    Log::Info("Load {0} in Editor", name);
    scritpAssembly_ = GetAssemblyByName(name);
}

std::shared_ptr<IState> S08_LoadScript::Beat() {
    return scritpAssembly_ ? Base::New<S09_StartGame>(*scritpAssembly_) : nullptr;
}

const Base::Module* S08_LoadScript::GetAssemblyByName(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const Base::Module* const module = Base::Module::Find(name);
    if (!module) {
        Log::Error("Cannot find assembly : {0}", name);
    }
    return module;
}

Base::Task<> S08_LoadScript::LoadMetadataForAOTAssemblies(std::function<void(float)> onProgress) {
    const ResInfoList records = ResBus::InfoSet() ? ResBus::InfoSet()->FindWithTag({"AOT"}) : ResInfoList();
    float number = 0;
    for (const auto& record : records) {
        SafeCall::ExectueAction(onProgress, ++number / static_cast<float>(records.size()));
        std::optional<Base::Bytes> package;
        while (!(package = co_await ResBus::Load(record))) {
            Log::Error("Cannot get AOT Assembily: {0}", record->Name);
            co_await WaitOneBeat();
        }
        loadMetadata(*record, std::move(*package));
    }
}

Base::Task<> S08_LoadScript::load() {
    const auto screen = showProgress(SysConst::INIT_GAME_ENGINE);
    SysConst::PointClinet->Flow("load_aot.start");
    co_await LoadMetadataForAOTAssemblies([screen](float fraction) { screen->SetProgress(fraction, 1); });
    SysConst::PointClinet->Flow("load_aot.end");

    const Package package(co_await downloadScripts());
    Utils::InitUIUtils::ShowLoadingUI(LoadingUIState::Loading);
    if (const auto error = Base::Try([&] { scritpAssembly_ = &loadScripts(package); })) {
        Log::Error(*error, "Cannot load the game's scripts : {0}", error->Message());
        showScriptError();
        SysConst::PointClinet->Flow("load_script.error", error->Message());
    } else {
        SysConst::PointClinet->Flow("load_script.ok");
    }
}

Base::Task<Base::Bytes> S08_LoadScript::downloadScripts() {
    const auto screen = showProgress(SysConst::INIT_LOAD_DATA);
    for (bool isFirstTry = true;; isFirstTry = false) {
        auto package =
            co_await ResBus::Load(ScriptPackage, [screen](std::int64_t, float rate) { screen->SetProgress(rate); });
        if (package) {
            // Here, and not only in the cache: a shipped file passes through no other check.
            if (DataUtils::Sha256(*package) == ResBus::InfoSet()->Get(ScriptPackage)->Id) {
                co_return std::move(*package);
            }
            Log::Error("The script package does not match its id");
        }
        showScriptError();
        if (isFirstTry) {
            SysConst::PointClinet->Flow("load_script.error");
        }
        co_await WaitOneBeat();
    }
}

} // namespace Velk::Zemlox::Scenes::StartupStates
