#pragma once

#include "Base/Task.h"
#include "VelkEngine/Entity/IState.h"
#include "Zemlox/Sys/SysConst.h"

namespace Velk::Zemlox::Scenes::StartupStates {

using Sys::SysConst;

/// What the start-up states share. None gives way to an earlier one: a state that fails shows the error panel and
/// tries again, and the panel goes when start-up moves on.
class AStartupState : public IState {
public:
    void Start(const std::shared_ptr<GameEntity>& /*entity*/, const std::shared_ptr<IState>& /*oldState*/) override {}
    void Stop(const std::shared_ptr<IState>& newState) override;
    bool ChangeCheck(const Base::Type* /*stateType*/) override { return true; }

protected:
    /// The wait between two tries: one beat. Without it, a try that fails at once would freeze the frame, and a
    /// server that answers nonsense would be flooded.
    static Base::Task<> WaitOneBeat();
};

/// A state that repeats one attempt until it succeeds.
class ARetryingState : public AStartupState {
public:
    void Start(const std::shared_ptr<GameEntity>& entity, const std::shared_ptr<IState>& oldState) override;
    std::shared_ptr<IState> Beat() override { return isDone_ ? Next() : nullptr; }

protected:
    /// `errorCode` is shown after an attempt that fails.
    explicit ARetryingState(int errorCode) : errorCode_(errorCode) {}

    /// Tells whether it succeeded. An exception is logged and counts as a failure.
    virtual Base::Task<bool> Attempt() = 0;
    virtual std::shared_ptr<IState> Next() = 0;

private:
    Base::Task<> repeat();

    const int errorCode_;
    bool isDone_ = false;
};

} // namespace Velk::Zemlox::Scenes::StartupStates
