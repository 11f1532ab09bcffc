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

    /// What was given to `Send` and will never be sent.
    struct Unsent {
        std::int64_t Sends = 0; ///< Not wholly sent.
        std::int64_t Bytes = 0;
        std::string Reason; ///< Why the first of them was dropped.
    };

    // What waits to be sent costs its bytes, held in blocks of `BlockBytes` (or a large send's own), each counted
    // whole with `CostPerBlock` beside it, and `CostPerSend` for each send.
    static constexpr std::int64_t BlockBytes = 16 * 1024;
    static constexpr std::int64_t CostPerBlock = 256;
    static constexpr std::int64_t CostPerSend = 4;

    /// Sends all of `bytes`, after those of earlier calls. Done once they have gone to the system, or once they never
    /// will (see `Dropped`). A send may be done only with some of those after it.
    Base::Task<> Send(Base::Bytes bytes);

    /// The memory that waiting sends hold. A send that would take it past `cost` (4 GiB at most, and unless set),
    /// leaving out the largest block, closes the socket instead: so one send of up to 4 GiB reaches a peer that
    /// reads, and what piles up for one that does not holds `cost` beside that block at most.
    std::int64_t UnsentCost() const;
    void LimitUnsent(std::int64_t cost);

    /// What waited when the socket was closed or a write failed, what came after that, and the send that would have
    /// passed the limit.
    const Unsent& Dropped() const;

    /// Ends whatever is under way. Bytes that a slow peer has left no room for yet are dropped.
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
