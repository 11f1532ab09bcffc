/*
 * Turns each frame's touches and wheel movement into pointer events. A hit test walks the draw
 * list from the top down, and the nearest enabled handler at or above the hit object gets the
 * event. A press fixes the targets for press, click and drag, and `pointers_` keeps them by finger
 * id until the finger lifts, so later moves and the release go to the same objects. Only the first
 * event system in the enabled list handles input.
 */
#include "Host/Ui/EventSystem.h"

#include "Base/Describe.h"
#include "Base/Immortal.h"
#include "Host/Ui/Canvas.h"
#include "Host/Ui/DrawList.h"

#include <algorithm>
#include <ranges>

namespace Host {
namespace {

/// How many pixels a finger may stray before its press becomes a drag.
constexpr float DragThreshold = 10;

// In the order they were enabled. The front one is current, and when it is disabled the next takes
// its place.
std::vector<EventSystem*>& enabledSystems() {
    static Base::Immortal<std::vector<EventSystem*>> instance;
    return *instance;
}

// The clip is tested on the screen, but the rectangle in its own space, so a rotated or scaled one
// is hit exactly. One that is seen edge-on has no local point and is never hit.
bool isHit(const DrawItem& item, Vector2 screenPoint) {
    if (!item.Graphic->RaycastTarget || (item.Clip && !item.Clip->Contains(screenPoint))) {
        return false;
    }
    const auto rect = item.Graphic->GetRectTransform();
    const auto local = rect->ScreenToLocal(screenPoint);
    return local && rect->GetRect().Contains(*local);
}

/// Through one raycaster, or without one through all.
std::vector<Ref<Graphic>> graphicsAt(Vector2 screenPoint, const GraphicRaycaster* only) {
    // Built anew for each cast, so that a cast sees what handlers have changed a moment before.
    std::vector<DrawItem> items;
    BuildDrawList(items);

    std::vector<Ref<Graphic>> hits;
    for (const DrawItem& item : items | std::views::reverse) {
        // The nearest canvas decides: graphics on a nested canvas without a raycaster of its own
        // are not hit, even if the outer canvas has one.
        const auto raycaster = item.Canvas->GetScenode()->GetComponent<GraphicRaycaster>();
        // A raycaster that is asked directly casts even while it is disabled.
        const bool isCast = only ? raycaster.Get() == only : raycaster && raycaster->Enabled();
        if (isCast && isHit(item, screenPoint)) {
            hits.push_back(item.Graphic);
        }
    }
    return hits;
}

/// The nearest object from `node` upwards that has an enabled `Handler`.
template <class Handler>
Ref<Scenode> findHandler(const Ref<Scenode>& node) {
    // A disabled handler does not end the search, which goes on to the objects above it.
    if (node) {
        for (const Ref<Component>& handler : node->GetComponentsInParents(Base::Type::Of<Handler>())) {
            if (handler->IsActiveAndEnabled()) {
                return handler->GetScenode();
            }
        }
    }
    return nullptr;
}

} // namespace

DESCRIBE_TYPE(GraphicRaycaster) {}
DESCRIBE_TYPE(EventSystem) {}

std::vector<Ref<Graphic>> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
    return graphicsAt(screenPoint, this);
}

Ref<EventSystem> EventSystem::Current() {
    return enabledSystems().empty() ? nullptr : enabledSystems().front();
}

std::vector<Ref<Graphic>> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return graphicsAt(screenPoint, nullptr);
}

// A finger that is not down is over nothing.
bool EventSystem::IsPointerOverUi(int pointerId) const {
    if (pointerId == PointerEvent::Mouse) {
        return topmostAt(Input::MousePosition()) != nullptr;
    }
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, pointerId, &Touch::FingerId);
    return touch != touches.end() && topmostAt(touch->Position);
}

void EventSystem::OnEarlyUpdate() {
    const auto isCurrent = [this] { return Current().Get() == this; };

    releaseLiftedPointers(Input::Touches());
    for (const Touch& touch : Input::Touches()) {
        // Asked again before each touch: a handler of the one before may have disabled this
        // system, and a press recorded after that would stay in `pointers_`.
        if (!isCurrent()) {
            return;
        }
        const auto known = std::ranges::find(pointers_, touch.FingerId,
                                             [](const Pointer& pointer) { return pointer.Event.PointerId; });
        if (known == pointers_.end()) {
            press(touch);
        } else if (known->Event.Position != touch.Position) {
            move(*known, touch.Position);
        }
    }
    if (Input::WheelDelta() != Vector2() && isCurrent()) {
        scroll(Input::WheelDelta());
    }
}

