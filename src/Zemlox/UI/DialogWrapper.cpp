#include "Zemlox/UI/DialogWrapper.h"

#include "Host/Ui/Graphic.h"
#include "VelkEngine/OGUI/BindEventsComs.h"
#include "VelkEngine/OGUI/UIEventsBindBus.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "VelkLite/Msg/MsgBus.h"
#include "Zemlox/UI/ScreenParts.h"

namespace Velk::Zemlox::UI {

using namespace ScreenParts;

namespace {

void stretch(const Node& node) {
    UIExtension::Full(UIExtension::RectTransform(node));
}

void place(const Node& node, const Host::Rect& area) {
    const auto rect = UIExtension::RectTransform(node);
    UIExtension::UIPos(rect, area.Position() + area.Size() / 2.0F);
    UIExtension::UISize(rect, area.Size());
}

Node newPanel(const Node& parent, std::string name, Host::Color color) {
    const Node panel = NewChild(parent, std::move(name));
    const auto image = panel->AddComponent<Host::Image>();
    image->Color = color;
    image->Maskable = false;
    return panel;
}

} // namespace

DialogWrapper::DialogWrapper(std::shared_ptr<IDialog> dialog, std::shared_ptr<DialogWrapper> parent)
    : dialog_(std::move(dialog)), parent_(std::move(parent)) {
    if (!dialog_) {
        throw Base::ArgumentError("The dialog is null");
    }
}

void DialogWrapper::Create(const Node& root, const Host::Rect& canvasArea, const Host::Rect& safeArea) {
    // While the dialog waited for its turn, its layer may have gone, or been replaced by one that let the close
    // through.
    if (rootGO_ || !root || isClosing_) {
        return;
    }
    rootGO_ = NewChild(root, Base::Format("{0}.{1}", TypeName(), GetIdentity()));
    stretch(rootGO_);
    rootGO_->AddComponent<DialogRootCom>()->Dialog = dialog_;

    const DialogProp props = dialog_->Props();
    if (!HasFlag(props, DialogProp::NoBackground)) {
        createBackground();
    }
    if (canvasArea.height > safeArea.height) {
        createSides(canvasArea, safeArea);
    }

    areaGO_ = NewChild(rootGO_, "_Area_");
    if (HasFlag(props, DialogProp::FullScreen)) {
        stretch(areaGO_);
    } else {
        place(areaGO_, safeArea);
    }

    view_ = LoadView(*dialog_, areaGO_, "dialog");
    if (const Node ui = NodeOf(view_)) {
        stretch(ui);
    }
}

void DialogWrapper::createBackground() {
    bgGO_ = newPanel(rootGO_, "_Bg_", dialog_->BgColor());
    stretch(bgGO_);
    bgGO_->AddComponent<BindPointerEventsCom>()->OnClickEvent.Add(
        [dialog = dialog_](const Node&, const Host::PointerEvent&) { dialog->OnClickBg(); });
}

void DialogWrapper::createSides(const Host::Rect& canvasArea, const Host::Rect& safeArea) {
    const std::vector<Host::Color> colors = dialog_->SideColors();
    const auto addBar = [&](std::size_t index, const char* name, float bottom, float top) {
        if (index < colors.size() && bottom < top) {
            sideGOs_.push_back(newPanel(rootGO_, name, colors[index]));
            place(sideGOs_.back(), {canvasArea.x, bottom, canvasArea.width, top - bottom});
        }
    };
    addBar(0, "_UpSide_", safeArea.YMax(), canvasArea.YMax());
    addBar(1, "_DownSide_", canvasArea.y, safeArea.y);
}

void DialogWrapper::OnCreate() {
    if (const Node ui = NodeOf(view_)) {
        Attributes::InjectFields(Base::Instance::Of(*dialog_), ui);
        CallHook(*dialog_, "OnCreate", [&] { dialog_->OnCreate(ui); });
        UIEventsBindBus::BindDialog(dialog_, ui);
    }
}

void DialogWrapper::FinishOpening() {
    // Nobody would uncover the parent again for a dialog that has gone or is going.
    const auto isStaying = [this] { return rootGO_ && !isClosing_; };
    if (const auto parent = parent_; parent && isStaying() && !IsSubDialog()) {
        parent->Hide();
    }
    if (isStaying()) {
        notify(true);
    }
}

void DialogWrapper::CloseImmediately() {
    if (rootGO_) {
        BeginClosing();
        FinishClosing();
        return;
    }
    // Destroyed from outside, by a script or a change of scene. It gets no hooks, but nobody else would uncover the
    // dialog underneath.
    isClosing_ = true;
    release();
    if (parent_ && !isCovered_) {
        parent_->Show();
    }
}

void DialogWrapper::BeginClosing() {
    isClosing_ = true;
    if (IsShow()) {
        if (parent_) {
            parent_->Show();
        }
        notify(false);
    }
}

void DialogWrapper::FinishClosing() {
    release();
    CallHook(*dialog_, "OnDestroy", [&] { dialog_->OnDestroy(); });
}

void DialogWrapper::release() {
    Host::Destroy(std::exchange(rootGO_, nullptr));
    Release(view_);
    // Or dialogs that replace one another would form an ever longer chain of closed ones.
    while (parent_ && parent_->isClosing_) {
        parent_ = parent_->parent_;
    }
}

void DialogWrapper::setShown(bool isShown) {
    isCovered_ = !isShown;
    // A closed dialog stands for the one underneath it, and a sub-dialog shares the fate of that one.
    if (const auto parent = parent_; parent && (!rootGO_ || IsSubDialog())) {
        parent->setShown(isShown);
    }
    if (rootGO_ && rootGO_->ActiveSelf() != isShown) {
        rootGO_->SetActive(isShown);
        notify(isShown);
    }
}

void DialogWrapper::notify(bool isShown) {
    if (isShown) {
        CallHook(*dialog_, "OnShow", [&] { dialog_->OnShow(); });
    } else {
        CallHook(*dialog_, "OnHide", [&] { dialog_->OnHide(); });
    }
    MsgBus::SendMsg(isShown ? Msg_OpenDialog : Msg_CloseDialog, "TypeName", TypeName());
}

} // namespace Velk::Zemlox::UI
