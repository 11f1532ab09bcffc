#pragma once

#include "Host/Scene/Time.h"

#include <memory>

// What the commands of screens wait for.
namespace Velk::Zemlox::UI::Cmds {

/// The frame after the one in which it was made or restarted.
class NextFrame {
public:
    void Restart() { frameCount_ = Host::Time::FrameCount(); }
    bool HasCome() const { return Host::Time::FrameCount() != frameCount_; }

private:
    std::int64_t frameCount_ = Host::Time::FrameCount();
};

/// The end of an animation. Copies share it, so a callback may outlive the command.
class Completion {
public:
    void Set() const { *isEnd_ = true; }
    bool HasCome() const { return *isEnd_; }

private:
    std::shared_ptr<bool> isEnd_ = std::make_shared<bool>(false);
};

} // namespace Velk::Zemlox::UI::Cmds
