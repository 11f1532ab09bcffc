#pragma once

#include "VelkEngine/Core/ObjectKey.h"
#include "VelkEngine/Frames/IOnFrame.h"
#include "VelkEngine/Frames/OnFrameItem.h"

#include <map>
#include <span>
#include <string>

namespace Tech::Velk::Orvan::Frames {

/// Schedules polling work and timers on the frame beat, in no fixed order. An object that fails is logged and removed.
///
/// Adding and removing take effect at the start of the next pass, and the last request for an object counts. So an
/// object that is removed during a pass still runs in it if its turn has not come. Main thread only.
class FrameBus {
public:
    FrameBus() = delete;

    /// Runs `obj` from the next pass on; adding it again restarts its timer. The bus keeps it alive unless `isWeak`.
    /// Here and below, null is ignored.
    static void Add(const std::shared_ptr<IOnFrame>& obj, bool isWeak = false);
    static void Remove(Core::ObjectKey obj);

    /// True from `Add` until the pass that takes `obj` off the bus.
    static bool Exist(Core::ObjectKey obj);

    /// Has `obj` called next in `time` seconds. Does nothing to an `Add` that is still waiting for its pass.
    static void Reset(Core::ObjectKey obj, float time = 0);

    /// How many objects are on the bus, by full type name.
    static std::map<std::string, int> CountByType();

    /// The entries, for debugging. Good until the next pass.
    static std::span<const OnFrameItem> OnFrameObjs();

    /// The pass, run by the frame beat. Throws `Base::StateError` inside a pass.
    static void OnFrame();
};

} // namespace Tech::Velk::Orvan::Frames
