/*
 * Downloads in a loop until `ResBus` lists nothing as unsolved, and hides the error panel at the
 * end.
 */
#include "SampleCore/Downloads.h"

#include "VelkEngine/I18n/I18nManager.h"
#include "VelkEngine/Res/ResBus.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/Utils/GameUtils.h"
#include "Zemlox/Utils/InitUIUtils.h"

namespace Velk::Zemlox::SampleCore {

using Sys::SysConst;

Base::Task<> DownloadAll(ResInfoList resources) {
    // Asks `ResBus` anew at each call, so success is judged by what is still unsolved and not by
    // how a download ended. The reference stays valid across the awaits because `resources` lives
    // in the coroutine's frame.
    const auto isComplete = [&] { return ResBus::Unsolved(resources).empty(); };
    while (!isComplete()) {
        const auto screen = Utils::InitUIUtils::ShowLoadingUI(UI::Init::LoadingUIState::Progress);
        screen->SetMessage(I18nManager::GetString(SysConst::INIT_LOAD_RES));
        co_await ResBus::Download(resources, [screen](std::int64_t, float rate) { screen->SetProgress(rate); });
        if (!isComplete()) {
            Utils::GameUtils::ShowErrorMessageNew(SysConst::INIT_RES_ERROR, SysConst::ERR_RESOURCE);
            // Keeps a download that fails at once from being retried without pause.
            co_await Base::Delay(std::chrono::seconds(1));
        }
    }
    Utils::GameUtils::HideErrorMessage();
}

} // namespace Velk::Zemlox::SampleCore
