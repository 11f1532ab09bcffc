/*
 * Creates the engine's scene object and hands delayed calls and routines to the `VelkEngineCom`
 * that runs them. `Start` makes the object, and adding the component to it leads to the engine's
 * initialisation. The later calls go through `requireInstance`, which logs an error and returns an
 * empty reference while there is no instance.
 */
#include "Base/Immortal.h"
#include "Host/Scene/Scene.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Core/VelkEngineCom.h"
#include "VelkEngine/Threads/MainThreadCallback.h"
#include "VelkLite/Logger/Log.h"

// Starting the engine, and what runs on the scene object that this makes.
namespace Tech::Velk::Orvan::Core {
namespace {

struct State {
    Host::Ref<Host::Scenode> VelkObj;
    bool Develop = false;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

Host::Ref<VelkEngineCom> requireInstance() {
    auto instance = VelkEngineCom::Instance();
    if (!instance) {
        Log::Error("Please initialize the game engine first");
    }
    return instance;
}

} // namespace

void VelkEngine::Start(bool isDevelop) {
    // The search is for the component, not for a flag, so one that a scene already carries counts
    // as a start too.
    if (Host::Scene::FindComponent(Base::Type::Of<VelkEngineCom>())) {
        Log::Error("Repeatedly initialized the game engine");
        return;
    }
    // Set before the component is added, because its initialisation reads `Develop` for the log,
    // and plug-ins started from there may ask for `VelkObj`.
    state().Develop = isDevelop;
    state().VelkObj = Host::Scenode::New(ENGINE_OBJ_NAME);
    state().VelkObj->AddComponent<VelkEngineCom>();
    Threads::MainThreadCallback::Init();
    // So that the console shows every error of a script alike, and the error uploader is offered each.
    Base::SetUnhandledReporter(
        [](const Base::Error& error) { Log::Error(error, "Unhandled error : {0}", error.Message()); });
}

void VelkEngine::Stop() {
    // Finds the object by its name, not through `State`; if there is none, nothing happens.
    if (const auto object = Host::Scenode::Find(ENGINE_OBJ_NAME)) {
        object->SetActive(false);
    }
}

Host::Ref<Host::Scenode> VelkEngine::VelkObj() {
    return state().VelkObj;
}

bool VelkEngine::Develop() {
    return state().Develop;
}

void VelkEngine::DelayInvoke(float time, std::function<void()> fun) {
    if (const auto instance = requireInstance()) {
        instance->DelayInvoke(time, std::move(fun));
    }
}

Host::RoutineHandle VelkEngine::StartRoutine(std::shared_ptr<Host::IRoutine> routine) {
    const auto instance = requireInstance();
    return instance ? instance->StartRoutine(std::move(routine)) : 0;
}

void VelkEngine::StopRoutine(Host::RoutineHandle routine) {
    if (const auto instance = requireInstance()) {
        instance->StopRoutine(routine);
    }
}

} // namespace Tech::Velk::Orvan::Core
