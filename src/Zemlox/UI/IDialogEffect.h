#pragma once

#include "Base/Object.h"

#include <functional>

namespace Velk::Zemlox::UI {

class DialogWrapper;

/// Animates a dialog as it opens or closes.
class IDialogEffect : public virtual Base::Object {
public:
    /// Calls `onCompleted`, which may be empty, when the animation is over. All other dialogs wait for that call, so
    /// make it also when the animated objects are destroyed early (see `Host::Tween::OnKill`). A dialog without a view
    /// neither waits for its open effect nor keeps it, so callbacks capture `Base::Shared(this)` rather than `this`.
    virtual void Execute(const std::shared_ptr<DialogWrapper>& dialogWrapper, std::function<void()> onCompleted) = 0;
};

} // namespace Velk::Zemlox::UI
