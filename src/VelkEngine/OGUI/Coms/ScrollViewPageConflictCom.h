#pragma once

#include "Host/Ui/ScrollView.h"

namespace Tech::Velk::Orvan::OGUI::Coms {

/// A scroll view within another of this kind, such as a vertical list in a horizontal pager. A drag that begins across
/// its own direction goes to the handlers of the outer view's object, and so does the wheel until the next drag.
class ScrollViewPageConflictCom : public Host::ScrollView {
public:
    enum class Direction { Horizontal, Vertical };

    void OnBeginDrag(const Host::PointerEvent& event) override;
    void OnDrag(const Host::PointerEvent& event) override;
    void OnEndDrag(const Host::PointerEvent& event) override;
    void OnScroll(const Host::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    /// Gives the event to the outer view if it is meant for that, and tells whether it was.
    template <class Handler>
    bool passOn(void (Handler::*method)(const Host::PointerEvent&), const Host::PointerEvent& event) const;

    Host::Ref<ScrollViewPageConflictCom> parent_;
    Direction direction_ = Direction::Horizontal;
    Direction beginDragDirection_ = Direction::Horizontal;
    /// The beginning of the latest drag, until it ends.
    std::optional<Host::PointerEvent> lastDrag_;
};

} // namespace Tech::Velk::Orvan::OGUI::Coms
