/*
 * Decides at the start of a drag which of two nested scroll views gets it. `OnBeginDrag` stores
 * the main axis of the movement, and `passOn` compares that with this view's own direction for
 * each event, so the later events follow the same choice. What `passOn` does not take goes to the
 * `ScrollView` base.
 */
#include "VelkEngine/OGUI/Coms/ScrollViewPageConflictCom.h"

#include "Base/Describe.h"

#include <cmath>

namespace Tech::Velk::Orvan::OGUI::Coms {

DESCRIBE_TYPE(ScrollViewPageConflictCom) {}

template <class Handler>
bool ScrollViewPageConflictCom::passOn(void (Handler::*method)(const Host::PointerEvent&),
                                       const Host::PointerEvent& event) const {
    // Without an outer view, even a drag across stays here.
    if (!parent_ || beginDragDirection_ == direction_) {
        return false;
    }
    Host::SendPointerEvent(parent_->GetScenode(), method, event);
    return true;
}

void ScrollViewPageConflictCom::OnBeginDrag(const Host::PointerEvent& event) {
    // A delta of (5, -3) is horizontal, while a tie such as (4, 4) counts as vertical. This must
    // be set before `passOn` reads it.
    beginDragDirection_ =
        std::abs(event.Delta.x) > std::abs(event.Delta.y) ? Direction::Horizontal : Direction::Vertical;
    lastDrag_ = event;
    if (!passOn(&IDragHandler::OnBeginDrag, event)) {
        ScrollView::OnBeginDrag(event);
    }
}

void ScrollViewPageConflictCom::OnDrag(const Host::PointerEvent& event) {
    if (!passOn(&IDragHandler::OnDrag, event)) {
        ScrollView::OnDrag(event);
    }
}

void ScrollViewPageConflictCom::OnEndDrag(const Host::PointerEvent& event) {
    // The end of another pointer leaves the record alone, so `OnDisable` can still end the drag.
    // It is cleared before the event is passed on, so that a handler that disables this view does
    // not cause a second end.
    if (lastDrag_ && lastDrag_->PointerId == event.PointerId) {
        lastDrag_.reset();
    }
    if (!passOn(&IDragHandler::OnEndDrag, event)) {
        ScrollView::OnEndDrag(event);
    }
}

void ScrollViewPageConflictCom::OnScroll(const Host::PointerEvent& event) {
    if (!passOn(&IScrollHandler::OnScroll, event)) {
        ScrollView::OnScroll(event);
    }
}

void ScrollViewPageConflictCom::OnCreate() {
    ScrollView::OnCreate();
    // A view that scrolls both ways counts as horizontal.
    direction_ = Horizontal ? Direction::Horizontal : Direction::Vertical;
    // No drag has gone across yet, so the wheel is this view's own.
    beginDragDirection_ = direction_;
    // Starts at the parent, so that this view cannot become its own outer view.
    if (const auto above = GetTransform()->Parent()) {
        const auto outer = above->GetScenode()->GetComponentsInParents<ScrollViewPageConflictCom>();
        parent_ = outer.empty() ? nullptr : outer.front();
    }
}

void ScrollViewPageConflictCom::OnDisable() {
    ScrollView::OnDisable();
    // The drag's end will not come here, and the outer view would wait for it between two pages.
    if (const auto drag = std::exchange(lastDrag_, std::nullopt)) {
        // Must run before the direction is reset, since `passOn` would otherwise take the drag for
        // this view's own and send nothing.
        passOn(&IDragHandler::OnEndDrag, *drag);
        beginDragDirection_ = direction_;
    }
}

} // namespace Tech::Velk::Orvan::OGUI::Coms
