#pragma once

#include "VelkEngine/Cmds/IGameCmd.h"
#include "Zemlox/UI/Cmds/Waits.h"
#include "Zemlox/UI/TipUIWrapper.h"

// The commands that `TipsManager` sends. Each tip is a target of its own, so one may fade out while the next is built.
namespace Velk::Zemlox::UI::Cmds {

class ATipCmd : public IGameCmd {
public:
    explicit ATipCmd(std::shared_ptr<TipUIWrapper> tip) : tip_(std::move(tip)) {}

    ObjectKey Target() const override { return tip_; }

protected:
    std::shared_ptr<TipUIWrapper> tip_;
};

/// Builds the tip, runs its hooks a frame later, and sizes it after one more, in which its content is laid out.
class TipCreateCmd : public ATipCmd {
public:
    using ATipCmd::ATipCmd;

    void Execute() override {
        nextFrame_.Restart();
        tip_->Create();
    }

    bool IsEnd() override {
        if (!nextFrame_.HasCome()) {
            return false;
        }
        if (std::exchange(hasRunHooks_, true)) {
            tip_->AdjustSize();
            return true;
        }
        nextFrame_.Restart();
        tip_->OnCrate();
        return false;
    }

private:
    NextFrame nextFrame_;
    bool hasRunHooks_ = false;
};

class TipOpenCmd : public ATipCmd {
public:
    using ATipCmd::ATipCmd;

    void Execute() override {
        tip_->Open([end = end_] { end.Set(); });
    }
    bool IsEnd() override { return end_.HasCome(); }

private:
    Completion end_;
};

class TipCloseCmd : public ATipCmd {
public:
    using ATipCmd::ATipCmd;

    void Execute() override {
        tip_->Close([end = end_] { end.Set(); });
    }

    bool IsEnd() override {
        if (!end_.HasCome()) {
            return false;
        }
        tip_->Dispose();
        tip_->OnDestroy();
        return true;
    }

private:
    Completion end_;
};

} // namespace Velk::Zemlox::UI::Cmds
