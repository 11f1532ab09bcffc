#pragma once

#include "VelkLite/Msg/MsgDispatcher.h"

namespace Tech::Velk::Msg {

/// The process-wide dispatcher. Each operation is that of `MsgDispatcher`.
///
///     MsgBus::AddListener("Paid@Shop", {Base::Shared(this), &Wallet::onPaid});
///     MsgBus::AddListener("Paid@Shop", [](MsgData* msg) { Log::Info("Paid {0}", msg->GetInt("price")); });
///     MsgBus::SendMsg("Paid@Shop", "item", item, "price", 30);
///
/// A listener stops a send through the message's `IsCanceled`. Main thread only.
class MsgBus {
public:
    MsgBus() = delete;

    static void AddListener(std::string_view name, MsgListener listener, bool isWeak = false,
                            std::optional<std::string> info = {});

    static bool HasListener(std::string_view name, const MsgListener& listener);
    static bool HasListener(std::string_view name);
    static int ListenerCount(std::string_view name);

    static void RemoveListener(std::string_view name, const MsgListener& listener);
    static void RemoveListener(std::string_view name);
    static void ClearListener();

    /// `props` is pairs of a name and any value. Without any, the listeners receive null.
    template <class... Props>
    static void SendMsg(std::string_view name, Props&&... props) {
        dispatcher().SendMsg(name, std::forward<Props>(props)...);
    }

    static void SendMsg(MsgData* msg) { dispatcher().SendMsg(msg); }
    static void SendMsg(MsgData& msg) { SendMsg(&msg); }
    static void SendMsg(MsgData&& msg) { SendMsg(&msg); }

private:
    static MsgDispatcher& dispatcher();
};

} // namespace Tech::Velk::Msg
