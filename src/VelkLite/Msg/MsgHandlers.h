#pragma once

#include "Base/Delegate.h"
#include "Base/Object.h"
#include "VelkLite/Msg/MsgData.h"

#include <optional>
#include <string>

namespace Tech::Velk::Msg {

/// Receives a message, which lasts for the call only and is null when just a name was sent.
using MsgListener = Base::Delegate<void(MsgData*)>;

/// A listener's registration.
class IMsgHandler : public virtual Base::Object {
public:
    /// False means that the handler is dead and is to be removed.
    virtual bool Execute(MsgData* msg) = 0;
    virtual bool IsSameHandler(const MsgListener& listener) const = 0;

    /// The description given at registration.
    virtual std::optional<std::string> Info() const = 0;
};

/// Holds its listener, and so the listener's target. A failure of the listener is logged.
class FixedMsgHandler : public IMsgHandler {
public:
    explicit FixedMsgHandler(MsgListener listener, std::optional<std::string> info = {})
        : handler_(std::move(listener)), info_(std::move(info)) {}

    bool Execute(MsgData* msg) override { return run(msg); }
    bool IsSameHandler(const MsgListener& listener) const override;
    std::optional<std::string> Info() const override { return info_; }
    std::string ToString() const override;

private:
    friend class MsgDispatcher;

    /// `Execute`, which a send calls inline. Left to itself, the compiler would make the delegate's call a call
    /// through the library's jump table, for every listener of a send. The guard is written out rather than
    /// `Base::Try`, whose optional error, made and destroyed for each listener, came close to doubling a send.
    [[gnu::always_inline]] bool run(MsgData* msg) {
        if (handler_) {
            try {
                [[clang::always_inline]] handler_(msg);
            } catch (...) {
                logFailure(msg);
            }
        }
        return true;
    }

    /// Inside the catch block only.
    [[gnu::cold]] void logFailure(MsgData* msg) const;

    MsgListener handler_;
    std::optional<std::string> info_;
};

/// Dies with its listener's target, and is dead from the start if there is none. A failure of the listener is logged.
class WeakMsgHandler : public IMsgHandler {
public:
    explicit WeakMsgHandler(const MsgListener& listener, std::optional<std::string> info = {})
        : handler_(listener), info_(std::move(info)) {}

    bool Execute(MsgData* msg) override;
    bool IsSameHandler(const MsgListener& listener) const override;
    std::optional<std::string> Info() const override { return info_; }
    std::string ToString() const override;

private:
    Base::WeakDelegate<void(MsgData*)> handler_;
    std::optional<std::string> info_;
};

} // namespace Tech::Velk::Msg
