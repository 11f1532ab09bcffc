#pragma once

#include "VelkEngine/Cmds/IGameCmd.h"

#include <functional>

namespace Tech::Velk::Orvan::Cmds {

/// A command made of functions, either of which may be null. Without `isEndFun` it ends as soon as it has run.
class GameCmdProxy : public IGameCmd {
public:
    GameCmdProxy(ObjectKey target, std::function<void()> execFun, std::function<bool()> isEndFun = nullptr)
        : target_(target), execFun_(std::move(execFun)), isEndFun_(std::move(isEndFun)) {}

    ObjectKey Target() const override { return target_; }
    void SetTarget(ObjectKey target) { target_ = target; }

    void Execute() override {
        if (execFun_) {
            execFun_();
        }
    }

    bool IsEnd() override { return !isEndFun_ || isEndFun_(); }

private:
    ObjectKey target_;
    std::function<void()> execFun_;
    std::function<bool()> isEndFun_;
};

} // namespace Tech::Velk::Orvan::Cmds
