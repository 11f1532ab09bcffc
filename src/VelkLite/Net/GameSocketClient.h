#pragma once

#include "VelkLite/Net/GameSocketConn.h"

namespace Tech::Velk::Net {

/// A connection to a server that is made again whenever it fails or ends, from `Connect` until `Disconnect`.
/// An attempt that is not over after the setting "ConnectTimeoutSeconds" (5 unless set) fails as a refused one does.
/// An active client keeps itself alive.
class GameSocketClient : public GameSocketConn {
public:
    /// The wait before each attempt but the first.
    static constexpr Base::Duration ReconnectPause = std::chrono::milliseconds(500);

    /// `host` is a numeric address: no name is looked up.
    GameSocketClient(std::string host, int port) : host_(std::move(host)), port_(port) {}

    const std::string& Host() const { return host_; }
    int Port() const { return port_; }

    /// Whether the client wants to be connected. `Connected` tells whether it is.
    bool Active() const { return active_; }

    /// Done when the client has stopped, or at once if it was already active. Failed attempts are logged.
    /// With a bad host or port it fails with `Base::ArgumentError`, and the client stays active until `Disconnect`.
    Base::Task<> Connect();

    /// Ends the connection, or the attempt to make one.
    void Disconnect();

private:
    Base::Task<> keepConnected();
    Base::Task<> connectOnce();

    const std::string host_;
    const int port_;
    bool active_ = false;

    std::optional<Base::Task<>> loop_;
    std::shared_ptr<Socket> attempt_;
    Base::TaskSource<> pause_;
};

} // namespace Tech::Velk::Net
