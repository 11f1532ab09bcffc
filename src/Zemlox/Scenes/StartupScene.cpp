#include "Zemlox/Scenes/StartupScene.h"

#include "Base/Describe.h"
#include "Host/Assets/Asset.h"
#include "Host/Assets/AssetBundle.h"
#include "Host/Assets/Resources.h"
#include "Host/Player.h"
#include "Host/Ui/Canvas.h"
#include "Host/Ui/EventSystem.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Entity/GameEntity.h"
#include "VelkEngine/Entity/StateMachineCom.h"
#include "VelkEngine/I18n/I18nManager.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/InputEvents/GameInputManager.h"
#include "Zemlox/Scenes/StartupStates/S01_InitSysData.h"
#include "Zemlox/Sys/ErrorUploader.h"
#include "Zemlox/Sys/OrvanLogTagsGetter.h"
#include "Zemlox/Sys/SysConst.h"
#include "Zemlox/Utils/GameUtils.h"
#include "Zemlox/Utils/InitUIUtils.h"

namespace Velk::Zemlox::Scenes {
namespace {

using Node = Host::Ref<Host::Scenode>;
using Sys::SysConst;

Node keep(Node node) {
    node->KeepAcrossScenes();
    return node;
}

Node keepExisting(std::string_view name) {
    const Node node = Host::Scenode::Find(name);
    if (!node) {
        throw Base::StateError(Base::Format("The first scene has no object \"{0}\"", name));
    }
    return keep(node);
}

void fitCanvasToScreen() {
    using Host::Screen;
    Log::Debug("Screen resolution: {0} x {1}, width={0}, height={1}, safeArea={2}", Screen::Width(), Screen::Height(),
               Screen::SafeArea());
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    Log::Info("Screen scale(width/height) == {0}", ratio);
    SysConst::CanvasGo->GetComponent<Host::CanvasScaler>()->MatchWidthOrHeight = ratio >= 0.75F ? 1 : 0;
}

void loadTexts() {
    const CSVData table(Host::Resources::Load<Host::TextAsset>("init_lang")->Bytes(), 2, 0);
    I18nManager::Init(SysConst::Lang(), table, false);
}

/// Tells whether the layer had to be made.
bool makeLayer(Node& layer, std::string_view name) {
    if (layer) {
        return false;
    }
    layer = OrvanExtension::GetOrNewChild(SysConst::CanvasGo, name);
    layer->SetLayer(Host::Layers::UI);
    UIExtension::Full(OrvanExtension::GetOrNewComponent<Host::RectTransform>(layer));
    return true;
}

void makeLayers() {
    makeLayer(SysConst::UISceneUILayer, "scene_ui_layer");
    makeLayer(SysConst::UIEffect0Layer, "effect0layer");
    makeLayer(SysConst::UIDialogLayer, "dialog_layer");
    if (makeLayer(SysConst::UITipsLayer, "tips_layer")) {
        const auto canvas = OrvanExtension::GetOrNewComponent<Host::Canvas>(SysConst::UITipsLayer);
        canvas->OverrideSorting = true;
        canvas->SortingOrder = 100;
        OrvanExtension::GetOrNewComponent<Host::GraphicRaycaster>(SysConst::UITipsLayer);
    }
    makeLayer(SysConst::UILoadingLayer, "loading_layer");
    makeLayer(SysConst::UIGuideLayer, "guide_layer");
    makeLayer(SysConst::UITopLayer, "top_layer");
}

} // namespace

DESCRIBE_TYPE(StartupScene) {
    type.Field(MEMBER(LocalRes)).Field(MEMBER(Guide));
}

void StartupScene::OnCreate() {
    Host::Player::SetKeepScreenAwake(true);
    Host::Player::SetTargetFrameRate(60);
    Host::Player::SetRunInBackground(true);
    Host::AssetBundle::SetKey(SysConst::AssetBundleKey());
    Log::SetTagsGetter(Base::New<Sys::OrvanLogTagsGetter>());

    SysConst::Ver = Data::VerInfo::Load();
    Log::Info("{0}", SysConst::Ver);

    const bool isDevelop = !SysConst::Ver.IsRelease;
    VelkEngine::Start(isDevelop);
    Log::AddConfig("Zemlox", isDevelop ? LogConst::LOG_TYPE_ALL : LogConst::LOG_TYPE_NO_DEBUG);
    Log::AddAppender(Base::New<Sys::ErrorUploaderAppender>());

    if (VelkEngine::InEditor()) {
        SysConst::LocalRes = LocalRes;
        SysConst::Guide = Guide;
    }
}

void StartupScene::OnStart() {
    InputEvents::GameInputManager::Init();
    SysConst::MusicPlayer = Base::New<AudioManager>(keep(Host::Scenode::New("MusicAudioPlayer")));
    SysConst::SoundPlayer = Base::New<AudioManager>(keep(Host::Scenode::New("SoundAudioPlayer")));

    SysConst::CanvasGo = keepExisting("Canvas");
    keepExisting("EventSystem");
    SysConst::UICamera = keepExisting("UICamera")->GetComponent<Host::Camera>();
    fitCanvasToScreen();
    loadTexts();
    makeLayers();

    Utils::InitUIUtils::ShowLoadingUI(UI::Init::LoadingUIState::Loading);
    Base::New<GameEntity>("[Startup]")->NewCom<StartupCom>();
}

void StartupCom::OnInit(const std::shared_ptr<GameEntity>& entity) {
    entity->GetOrNewCom<StateMachineCom>()->ChangeState(Base::New<StartupStates::S01_InitSysData>());
}

void StartupCom::OnDestroy() {
    Utils::GameUtils::HideErrorMessage();
}

} // namespace Velk::Zemlox::Scenes
