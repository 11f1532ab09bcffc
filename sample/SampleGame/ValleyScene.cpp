#include "SampleGame/ValleyScene.h"

#include "SampleCore/Downloads.h"
#include "SampleCore/Wallet.h"
#include "SampleGame/CrystalCom.h"
#include "SampleGame/CrystalLabel.h"
#include "SampleGame/HudDialog.h"
#include "VelkEngine/Assets/AssetBus.h"
#include "VelkEngine/Res/ResBus.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "Zemlox/UI/SceneUIManager.h"
#include "Zemlox/UI/UIManager.h"

namespace Velk::Zemlox::SampleGame {

ResInfoList ValleyScene::GetResList() const {
    const auto list = ResBus::InfoSet();
    return {list->Get("valley.assetbundle"), list->Get("ui.assetbundle"), list->Get("skin.assetbundle")};
}

Base::Task<> ValleyScene::prepare(Callback callback) {
    // From here on every asset is on the device, and can be loaded without waiting.
    co_await SampleCore::DownloadAll(GetResList());
    // And the player's crystals are known.
    co_await SampleCore::Wallet::Open();
    callback();
}

void ValleyScene::OnSceneStart(Callback callback) {
    valley_ = AssetBus::LoadScenode("Valley");
    if (!valley_) {
        throw Base::StateError("The valley did not load");
    }
    const auto node = OrvanExtension::Find(valley_->Scenode(), "Crystal");
    crystal_ = Base::New<GameEntity>("Crystal");
    crystal_->AddCom(Base::New<CrystalCom>(node));

    // The label closes by itself when its object is destroyed.
    UI::SceneUIManager::Open(OrvanExtension::Find(node, "Peak"), Base::New<CrystalLabel>());
    UI::UIManager::Open(Base::New<HudDialog>());
    callback();
}

void ValleyScene::OnSceneEnd(Callback callback) {
    UI::UIManager::CloseAll();
    if (valley_) {
        crystal_->Destroy();
        valley_->Dispose();
    }
    callback();
}

} // namespace Velk::Zemlox::SampleGame
