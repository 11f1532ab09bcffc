#pragma once

#include "VelkLite/Net/Socket.h"

namespace Tech::Velk::Net {

/// Runs one connected socket and tells its subclass what happens on it. A running connection keeps itself alive.
/// Main thread only. The failure of a hook is logged, and the connection goes on.
///
/// Sends wait in memory for a peer that reads slowly, up to the setting "MaxUnsentBytes" (16 MiB unless set), counted
/// as `Socket::UnsentCost` counts and leaving out the largest block. A send past it ends the connection; one send of
/// any size that a packet can carry reaches a peer that reads. What a connection's end leaves unsent is logged in one
/// line.
class GameSocketConn : public virtual Base::Object {
public:
    /// Runs the connection, and is done when it has ended: at once, without hooks, if `socket` is not connected.
    /// Fails with `Base::StateError` while an earlier connection is running.
    Base::Task<> Start(std::shared_ptr<Socket> socket);

    /// Sends arrive whole and in the order of the calls, awaited or not. Done as `Socket::Send` is. A failure is
    /// logged, and never thrown.
    Base::Task<> Send(Base::Bytes bytes);

    /// Closes the socket now; `OnEnd` follows from the main loop.
    void Close();

    bool Connected() const { return socket_ && socket_->Connected(); }

    /// Null between connections.
    const std::shared_ptr<Socket>& GetSocket() const { return socket_; }

protected:
    virtual void OnStart();
    virtual void OnEnd();

    /// `data` is valid for the length of the call.
    virtual void OnData(Base::ByteSpan data);

    /// Whether the running connection has been closed. What came behind that in the same data is for nobody.
    bool hasClosed() const { return socket_ && !socket_->Connected(); }

private:
    /// Drops what is left of unfinished data, when a connection starts and when it ends. Apart from the hooks, so
    /// that no override can leave it out.
    virtual void forgetReceived() {}

    std::shared_ptr<Socket> socket_;
};

} // namespace Tech::Velk::Net
