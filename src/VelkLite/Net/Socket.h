#pragma once

#include "Base/Bytes.h"
#include "Base/Object.h"
#include "Base/Task.h"

namespace Tech::Velk::Net {

/// An accept that failed for want of descriptors, buffers or memory, or because the peer gave up first. A later one
/// may succeed.
struct AcceptShortage : Base::IOError {
    using IOError::IOError;
};

/// A TCP socket on the main loop: either one end of a connection, or a listener. Main thread only.
/// Its text form is its identity.
class Socket final : public virtual Base::Object {
public:
    Socket();
    ~Socket() override;

    /// Throws `Base::ArgumentError` unless `host` is a numeric address and `port` is from 0 to 65535.
    static void CheckEndPoint(const std::string& host, int port);

    /// Fails with `Base::IOError`, also when `Close` ends the attempt, or when it is not over after `patience`.
    Base::Task<> Connect(std::string host, int port, std::optional<Base::Duration> patience = std::nullopt);

    /// Listens on every local IPv4 address; port 0 means any free one. Throws `Base::IOError`.
    void Listen(int port, int backlog);

    /// The next connection to a listener. Null if the listener was closed. Fails with `AcceptShortage` or, for
    /// anything else, with `Base::IOError`.
    Base::Task<std::shared_ptr<Socket>> Accept();

    /// The next 1 to 1024 bytes. None once the connection is over, whichever end closed or broke it.
    /// One call at a time.
    Base::Task<Base::Bytes> Receive();

    /// Sends all of `bytes`, after those of earlier calls. False if the connection ended first.
    Base::Task<bool> Send(Base::Bytes bytes);

    /// Ends whatever is under way. Bytes that a slow peer has left no room for yet are not sent.
    void Close();

    bool Connected() const;

    /// 0 for a closed socket.
    int LocalPort() const;

    std::string ToString() const override;

private:
    struct Impl;

    Base::Task<> flush();

    const std::unique_ptr<Impl> impl_;
};

} // namespace Tech::Velk::Net
