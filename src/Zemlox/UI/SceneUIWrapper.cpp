/*
 * Carries a label from the loading of its view to its destruction. Creation hooks and destruction
 * run as commands that have the wrapper as their target, which keeps them in order. In between, a
 * `SceneUICom` on the followed object passes that object's late updates, enabling, disabling and
 * destruction on to its wrappers. The component and the manager's list both share ownership of the
 * wrapper, and `destroy` takes it out of both.
 */
#include "Zemlox/UI/SceneUIWrapper.h"

#include "VelkEngine/Cmds/GameCmdBus.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkEngine/Frames/OnFrameProxy.h"
#include "VelkEngine/OGUI/UIEventsBindBus.h"
#include "VelkEngine/Utils/OGUIUtils.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "VelkLite/Logger/LastingFault.h"
#include "Zemlox/UI/Cmds/Waits.h"
#include "Zemlox/UI/ScreenParts.h"

namespace Velk::Zemlox::UI {

using ScreenParts::NodeOf;

/// Runs a label's creation hooks in the next frame.
class SceneUICreateCmd : public IGameCmd {
public:
    explicit SceneUICreateCmd(std::shared_ptr<SceneUIWrapper> wrapper) : wrapper_(std::move(wrapper)) {}

    ObjectKey Target() const override { return wrapper_; }
    void Execute() override {}

    // The hooks run here rather than in `Execute`, since the command has to last into the next
    // frame. Until it ends, a destroy command for the same wrapper waits behind it.
    bool IsEnd() override {
        if (!nextFrame_.HasCome()) {
            return false;
        }
        wrapper_->runCreationHooks();
        return true;
    }

private:
    std::shared_ptr<SceneUIWrapper> wrapper_;
    Cmds::NextFrame nextFrame_;
};

// Holds the wrapper by shared pointer, so it outlives its removal from the component and the
// manager's list in the middle of `destroy`.
class SceneUIDestroyCmd : public IGameCmd {
public:
    explicit SceneUIDestroyCmd(std::shared_ptr<SceneUIWrapper> wrapper) : wrapper_(std::move(wrapper)) {}