void EventSystem::OnEnable() {
    enabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    // Leaves the list first, so that the handlers called below no longer find this system as the
    // current one.
    std::erase(enabledSystems(), this);
    // Whoever saw a press or a drag begin sees it end, but nothing has been clicked.
    for (Pointer& pointer : pointers_) {
        pointer.ClickTarget = nullptr;
    }
    // Without touches every pointer counts as lifted.
    releaseLiftedPointers({});
}

// A handler may disable the event system, which empties `pointers_`. So the steps below finish their bookkeeping
// first, and send their events from a copy.

void EventSystem::releaseLiftedPointers(std::span<const Touch> touches) {
    const auto isLifted = [&](const Pointer& pointer) {
        return std::ranges::find(touches, pointer.Event.PointerId, &Touch::FingerId) == touches.end();
    };
    // Searches from the start after each release, since a handler may have emptied `pointers_` and
    // made the iterator invalid.
    for (auto lifted = std::ranges::find_if(pointers_, isLifted); lifted != pointers_.end();
         lifted = std::ranges::find_if(pointers_, isLifted)) {
        Pointer pointer = std::move(*lifted);
        pointers_.erase(lifted);
        // The finger lifts where it was last seen, and its last movement has been reported
        // already.
        pointer.Event.Delta = {};
        release(pointer);
    }
}

void EventSystem::press(const Touch& touch) {
    const Ref<Scenode> hit = topmostAt(touch.Position);
    Pointer pointer;
    pointer.Event.PointerId = touch.FingerId;
    pointer.Event.Position = touch.Position;
    pointer.PressPosition = touch.Position;
    // The three targets may differ: a press on a button in a list can go to the button, and a drag
    // to the list. All are found before any handler runs and changes the scene.
    pointer.PressTarget = findHandler<IPressHandler>(hit);
    pointer.ClickTarget = findHandler<IClickHandler>(hit);
    pointer.DragTarget = findHandler<IDragHandler>(hit);
    // Kept even if nothing was hit. Otherwise a held finger would count as a new press in each
    // frame, and press whatever it slides onto.
    pointers_.push_back(pointer);

    SendPointerEvent(pointer.PressTarget, &IPressHandler::OnPointerDown, pointer.Event);
    SendPointerEvent(pointer.DragTarget, &IDragHandler::OnDragPossible, pointer.Event);
}

void EventSystem::move(Pointer& pointer, Vector2 position) {
    pointer.Event.Delta = position - pointer.Event.Position;
    pointer.Event.Position = position;
    // Measured from the press, not from the last position: steps of 6 and 5 pixels in one
    // direction add up to 11 and begin a drag, whose first `Delta` is 5. Without a drag target
    // there is no drag, so the press can still be a click however far it strays.
    const bool beginsDrag =
        !pointer.IsDragging && pointer.DragTarget && glm::distance(position, pointer.PressPosition) >= DragThreshold;
    pointer.IsDragging |= beginsDrag;

    const Pointer moved = pointer;
    if (beginsDrag) {
        SendPointerEvent(moved.DragTarget, &IDragHandler::OnBeginDrag, moved.Event);
    }
    // If `OnBeginDrag` disabled the system, `OnEndDrag` has been sent by now, and no `OnDrag` may
    // follow it.
    if (moved.IsDragging && !pointers_.empty()) {
        SendPointerEvent(moved.DragTarget, &IDragHandler::OnDrag, moved.Event);
    }
}

void EventSystem::release(const Pointer& pointer) const {
    // Decided before the release is sent: its handlers often restore a pressed look, which may move the target.
    const bool isClick = !pointer.IsDragging && pointer.ClickTarget &&
                         findHandler<IClickHandler>(topmostAt(pointer.Event.Position)) == pointer.ClickTarget;

    SendPointerEvent(pointer.PressTarget, &IPressHandler::OnPointerUp, pointer.Event);
    if (isClick) {
        SendPointerEvent(pointer.ClickTarget, &IClickHandler::OnPointerClick, pointer.Event);
    } else if (pointer.IsDragging) {
        SendPointerEvent(pointer.DragTarget, &IDragHandler::OnEndDrag, pointer.Event);
    }
}

// The event keeps the mouse's pointer id, and goes nowhere if no scroll handler is under the
// mouse.
void EventSystem::scroll(Vector2 delta) const {
    PointerEvent event;
    event.Position = Input::MousePosition();
    event.ScrollDelta = delta;
    SendPointerEvent(findHandler<IScrollHandler>(topmostAt(event.Position)), &IScrollHandler::OnScroll, event);
}

Ref<Scenode> EventSystem::topmostAt(Vector2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->GetScenode();
}

} // namespace Host
