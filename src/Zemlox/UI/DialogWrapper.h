#pragma once

#include "VelkEngine/Assets/ScenodeRef.h"
#include "Zemlox/UI/DialogKey.h"

namespace Velk::Zemlox::UI {

namespace Cmds {
class DialogCreateCmd;
class DialogOpenCmd;
class DialogCloseCmd;
class DialogCloseAllCmd;
} // namespace Cmds

/// Sits on the root of every dialog, so that any node of a view can find the dialog that it belongs to.
class DialogRootCom : public Host::Component {
public:
    std::shared_ptr<IDialog> Dialog;

    void CloseDialog() const;

protected:
    void OnDestroy() override { Dialog = nullptr; }
};

/// One open dialog with its scene objects, as an effect sees it. In drawing order:
///
///     ShopDialog.17     RootGO
///         _Bg_          BgGO, unless the dialog has `NoBackground`
///         _UpSide_      SideGOs, as far as the screen has insets and the dialog has colours for them
///         _DownSide_
///         _Area_        AreaGO: the safe area, or with `FullScreen` the canvas
///             ...       View, null if it did not load
///
/// The objects exist from the dialog's turn to be built until the end of its closing.
class DialogWrapper : public virtual Base::Object {
public:
    using Node = Host::Ref<Host::Scenode>;

    /// Throws `Base::ArgumentError` without a dialog.
    DialogWrapper(std::shared_ptr<IDialog> dialog, std::shared_ptr<DialogWrapper> parent);

    /// The dialog that was on top when this one was opened; it may have been closed since.
    const std::shared_ptr<DialogWrapper>& Parent() const { return parent_; }
    /// The short name of the dialog's class.
    std::string TypeName() const { return dialog_->GetType().Name(); }
    const std::shared_ptr<IDialog>& Dialog() const { return dialog_; }

    const Node& RootGO() const { return rootGO_; }
    const Node& BgGO() const { return bgGO_; }
    const std::vector<Node>& SideGOs() const { return sideGOs_; }
    const Node& AreaGO() const { return areaGO_; }
    const std::shared_ptr<ScenodeRef>& View() const { return view_; }

    bool IsSubDialog() const { return HasFlag(dialog_->Props(), DialogProp::SubDialog); }
    bool IsShow() const { return rootGO_ && rootGO_->ActiveSelf(); }
    bool IsSame(DialogKey dialogOrType) const { return dialogOrType.Matches(*dialog_); }

private:
    friend class UIManager;
    friend class Cmds::DialogCreateCmd;
    friend class Cmds::DialogOpenCmd;
    friend class Cmds::DialogCloseCmd;
    friend class Cmds::DialogCloseAllCmd;

    static constexpr const char* Msg_OpenDialog = "OpenDialog@UIManager";
    static constexpr const char* Msg_CloseDialog = "CloseDialog@UIManager";

    void Create(const Node& root, const Host::Rect& canvasArea, const Host::Rect& safeArea);
    void OnCreate();

    // The steps around the effects, which the commands run.
    void FinishOpening();
    void BeginClosing();
    void FinishClosing();
    void CloseImmediately();

    void Show() { setShown(true); }
    void Hide() { setShown(false); }

    void createBackground();
    void createSides(const Host::Rect& canvasArea, const Host::Rect& safeArea);
    void release();
    void setShown(bool isShown);
    void notify(bool isShown);

    const std::shared_ptr<IDialog> dialog_;
    std::shared_ptr<DialogWrapper> parent_;
    Node rootGO_;
    Node bgGO_;
    std::vector<Node> sideGOs_;
    Node areaGO_;
    std::shared_ptr<ScenodeRef> view_;
    /// From the beginning of the closing on, for good.
    bool isClosing_ = false;
    /// What the root's flag would say, for when the root has been destroyed from outside.
    bool isCovered_ = false;
};

} // namespace Velk::Zemlox::UI
