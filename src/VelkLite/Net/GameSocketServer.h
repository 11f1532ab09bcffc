#pragma once

#include "VelkLite/Net/GameSocketConn.h"

#include <map>

namespace Tech::Velk::Net {

/// A connection that a server accepted, and that tells the server when it ends.
class GameSocketServerSession : public GameSocketConn {
public:
    using CloseCallback = std::function<void(GameSocketConn& conn)>;

    explicit GameSocketServerSession(CloseCallback handleClose) : handleClose_(std::move(handleClose)) {}

protected:
    void OnEnd() override;

private:
    const CloseCallback handleClose_;
};

/// Accepts TCP connections on every local IPv4 address. A running server keeps itself alive. Main thread only.
///
/// A shortage that passes (of descriptors, buffers or memory, or a peer that gave up before it was taken) leaves
/// the server running: it tries again after `AcceptRetryPause`, and says so at most once a second. Any other failure
/// to accept stops it.
class GameSocketServer : public virtual Base::Object {
public:
    static constexpr Base::Duration AcceptRetryPause = std::chrono::milliseconds(100);

    explicit GameSocketServer(int port) : port_(port) {}

    int Port() const { return port_; }
    bool Runing() const { return socket_ != nullptr; }

    /// The listener; null while stopped.
    const std::shared_ptr<Socket>& GetSocket() const { return socket_; }

    /// A failure is logged and leaves the server stopped.
    void Startup();

    /// Stops listening and closes every connection.
    void Shutdown();

    /// Sends to every open connection, and waits for none.
    void SendAll(const Base::Bytes& bytes);

protected:
    /// Makes the connection for an accepted socket and starts it. It should call `onClose` when it ends.
    virtual std::shared_ptr<GameSocketConn> onAccept(std::shared_ptr<Socket> socket,
                                                     GameSocketServerSession::CloseCallback onClose);

private:
    Base::Task<> startAccept(std::shared_ptr<Socket> listener);
    void admit(const std::shared_ptr<Socket>& socket);
    void onConnClose(GameSocketConn& conn);

    const int port_;
    std::shared_ptr<Socket> socket_;
    std::map<Base::Identity, std::shared_ptr<GameSocketConn>> conns_;
};

} // namespace Tech::Velk::Net
