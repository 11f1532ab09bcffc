#pragma once

#include "Base/Event.h"
#include "Host/Ui/PointerEvents.h"

namespace Tech::Velk::Orvan::OGUI {

/// Callbacks that receive the node on which a pointer event happened, and the event. They may destroy or rebind it.
using RelayedEvent = Base::Event<const Host::Ref<Host::Scenode>&, const Host::PointerEvent&>;

/// A component that turns the pointer events of its node into plain callbacks.
class IBindEventsCom : public virtual Base::Object {
public:
    /// Removes every callback.
    virtual void Clear() = 0;
};

class BindPointerEventsCom : public Host::Component,
                             public IBindEventsCom,
                             public Host::IClickHandler,
                             public Host::IPressHandler {
public:
    RelayedEvent OnClickEvent;
    RelayedEvent OnDownEvent;
    RelayedEvent OnUpEvent;

    void Clear() override;

    void OnPointerClick(const Host::PointerEvent& event) override;
    void OnPointerDown(const Host::PointerEvent& event) override;
    void OnPointerUp(const Host::PointerEvent& event) override;

protected:
    void OnDestroy() override { Clear(); }
};

class BindDragEventsCom : public Host::Component, public IBindEventsCom, public Host::IDragHandler {
public:
    RelayedEvent OnBeginDragEvent;
    RelayedEvent OnDragEvent;
    RelayedEvent OnEndDragEvent;

    void Clear() override;

    void OnBeginDrag(const Host::PointerEvent& event) override;
    void OnDrag(const Host::PointerEvent& event) override;
    void OnEndDrag(const Host::PointerEvent& event) override;

protected:
    void OnDestroy() override { Clear(); }
};

} // namespace Tech::Velk::Orvan::OGUI
