#pragma once

#include "Base/Delegate.h"
#include "VelkEngine/Frames/IOnFrame.h"

#include <functional>
#include <string>

namespace Tech::Velk::Orvan::Frames {

/// Puts a function on `FrameBus`. `Fun` answers as `IOnFrame::OnFrame` does; without one the proxy leaves the bus.
class OnFrameProxy : public IOnFrame {
public:
    OnFrameProxy(std::function<float()> fun, std::string desc) : Fun(std::move(fun)), Desc(std::move(desc)) {}
    explicit OnFrameProxy(std::string desc) : Desc(std::move(desc)) {}

    Base::Delegate<float()> Fun;
    std::string Desc;

    float OnFrame(float time) override;
    std::string ToString() const override { return "OnFrameProxy(" + Desc + ")"; }
};

} // namespace Tech::Velk::Orvan::Frames
