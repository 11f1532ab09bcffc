#pragma once

#include "Base/Object.h"

namespace Tech::Velk::Orvan::Frames {

class IOnPostFrame : public virtual Base::Object {
public:
    virtual void OnPostFrame() = 0;
};

/// Coalesces work that should happen once, after everything else in the frame. Main thread only.
class PostFrameBus {
public:
    PostFrameBus() = delete;

    /// Calls `obj` on the next post-frame beat, once, however often it is added. Null is ignored.
    static void Add(std::shared_ptr<IOnPostFrame> obj);

    /// The pass, run by the post-frame beat. A failure is logged, and the next object still runs.
    static void OnPostFrame();
};

} // namespace Tech::Velk::Orvan::Frames
