#pragma once

#include "Base/Describe.h"
#include "Host/Scene/Scenode.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::UI {

/// What dialogs, scene labels and tips have in common. A screen's view is the template that is named after its class,
/// without the namespace, and its described methods are bound to the view's nodes by name: `OnClick_Close` runs when
/// the node "Close" is clicked (see `UIEventsBindBus`).
///
/// A hook's failure is logged, and the screen goes on. Hooks and handlers may open and close screens, their own too.
class IScreen : public virtual Base::Object {
public:
    /// Called once with the view's root, a frame after it was built and before the handlers are bound.
    virtual void OnCreate(const Host::Ref<Host::Scenode>& /*ui*/) {}

    /// The screen was closed, and its view is gone. `OnCreate` has not come first if a dialog's view did not load,
    /// or if the view of a dialog or label was destroyed in its first frame.
    virtual void OnDestroy() {}
};

} // namespace Velk::Zemlox::UI
