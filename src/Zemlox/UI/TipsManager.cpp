/*
 * Keeps at most one current tip and turns each request into commands that create, open or close
 * its TipUIWrapper. A target node is first converted to a screen position and from there to the
 * tip layer's canvas, so it may belong to another canvas or to the world. Init has to run before
 * Open, and it also registers the listener that closes the tip on a press.
 */
#include "Zemlox/UI/TipsManager.h"

#include "Base/Immortal.h"
#include "VelkEngine/Cmds/GameCmdBus.h"
#include "VelkEngine/InputEvent/InputEventDispatcher.h"
#include "VelkEngine/Utils/OGUIUtils.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "VelkLite/Msg/MsgBus.h"
#include "Zemlox/UI/Cmds/TipCmds.h"
#include "Zemlox/UI/ScreenParts.h"

#include <optional>

namespace Velk::Zemlox::UI {
namespace {

struct State {
    ScreenParts::Layer Layer;
    std::shared_ptr<TipUIWrapper> CurrentTip;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

void onPointDown(MsgData* /*msg*/) {
    TipsManager::Close();
}

// Relies on Edges declaring its fields in the same order as the arrays: {15, 18, 13, 13} becomes
// top 15, bottom 18, left 13, right 13.
TipUIWrapper::Edges toEdges(const std::array<float, 4>& sizes) {
    return {sizes[0], sizes[1], sizes[2], sizes[3]};
}

/// None, with an error line, for a node on no canvas or an object of the world while there is no main camera.
std::optional<Host::Vector2> screenPosOf(const Host::Ref<Host::Scenode>& target) {
    // Having a RectTransform is what marks the target as part of a user interface; anything else
    // goes through the main camera.
    if (const auto rect = UIExtension::RectTransform(target)) {
        const auto canvas = UIExtension::GetRootCanvas(rect);
        if (!canvas) {
            Log::Error("Cannot find parent canvas! The tip for {0} is not shown", target->Name());
            return std::nullopt;
        }
        return OGUIUtils::UIPosToScreenPos(UIExtension::CanvasPos(rect),
                                           UIExtension::RectTransform(canvas->GetScenode()));
    }
    const auto camera = Host::Camera::Main();
    if (!camera) {
        Log::Error("Cannot find the main camera! The tip for {0} is not shown", target->Name());
        return std::nullopt;
    }
    // The conversion to two dimensions drops the depth.
    return Host::Vector2(camera->WorldToScreen(target->GetTransform()->Position()));
}

} // namespace

void TipsManager::Init(const Host::Ref<Host::Scenode>& root) {
    if (state().Layer.Init(root, "TipsManager")) {
        MsgBus::AddListener(InputEventDispatcher::MSG_PointDown, &onPointDown);
    }
}

Host::Ref<Host::Scenode> TipsManager::Root() {
    return state().Layer.Root;
}

Host::Ref<Host::Canvas> TipsManager::Canvas() {
    return state().Layer.Canvas;
}

void TipsManager::Open(Host::Vector2 screenPos, std::shared_ptr<ITipUI> tip, float space) {
    if (!Root() || !Canvas()) {
        Log::Error("Please initialize the {0} first", Base::Type::Of<TipsManager>());
        return;
    }
    // Comes before the null test, so opening a null tip just closes the current one.
    Close();
    if (!tip) {
        return;
    }
    const auto& canvasRect = state().Layer.CanvasRect;
    // The margins and paddings are copied here, so a change to the static arrays takes effect with
    // the next tip that is opened.
    const auto wrapper = Base::New<TipUIWrapper>(
        Root(), canvasRect->GetRect(), OGUIUtils::ScreenPosToUIPos(screenPos, canvasRect), std::move(tip), space,
        TipUIWrapper::Style{TipBgName, TipArrowName, toEdges(TipBgMargin), toEdges(TipBgPadding)});
    // A tip whose objects were gone ended inside `Close`, and its `OnDestroy` may have opened another.
    Close();
    // Stored before the commands are executed, so a Close that arrives while they run finds this
    // tip.
    state().CurrentTip = wrapper;
    GameCmdBus::Execute(Base::New<Cmds::TipCreateCmd>(wrapper));
    GameCmdBus::Execute(Base::New<Cmds::TipOpenCmd>(wrapper));
}

void TipsManager::Open(const Host::Ref<Host::Scenode>& targetGO, std::shared_ptr<ITipUI> tip, float space) {
    if (!targetGO) {
        return;
    }
    if (const auto screenPos = screenPosOf(targetGO)) {
        Open(*screenPos, std::move(tip), space);
    }
}

void TipsManager::Close() {
    // The slot is emptied before the command is executed. A second press, or a Close from within
    // the tip's hooks, then finds nothing and cannot close the same tip twice.
    if (const auto wrapper = std::exchange(state().CurrentTip, nullptr)) {
        GameCmdBus::Execute(Base::New<Cmds::TipCloseCmd>(wrapper));
    }
}

} // namespace Velk::Zemlox::UI
