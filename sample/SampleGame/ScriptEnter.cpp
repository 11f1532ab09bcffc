#include "Base/Describe.h"
#include "SampleGame/ValleyScene.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/Scenes/GameSceneBus.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/UI/SceneUIManager.h"
#include "Zemlox/UI/TipsManager.h"
#include "Zemlox/UI/UIManager.h"
#include "Zemlox/Utils/InitUIUtils.h"

namespace Velk::Zemlox::SampleGame {

/// Where the client hands over. It looks for `Velk::Zemlox::<last script>::ScriptEnter` and calls its `Enter`.
class ScriptEnter {
public:
    ScriptEnter() = delete;

    static void Enter() {
        Log::Info("Sample game started");

        UI::SceneUIManager::Init(Sys::SysConst::UISceneUILayer);
        UI::UIManager::Init(Sys::SysConst::UIDialogLayer);
        UI::TipsManager::Init(Sys::SysConst::UITipsLayer);

        // The loading screen stays until there is something behind it.
        Scenes::GameSceneBus::AddSceneStartCallback([] {
            Utils::InitUIUtils::HideLoadingUI();
            return true;
        });
        Scenes::GameSceneBus::Goto(Base::New<ValleyScene>());
    }
};

DESCRIBE_TYPE(ScriptEnter) {
    type.Method(MEMBER(Enter));
}

} // namespace Velk::Zemlox::SampleGame
