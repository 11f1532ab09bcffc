#pragma once

#include "VelkEngine/Frames/IOnFrame.h"

#include <cstdint>
#include <string>

namespace Tech::Velk::Orvan::Frames {

/// An entry of `FrameBus`. Its two kinds below add no data and are kept by value as this class, so that a pass walks
/// one array and makes one virtual call for each.
class OnFrameItem {
public:
    /// The delay before the next call, in seconds.
    float callTime = 0;
    /// The seconds since the last call. A sum of floats would make ten frames of 20 ms fall short of 0.2 s.
    double passTime = 0;
    /// The time spent in the target, in units of 100 ns. Counted in develop mode only.
    std::int64_t executeTicks = 0;

    Base::Identity Key() const { return key_; }

    /// The target's `OnFrame`; -1 if the target is gone.
    float Execute() const { return obj_ ? obj_->OnFrame(static_cast<float>(passTime)) : executeWeak(); }

    // The target's full type name and its text form; empty if it is gone.
    std::string TypeName() const;
    std::string ToString() const;

    /// The type, the times and the target, for debugging.
    std::string Detail() const;

protected:
    OnFrameItem(const std::shared_ptr<IOnFrame>& obj, bool isWeak)
        : obj_(isWeak ? nullptr : obj), ref_(obj), key_(obj ? obj->GetIdentity() : 0) {}

private:
    float executeWeak() const;

    std::shared_ptr<IOnFrame> obj_;
    std::weak_ptr<IOnFrame> ref_;
    Base::Identity key_;
};

/// Keeps its target alive.
class FixedOnFrameItem final : public OnFrameItem {
public:
    explicit FixedOnFrameItem(const std::shared_ptr<IOnFrame>& obj) : OnFrameItem(obj, false) {}
};

/// Leaves the bus once its target is gone.
class WeakOnFrameItem final : public OnFrameItem {
public:
    explicit WeakOnFrameItem(const std::shared_ptr<IOnFrame>& obj) : OnFrameItem(obj, true) {}
};

} // namespace Tech::Velk::Orvan::Frames
