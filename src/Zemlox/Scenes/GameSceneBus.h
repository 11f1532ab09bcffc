#pragma once

#include "Zemlox/Scenes/IGameScene.h"

namespace Velk::Zemlox::Scenes {

/// Switches between game scenes, a step a frame: the new scene prepares, the old one ends, the new one starts, unused
/// assets are unloaded, and the old scene cleans up. Main thread only.
class GameSceneBus {
public:
    GameSceneBus() = delete;

    // Sent on `MsgBus` with the int "sceneId".
    static constexpr const char* MSG_SceneStart = "SceneStart@GameSceneBus";
    static constexpr const char* MSG_SceneEnd = "SceneEnd@GameSceneBus";

    /// If set, gives the scene to enter in place of each that is passed to `Goto`.
    [[clang::no_destroy]] static std::function<std::shared_ptr<IGameScene>(std::shared_ptr<IGameScene>)> SceneWrapper;

    /// Null before the first scene, and between the end of one and the start of the next.
    static std::shared_ptr<IGameScene> CurrentScene();

    /// Enters `scene`, after the switches that were asked for earlier.
    static void Goto(std::shared_ptr<IGameScene> scene);

    /// Calls `callback` at each scene start, just before the message, until it answers true or throws.
    static void AddSceneStartCallback(std::function<bool()> callback);
};

} // namespace Velk::Zemlox::Scenes
