#pragma once

#include "Zemlox/UI/Attributes/UIComAttribute.h"
#include "Zemlox/UI/IDialogEffect.h"
#include "Zemlox/UI/IScreen.h"

#include <vector>

namespace Velk::Zemlox::UI {

/// Combined with `|`.
enum class DialogProp {
    None = 0,
    /// The view covers the whole canvas rather than the safe area.
    FullScreen = 1,
    /// Nothing lies behind the view, so clicks beside it reach what is underneath.
    NoBackground = 2,
    /// The dialog underneath stays visible.
    SubDialog = 4,
};

constexpr DialogProp operator|(DialogProp a, DialogProp b) {
    return static_cast<DialogProp>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(DialogProp props, DialogProp flag) {
    return (props | flag) == props;
}

/// A screen on the stack of `UIManager`. It overrides only what it needs; in a script's own namespace:
///
///     class ShopDialog : public UI::IDialog {
///     public:
///         Host::Ref<Host::Text> title;
///
///         void OnShow() override {
///             if (title) { // empty if the view did not load
///                 title->Content = "Shop";
///             }
///         }
///         void OnClick_Close() { UI::UIManager::Close(this); }
///     };
///
///     DESCRIBE_TYPE(ShopDialog) {
///         type.Field(MEMBER(title), UI::UIComAttribute("Title")).Method(MEMBER(OnClick_Close));
///     }
///
///     void OpenShop() { UI::UIManager::Open(Base::New<ShopDialog>()); }
///
/// The view's root is stretched over the safe area, or over the canvas with `FullScreen`, whatever size its template
/// gives it; a smaller panel is a child of the root. The marked fields are filled before `OnCreate`. An object may be
/// opened again once it has been closed.
class IDialog : public virtual IScreen {
public:
    /// The colour of the background, which covers the canvas and catches the clicks beside the view.
    virtual Host::Color BgColor() const { return {0, 0, 0, 0.6F}; }

    /// The colours of the bars above and below the safe area, in this order. A bar without a colour is left out.
    virtual std::vector<Host::Color> SideColors() const { return {}; }

    virtual DialogProp Props() const { return DialogProp::None; }

    // Null stands for `DefaultOpenEffect` and `DefaultCloseEffect`; see "Zemlox/UI/Effects/DialogEffects.h".
    virtual std::shared_ptr<IDialogEffect> OpenEffect() const { return nullptr; }
    virtual std::shared_ptr<IDialogEffect> CloseEffect() const { return nullptr; }

    /// The open effect has ended, or the dialog was uncovered.
    virtual void OnShow() {}

    /// The dialog was covered, or begins to close while it is visible.
    virtual void OnHide() {}

    virtual void OnClickBg() {}
};

} // namespace Velk::Zemlox::UI
