#pragma once

#include "Host/Ui/RectTransform.h"

namespace Host {

/// A component that sizes or places rectangles. It runs at the end of a frame in which something that it depends on
/// has changed, and costs other frames nothing.
class LayoutController : public Component {
public:
    /// Runs the controllers on and below `root` now, for code that needs the sizes before the frame ends.
    static void RebuildNow(const Ref<RectTransform>& root);

    /// Called by the player once a frame.
    static void RebuildChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Has the controllers of this scene object run again.
    void Invalidate();

    virtual void Apply(RectTransform& rect) = 0;

private:
    void schedule();

    /// The rectangle that it listens to while it is enabled.
    Ref<RectTransform> rect_;
    bool isScheduled_ = false;
};

} // namespace Host
