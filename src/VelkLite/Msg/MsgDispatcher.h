#pragma once

#include "Base/Object.h"
#include "VelkLite/Msg/MsgData.h"
#include "VelkLite/Msg/MsgHandlers.h"
#include "VelkLite/Sys/ScalableList.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tech::Velk::Msg {

/// Delivers named messages to their listeners, in the order of registration, before the send returns.
///
/// A listener's failure is logged and the others still run. Listeners may send, add and remove: one added during a
/// send is first called by the next, and one removed is not called (see `Sys::ScalableList` for the exact rule).
/// Every operation ignores the empty name. Main thread only.
class MsgDispatcher : public virtual Base::Object {
public:
    /// Ignores a null listener and one that `name` already has. A weak registration does not keep the listener's
    /// target alive and ends with it, so it needs one: `{Base::Shared(this), &Shop::onPaid}`, not a lambda.
    /// `info` appears in error texts and in `Dump`.
    void AddListener(std::string_view name, MsgListener listener, bool isWeak = false,
                     std::optional<std::string> info = {});

    bool HasListener(std::string_view name, const MsgListener& listener) const;
    bool HasListener(std::string_view name) const { return ListenerCount(name) > 0; }
    int ListenerCount(std::string_view name) const;

    void RemoveListener(std::string_view name, const MsgListener& listener);
    void RemoveListener(std::string_view name);
    void ClearListener();

    /// The listeners receive null. Allocates nothing.
    void SendMsg(std::string_view name) { sendMsg(name, nullptr); }

    /// Sends `msg` under its name. Null does nothing.
    void SendMsg(MsgData* msg);
    void SendMsg(MsgData& msg) { SendMsg(&msg); }
    void SendMsg(MsgData&& msg) { SendMsg(&msg); }

    /// Sends a message with the given pairs of a name and any value: `SendMsg("Paid@Shop", "price", 30)`.
    template <class... Props>
        requires(sizeof...(Props) > 0)
    void SendMsg(std::string_view name, Props&&... props) {
        if (HasListener(name)) {
            SendMsg(MsgData(name, std::forward<Props>(props)...));
        }
    }

    /// Stops the running send after the present listener. The flag is shared by nested sends: one that has
    /// listeners clears it, and a cancel inside one also stops the outer send.
    void CancelCurrentMsg() { isCanceled_ = true; }

    /// The names and their handlers, for debugging.
    std::string Dump() const;

protected:
    /// Makes the registration of a listener. Null registers nothing.
    virtual std::shared_ptr<IMsgHandler> HandlerWrapper(MsgListener listener, bool isWeak,
                                                        std::optional<std::string> info);

private:
    using Handlers = Sys::ScalableList<IMsgHandler>;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    using Map = std::unordered_map<std::string, std::unique_ptr<Handlers>, NameHash, std::equal_to<>>;

    Handlers* handlersOf(std::string_view name) const;
    void sendMsg(std::string_view name, MsgData* msg);

    Map map_;
    bool isCanceled_ = false;
    /// The sends under way, nested ones included.
    int sends_ = 0;
    /// Lists that `ClearListener` took away while a send was under way, which may still be walking one of them.
    /// They go when the outermost send ends.
    std::vector<Map> retired_;
};

} // namespace Tech::Velk::Msg
