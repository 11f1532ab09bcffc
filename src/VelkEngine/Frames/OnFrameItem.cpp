/*
 * Covers what needs the weak reference, the only one that a weak entry holds: each method locks it
 * anew, and a target that is gone gives an empty text or -1.
 */
#include "VelkEngine/Frames/OnFrameItem.h"

#include "Base/Text.h"

#include <fmt/format.h>

namespace Tech::Velk::Orvan::Frames {

std::string OnFrameItem::TypeName() const {
    const auto target = ref_.lock();
    return target ? target->GetType().FullName() : std::string();
}

std::string OnFrameItem::ToString() const {
    return Base::ToText(ref_.lock());
}

std::string OnFrameItem::Detail() const {
    const std::string times = fmt::format("OnFrame({0},callTime={1:.4f},passTime={2:.4f},execTime={3}.0000)",
                                          TypeName(), callTime, passTime, executeTicks);
    return ref_.expired() ? times : times + "\n" + ToString();
}

// The lock keeps the target alive during its own call. A negative answer is how a target leaves
// the bus, so one that is gone leaves the same way.
float OnFrameItem::executeWeak() const {
    const auto target = ref_.lock();
    return target ? target->OnFrame(static_cast<float>(passTime)) : -1;
}

} // namespace Tech::Velk::Orvan::Frames
