#include "Zemlox/Scenes/GameSceneBus.h"

#include "Base/Immortal.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkEngine/Frames/OnFrameProxy.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Msg/MsgBus.h"
#include "Zemlox/Utils/GameUtils.h"

#include <queue>

namespace Velk::Zemlox::Scenes {
namespace {

using Scene = std::shared_ptr<IGameScene>;

enum class Step { Free, PreStartNewScene, EndOldScene, StartNewScene, PostEndOldScene, Wait };

float onFrame();

struct State {
    Step Next = Step::Free;
    Scene Current;
    Scene Old;
    Scene New;
    std::queue<Scene> Waiting;
    std::vector<std::function<bool()>> StartCallbacks;
    std::shared_ptr<OnFrameProxy> Proxy = Base::New<OnFrameProxy>(onFrame, "GameSceneBus");
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

/// Waits for a hook of `scene`, and then calls `then`: once, whether the hook calls back often, throws, or both.
void runHook(const Scene& scene, void (IGameScene::*hook)(IGameScene::Callback), std::string_view name,
             void (*then)()) {
    state().Next = Step::Wait;
    const IGameScene::Callback once = [then, isDone = std::make_shared<bool>(false)] {
        if (!std::exchange(*isDone, true)) {
            then();
        }
    };
    if (const auto error = Base::Try([&] { ((*scene).*hook)(once); })) {
        Log::Error(*error, "Execute {0}.{1}() error : {2}", scene->GetType(), name, error->Message());
        once();
    }
}

void runStartCallbacks() {
    for (auto& callback : std::exchange(state().StartCallbacks, {})) {
        bool isDone = true;
        if (const auto error = Base::Try([&] { isDone = callback(); })) {
            Log::Error(*error, "Execute scene start callback error : {0}", error->Message());
        }
        if (!isDone) {
            state().StartCallbacks.push_back(std::move(callback));
        }
    }
}

void takeNextScene(State& bus) {
    bus.New = std::move(bus.Waiting.front());
    bus.Waiting.pop();
    if (!bus.New) {
        Log::Error("New scene is empty");
        return;
    }
    bus.Old = bus.Current;
    bus.Next = Step::PreStartNewScene;
}

void endOldScene(State& bus) {
    if (!bus.Old) {
        bus.Next = Step::StartNewScene;
        return;
    }
    Log::Info("Exit game scene {0}({1})", bus.Old->GetType().Name(), bus.Old->SceneID());
    runHook(bus.Old, &IGameScene::OnSceneEnd, "OnSceneEnd", [] {
        const int sceneId = std::exchange(state().Current, nullptr)->SceneID();
        state().Next = Step::StartNewScene;
        MsgBus::SendMsg(GameSceneBus::MSG_SceneEnd, "sceneId", sceneId);
    });
}

void startNewScene(State& bus) {
    Log::Info("Enter game scene {0}({1})", bus.New->GetType().Name(), bus.New->SceneID());
    bus.Current = bus.New;
    runHook(bus.New, &IGameScene::OnSceneStart, "OnSceneStart", [] {
        Utils::GameUtils::ClearResources([] {
            state().Next = Step::PostEndOldScene;
            runStartCallbacks();
            MsgBus::SendMsg(GameSceneBus::MSG_SceneStart, "sceneId", state().Current->SceneID());
        });
    });
}

void postEndOldScene(State& bus) {
    if (!bus.Old) {
        bus.Next = Step::Free;
        return;
    }
    runHook(bus.Old, &IGameScene::OnScenePostEnd, "OnScenePostEnd", [] { state().Next = Step::Free; });
}

float onFrame() {
    State& bus = state();
    switch (bus.Next) {
    case Step::Free:
        // Before the queue is looked at, because letting go of a scene may run code that calls `Goto`.
        bus.Old.reset();
        bus.New.reset();
        if (bus.Waiting.empty()) {
            return -1;
        }
        takeNextScene(bus);
        break;
    case Step::PreStartNewScene:
        runHook(bus.New, &IGameScene::OnScenePreStart, "OnScenePreStart", [] { state().Next = Step::EndOldScene; });
        break;
    case Step::EndOldScene:
        endOldScene(bus);
        break;
    case Step::StartNewScene:
        startNewScene(bus);
        break;
    case Step::PostEndOldScene:
        postEndOldScene(bus);
        break;
    case Step::Wait:
        break;
    }
    return 0;
}

} // namespace

std::function<Scene(Scene)> GameSceneBus::SceneWrapper;

Scene GameSceneBus::CurrentScene() {
    return state().Current;
}

void GameSceneBus::Goto(Scene scene) {
    if (!scene) {
        Log::Error("Can't enter an empty scene");
        return;
    }
    state().Waiting.push(SceneWrapper ? SceneWrapper(std::move(scene)) : std::move(scene));
    FrameBus::Add(state().Proxy);
}

void GameSceneBus::AddSceneStartCallback(std::function<bool()> callback) {
    if (callback) {
        state().StartCallbacks.push_back(std::move(callback));
    }
}

} // namespace Velk::Zemlox::Scenes
