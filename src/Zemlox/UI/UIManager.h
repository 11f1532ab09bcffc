#pragma once

#include "Zemlox/UI/DialogKey.h"
#include "Zemlox/UI/DialogWrapper.h"

namespace Velk::Zemlox::UI {

/// The stack of open dialogs; see `IDialog` for how to write one.
///
/// The stack changes inside each call, so the questions below are answered at once. The screen follows: dialogs are
/// built, animated and destroyed one after the other, as commands on `Root`. Main thread only.
class UIManager {
public:
    UIManager() = delete;

    // Sent after each `OnShow` and each `OnHide`, with the dialog's short class name as "TypeName".
    static constexpr const char* Msg_OpenDialog = DialogWrapper::Msg_OpenDialog;
    static constexpr const char* Msg_CloseDialog = DialogWrapper::Msg_CloseDialog;

    /// Takes `root`, a node that fills a canvas, as the layer for dialogs, and measures the canvas and its safe area.
    static void Init(const Host::Ref<Host::Scenode>& root);
    static Host::Ref<Host::Scenode> Root();

    /// Puts `dialog` on top, and hides the one underneath once the open effect has ended. Null, and an object that is
    /// open already, are ignored.
    static void Open(std::shared_ptr<IDialog> dialog);

    /// Closes the topmost match: with its close effect, unless it is covered. A dialog whose root was destroyed from
    /// outside, as by a change of scene, stays on the stack until it is closed, and then gets no hooks.
    static void Close(DialogKey dialogOrType);

    /// Closes all that lie above the topmost match, without effects.
    static void CloseUntil(DialogKey typeOrDialog);

    /// Closes all but the dialogs of exactly these classes, without effects: `CloseAll({&Base::Type::Of<Hud>()})`.
    static void CloseAll(const std::vector<const Base::Type*>& exclude = {});

    static bool IsOpen(DialogKey dialogOrType);
    /// Whether the topmost match is on the stack and its root exists and is active: from the moment its create command
    /// has run (the dialog is still invisible for the rest of that frame) until it is covered or closed.
    ///
    /// That holds also for a dialog whose view did not load. It keeps its root, background and bars, but gets no
    /// `OnCreate`, and with the default open effect no `OnShow`, and the dialog underneath stays visible. Its
    /// background, unless it has `NoBackground`, dims the screen and catches every click until it is closed, which
    /// works as for any other dialog.
    static bool IsShow(DialogKey dialogOrType);
    static bool IsTop(DialogKey dialogOrType);
    /// Whether this very object is on the stack: pass `this` or a `shared_ptr`. Unlike `IsOpen`, it takes no class.
    static bool IsExist(const IDialog* dialog) { return IsOpen(dialog); }
    template <std::derived_from<IDialog> T>
    static bool IsExist(const std::shared_ptr<T>& dialog) {
        return IsExist(dialog.get());
    }
    static int DialogsCount();

    /// The topmost dialog of a class, or null.
    static std::shared_ptr<IDialog> Find(const Base::Type& type);

    template <std::derived_from<IDialog> T>
    static std::shared_ptr<T> Find() {
        return std::dynamic_pointer_cast<T>(Find(Base::Type::Of<T>()));
    }
};

} // namespace Velk::Zemlox::UI
