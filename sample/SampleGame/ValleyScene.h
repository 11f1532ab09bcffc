/*
 * Runs the scene in stages that each report back through a callback: downloads and wallet before
 * the start, objects and dialogs at the start, teardown at the end.
 */
#pragma once

#include "Base/Task.h"
#include "VelkEngine/Assets/ScenodeRef.h"
#include "VelkEngine/Entity/GameEntity.h"
#include "Zemlox/Scenes/IGameScene.h"

namespace Velk::Zemlox::SampleGame {

/// The game's one scene: a valley at dusk, with a crystal to click.
class ValleyScene : public Scenes::IGameScene {
public:
    int SceneID() const override { return 1; }
    std::string LoadingMessage() const override { return {}; }
    ResInfoList GetResList() const override;

    void OnScenePreStart(Callback callback) override { prepare(std::move(callback)); }
    void OnSceneStart(Callback callback) override;
    void OnSceneEnd(Callback callback) override;
    void OnScenePostEnd(Callback callback) override { callback(); }

private:
    // Takes the callback by value, so that it lives in the coroutine while the downloads are
    // awaited.
    Base::Task<> prepare(Callback callback);

    std::shared_ptr<ScenodeRef> valley_;
    std::shared_ptr<GameEntity> crystal_;
};

} // namespace Velk::Zemlox::SampleGame
