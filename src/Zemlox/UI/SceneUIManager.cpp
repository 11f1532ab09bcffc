/*
 * Keeps the list of open labels and the layer that their views are placed on. `Open` makes a
 * wrapper for each label and hands it `forget`; closing only disposes the wrapper, which calls
 * `forget` when it is destroyed and so leaves the list. `Init` has to find a canvas before the
 * first `Open`.
 */
#include "Zemlox/UI/SceneUIManager.h"

#include "Base/Immortal.h"
#include "Zemlox/UI/SceneUIWrapper.h"
#include "Zemlox/UI/ScreenParts.h"

#include <algorithm>

namespace Velk::Zemlox::UI {
namespace {

struct State {
    ScreenParts::Layer Layer;
    /// In opening order.
    std::vector<std::shared_ptr<SceneUIWrapper>> Uis;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

std::shared_ptr<SceneUIWrapper> wrapperOf(const ISceneUI* ui) {
    // Compares addresses without reading through `ui`. Null finds nothing, because `Open` refuses
    // null labels.
    const auto found = std::ranges::find(state().Uis, ui, [](const auto& wrapper) { return wrapper->UI().get(); });
    return found != state().Uis.end() ? *found : nullptr;
}

void forget(const std::shared_ptr<ISceneUI>& ui) {
    std::erase_if(state().Uis, [&](const auto& wrapper) { return wrapper->UI() == ui; });
}

} // namespace

void SceneUIManager::Init(const Host::Ref<Host::Scenode>& root) {
    state().Layer.Init(root, "SceneUIManager");
}

Host::Ref<Host::Scenode> SceneUIManager::Root() {
    return state().Layer.Root;
}

Host::Ref<Host::Canvas> SceneUIManager::Canvas() {
    return state().Layer.Canvas;
}

void SceneUIManager::Open(const Host::Ref<Host::Scenode>& go, const std::shared_ptr<ISceneUI>& ui) {
    if (!go || !ui) {
        Log::Error("Bad params, go={0}, ui={1}", go, ui);
        return;
    }
    if (Has(ui)) {
        Log::Error("Scene UI is opening, go={0}, ui={1}", go, ui);
        return;
    }
    if (!Root() || !Canvas()) {
        throw Base::StateError("SceneUIManager has no layer: call Init first");
    }
    auto wrapper = Base::New<SceneUIWrapper>(go, ui, Root(), state().Layer.CanvasRect, forget);
    state().Uis.push_back(std::move(wrapper));
}

bool SceneUIManager::Has(const ISceneUI* ui) {
    return wrapperOf(ui) != nullptr;
}

void SceneUIManager::Close(const ISceneUI* ui) {
    if (const auto wrapper = wrapperOf(ui)) {
        // The entry stays until the wrapper's destroy command has run; until then `Has` answers
        // true and `Open` refuses the same label.
        wrapper->Dispose();
    }
}

void SceneUIManager::CloseAll() {
    // Walks a copy, because a wrapper that is destroyed during the loop erases itself from `Uis`
    // through `forget`.
    for (const auto& wrapper : std::vector(state().Uis)) {
        wrapper->Dispose();
    }
}

} // namespace Velk::Zemlox::UI