    ObjectKey Target() const override { return wrapper_; }
    void Execute() override { wrapper_->destroy(); }
    bool IsEnd() override { return true; }

private:
    std::shared_ptr<SceneUIWrapper> wrapper_;
};

SceneUIWrapper::SceneUIWrapper(Node go, std::shared_ptr<ISceneUI> ui, const Node& root,
                               Host::Ref<Host::RectTransform> canvasRect, DisposeCallback disposeCallback)
    : go_(std::move(go)),
      ui_(std::move(ui)),
      canvasRect_(std::move(canvasRect)),
      disposeCallback_(std::move(disposeCallback)) {
    // Tests the members, because the parameters have been moved from. It comes before `LoadView`,
    // which needs the screen to find its template.
    if (!go_ || !ui_) {
        throw Base::ArgumentError("A scene label needs an object to follow and a screen");
    }
    view_ = ScreenParts::LoadView(*ui_, root, "dialog");
}

// Registers the label here rather than in the constructor, because `Base::Shared(this)` needs the
// shared pointer that owns the object. Without a view nothing is registered or queued, so no hook
// will run.
void SceneUIWrapper::OnConstructed() {
    if (!view_) {
        return;
    }
    if (const Node node = NodeOf(view_)) {
        node->SetName(Base::Format("{0} ({1})", ui_->GetType().Name(), go_->Name()));
        node->SetActive(go_->ActiveSelf());
    }
    OrvanExtension::GetOrNewComponent<SceneUICom>(go_)->Add(Base::Shared(this));
    if (!go_->ActiveInHierarchy()) {
        watchInactiveObject();
    }
    GameCmdBus::Execute(Base::New<SceneUICreateCmd>(Base::Shared(this)));
}

// A component that has never been active is not told when its object is destroyed.
void SceneUIWrapper::watchInactiveObject() {
    const auto watch = [self = Base::Shared(this)] {
        if (!self->go_) {
            self->Dispose();
        }
        // The order matters: if the object is gone, `Dispose` above has set `isDispose_`, and the
        // test stops before it reads through the empty `go_`. Once the object is active, its
        // component takes over and this watch is no longer needed.
        return self->isDispose_ || self->go_->ActiveInHierarchy() ? -1.0F : 0.0F;
    };
    FrameBus::Add(Base::New<OnFrameProxy>(watch, GetType().FullName()));
}

void SceneUIWrapper::Refresh() const {
    const auto rect = UIExtension::RectTransform(NodeOf(view_));
    // A label that was closed earlier in the same walk of `SceneUICom` can still get here, with
    // its view gone.
    if (!rect || !go_) {
        return;
    }
    // Every label meets the lack alike, in every frame, so it is told once for them all.
    static LastingFault& noCamera = LastingFault::Named("SceneUIWrapper.MainCamera");
    const auto camera = Host::Camera::Main();
    if (!camera) {
        noCamera.Happened(Base::StateError("No camera is the main one"),
                          "Cannot find the main camera! Scene labels are hidden until there is one");
        // Only a view that is showing is hidden and marked. One that `Disable` has hidden stays
        // unmarked, so the return of a camera does not show it while its object is inactive.
        if (rect->GetScenode()->ActiveSelf()) {
            rect->GetScenode()->SetActive(false);
            isHiddenForCamera_ = true;
        }
        return;
    }
    noCamera.Ended("Found a main camera: scene labels are shown again");
    if (std::exchange(isHiddenForCamera_, false)) {
        rect->GetScenode()->SetActive(true);
    }
    rect->SetAnchoredPosition(OGUIUtils::WorldPosToUIPos(OrvanExtension::Pos(go_), canvasRect_, camera));
}

void SceneUIWrapper::setActive(bool isActive) const {
    // From here the object's own state decides. If the mark stayed, a label that is disabled while
    // there is no camera would reappear with the next one.
    isHiddenForCamera_ = false;
    if (const Node node = NodeOf(view_)) {
        node->SetActive(isActive);
    }
}

void SceneUIWrapper::Dispose() {
    // The flag is set before the command is queued, so a second call, even one made during the
    // destruction, queues nothing.
    if (!std::exchange(isDispose_, true)) {
        GameCmdBus::Execute(Base::New<SceneUIDestroyCmd>(Base::Shared(this)));
    }
}

void SceneUIWrapper::runCreationHooks() {
    const Node node = NodeOf(view_);
    if (!node) {
        return;
    }
    // A failure in `OnCreate` is only logged, and the handlers are still bound below, so the label
    // can react to clicks.
    if (const auto error = Base::Try([&] { ui_->OnCreate(node); })) {
        Log::Error(*error, "Execute scene UI create method error, ui={0}, view={1}, msg={2}", ui_, view_,
                   error->Message());
    }
    UIEventsBindBus::BindDialog(ui_, node);
}

void SceneUIWrapper::destroy() {
    if (const auto com = go_ ? go_->GetComponent<SceneUICom>() : nullptr) {
        com->Remove(Base::Shared(this));
    }
    if (view_) {
        // Unbinding comes first, while the view still has the node that the handlers were bound
        // to.
        UIEventsBindBus::UnbindDialog(view_->Scenode());
        view_->Dispose();
    }
    // The manager forgets the label before `OnDestroy` runs, so that hook may open the same object
    // again without being refused. Exchanging the callback for null lets it run only once.
    if (const auto callback = std::exchange(disposeCallback_, nullptr)) {
        callback(ui_);
    }
    // A label whose view did not load never had its `OnCreate`, so it gets no `OnDestroy` either;
    // the manager has still been told above.
    if (!view_) {
        return;
    }
    if (const auto error = Base::Try([&] { ui_->OnDestroy(); })) {
        Log::Error(*error, "Execute scene UI destroy method error, ui={0}, view={1}, msg={2}", ui_, view_,
                   error->Message());
    }
}

void SceneUICom::Add(std::shared_ptr<SceneUIWrapper> wrapper) {
    if (wrapper) {
        uis_.push_back(std::move(wrapper));
        SetEnabled(true);
    }
}

void SceneUICom::Remove(const std::shared_ptr<SceneUIWrapper>& wrapper) {
    // Erased before the component is disabled, so the `OnDisable` that follows finds no wrappers
    // to hide.
    std::erase(uis_, wrapper);
    if (uis_.empty()) {
        SetEnabled(false);
    }
}

// These walk copies: they run the components of the views, which may open and close labels. A refresh does so when it
// hides or shows a view for want of a camera.

void SceneUICom::OnLateUpdate() {
    for (const auto& wrapper : std::vector(uis_)) {
        wrapper->Refresh();
    }
}

void SceneUICom::OnEnable() {
    for (const auto& wrapper : std::vector(uis_)) {
        wrapper->Enable();
    }
}

void SceneUICom::OnDisable() {
    for (const auto& wrapper : std::vector(uis_)) {
        wrapper->Disable();
    }
}

void SceneUICom::OnDestroy() {
    // The list is emptied first, so a `Remove` that comes from `destroy` finds nothing and leaves
    // the walked vector alone.
    for (const auto& wrapper : std::exchange(uis_, {})) {
        wrapper->Dispose();
    }
}

} // namespace Velk::Zemlox::UI
