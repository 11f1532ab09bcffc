#include "VelkLite/Net/Socket.h"

#include "Base/Text.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <limits>
#include <set>

namespace Tech::Velk::Net {
namespace {

using asio::ip::tcp;

asio::ip::port_type checkedPort(int port) {
    if (port < 0 || port > 65535) {
        throw Base::ArgumentError(Base::Format("Not a port: {0}", port));
    }
    return static_cast<asio::ip::port_type>(port);
}

tcp::endpoint endPointOf(const std::string& host, int port) {
    asio::error_code failure;
    const asio::ip::address address = asio::ip::make_address(host, failure);
    if (failure) {
        throw Base::ArgumentError("Not a numeric IP address: " + host);
    }
    return {address, checkedPort(port)};
}

struct Outcome {
    asio::error_code Failure;
    std::size_t Count = 0;
};

/// Awaits the Asio operation that `start` begins with the handler it is given.
template <class Start>
Base::Task<Outcome> completionOf(Start start) {
    const Base::TaskSource<Outcome> source;
    start([source](asio::error_code failure, std::size_t count = 0) { source.SetResult({failure, count}); });
    return source.GetTask();
}

/// Whether an accept that failed so may succeed later on the same listener.
bool isPassing(const asio::error_code& failure) {
    static constexpr std::array passing{EMFILE, ENFILE, ENOBUFS, ENOMEM, ECONNABORTED};
    return failure.category() == asio::system_category() &&
           std::ranges::find(passing, failure.value()) != passing.end();
}

} // namespace

struct Socket::Impl {
    /// Bytes that wait to be written. Small sends share a block; a large one keeps its own bytes.
    struct Block {
        Base::Bytes Bytes;
        std::size_t Written = 0;
        std::int64_t Cost = 0;
        bool IsShared = false; ///< Whether later small sends are copied in.
        Base::TaskSource<> Done;
    };

    /// Closes the descriptors, and leaves what waits to whoever drops it.
    void Shut() {
        // The descriptor is released even if closing reports a failure, so there is nothing to be done about one.
        asio::error_code ignored;
        Stream.close(ignored);
        Listener.close(ignored);
        IsConnected = false;
    }

    void BecomeConnected() {
        asio::error_code ignored;
        Stream.non_blocking(true, ignored);
        IsConnected = true;
    }

    void Drop(std::int64_t sends, std::int64_t bytes, std::string_view reason) {
        Dropped.Sends += sends;
        Dropped.Bytes += bytes;
        if (Dropped.Reason.empty()) {
            Dropped.Reason = reason;
        }
    }

    /// Drops whatever waits. The tasks are done last, since their waiters may send again.
    void DropWaiting(std::string_view reason) {
        if (Outbox.empty()) {
            return;
        }
        Drop(std::ssize(Unwritten), UnsentBytes, reason);
        const std::deque<Block> dropped = std::exchange(Outbox, {});
        BlockCosts.clear();
        Unwritten.clear();
        UnsentBytes = 0;
        UnsentCost = 0;
        for (const Block& block : dropped) {
            block.Done.SetResult();
        }
    }

    void CountWritten(std::size_t count) {
        UnsentBytes -= static_cast<std::int64_t>(count);
        while (count > 0) {
            const std::size_t part = std::min<std::size_t>(count, Unwritten.front());
            count -= part;
            if ((Unwritten.front() -= static_cast<std::uint32_t>(part)) == 0) {
                Unwritten.pop_front();
                UnsentCost -= CostPerSend;
            }
        }
    }

    tcp::socket Stream{Base::MainLoop::Context()};
    tcp::acceptor Listener{Base::MainLoop::Context()};
    bool IsConnected = false;

    std::array<std::uint8_t, 1024> ReceiveBuffer{};

    std::deque<Block> Outbox;
    std::multiset<std::int64_t> BlockCosts; ///< Those of the blocks in `Outbox`, for the largest.
    std::deque<std::uint32_t> Unwritten;    ///< For each send that is not wholly written, how much of it is left.
    std::int64_t UnsentBytes = 0;
    std::int64_t UnsentCost = 0;
    std::int64_t MaxUnsentCost = std::numeric_limits<std::uint32_t>::max();
    bool HasFailed = false; ///< Whether a write has failed, which leaves nothing to send to.
    bool IsFlushing = false;
    Unsent Dropped;
};

Socket::Socket() : impl_(std::make_unique<Impl>()) {}
Socket::~Socket() = default;

void Socket::CheckEndPoint(const std::string& host, int port) {
    endPointOf(host, port);
}

Base::Task<> Socket::Connect(std::string host, int port, std::optional<Base::Duration> patience) {
    const tcp::endpoint peer = endPointOf(host, port);
    const auto isOver = std::make_shared<bool>(false);
    const auto hasTimedOut = std::make_shared<bool>(false);
    if (patience) {
        Base::MainLoop::PostAfter(*patience, [socket = std::weak_ptr(Base::Shared(this)), isOver, hasTimedOut] {
            const auto alive = socket.lock();
            if (alive && !*isOver) {
                *hasTimedOut = true;
                alive->Close();
            }
        });
    }
    auto [failure, count] = co_await completionOf([&](auto done) { impl_->Stream.async_connect(peer, done); });
    *isOver = true;
    if (*hasTimedOut) {
        failure = asio::error::timed_out;
    } else if (!failure && !impl_->Stream.is_open()) {
        failure = asio::error::operation_aborted; // Closed between the success and the news of it.
    }
    if (failure) {
        Close();
        throw Base::IOError(Base::Format("Cannot connect to {0}:{1}: {2}", host, port, failure.message()));
    }
    impl_->BecomeConnected();
}

void Socket::Listen(int port, int backlog) {
    const tcp::endpoint local(tcp::v4(), checkedPort(port));
    const auto error = Base::Try([&] {
        impl_->Listener.open(local.protocol());
        impl_->Listener.set_option(tcp::acceptor::reuse_address(true));
        impl_->Listener.bind(local);
        impl_->Listener.listen(backlog);
    });
    if (error) {
        Close();
        throw Base::IOError(error->Message());
    }
}

Base::Task<std::shared_ptr<Socket>> Socket::Accept() {
    const auto peer = Base::New<Socket>();
    const Outcome outcome =
        co_await completionOf([&](auto done) { impl_->Listener.async_accept(peer->impl_->Stream, done); });
    if (!impl_->Listener.is_open()) {
        co_return nullptr;
    }
    if (const asio::error_code failure = outcome.Failure) {
        if (isPassing(failure)) {
            throw AcceptShortage(failure.message());
        }
        throw Base::IOError(failure.message());
    }
    peer->impl_->BecomeConnected();
    co_return peer;
}

Base::Task<Base::Bytes> Socket::Receive() {
    auto& buffer = impl_->ReceiveBuffer;
    const Outcome outcome =
        co_await completionOf([&](auto done) { impl_->Stream.async_read_some(asio::buffer(buffer), done); });
    co_return Base::Bytes(buffer.begin(), buffer.begin() + (Connected() ? outcome.Count : 0));
}

Base::Task<> Socket::Send(Base::Bytes bytes) {
    Impl& self = *impl_;
    if (bytes.empty()) {
        return Base::Done();
    }
    if (self.HasFailed || !self.Stream.is_open()) {
        self.Drop(1, std::ssize(bytes), "the connection has ended");
        return Base::Done();
    }

    // With nothing waiting, what the system takes at once costs nothing here.
    std::size_t written = 0;
    if (self.Outbox.empty()) {
        asio::error_code failure;
        written = self.Stream.write_some(asio::buffer(bytes), failure);
        if (failure && failure != asio::error::would_block) {
            self.HasFailed = true;
            self.Drop(1, std::ssize(bytes), failure.message());
            return Base::Done();
        }
        if (written == bytes.size()) {
            return Base::Done();
        }
    }

    const std::size_t rest = bytes.size() - written;
    const bool joins = !self.Outbox.empty() && self.Outbox.back().IsShared &&
                       self.Outbox.back().Bytes.size() + rest <= static_cast<std::size_t>(BlockBytes);
    const bool isOwn = !joins && rest >= static_cast<std::size_t>(BlockBytes / 2);
    const std::int64_t blockCost =
        joins ? 0 : CostPerBlock + (isOwn ? static_cast<std::int64_t>(bytes.capacity()) : BlockBytes);
    // The largest block is left out, so that one send of up to 4 GiB reaches a peer that reads. What is left of a
    // larger one would not fit in its count.
    const std::int64_t largest = std::max(self.BlockCosts.empty() ? 0 : *self.BlockCosts.rbegin(), blockCost);
    if (self.UnsentCost + blockCost + CostPerSend - largest > self.MaxUnsentCost ||
        rest > std::numeric_limits<std::uint32_t>::max()) {
        const std::string reason = Base::Format("more than {0} bytes waited to be sent", self.MaxUnsentCost);
        // Shut first, so that a send from a waiter that the drop wakes is refused as after a close, and never
        // follows a block that was only partly written.
        self.Shut();
        self.Drop(1, static_cast<std::int64_t>(rest), reason);
        self.DropWaiting(reason);
        return Base::Done();
    }

    if (joins) {
        Base::Bytes& block = self.Outbox.back().Bytes;
        block.insert(block.end(), bytes.begin() + static_cast<std::ptrdiff_t>(written), bytes.end());
    } else if (isOwn) {
        self.Outbox.push_back({.Bytes = std::move(bytes), .Written = written, .Cost = blockCost});
    } else {
        Base::Bytes block;
        block.reserve(BlockBytes);
        block.assign(bytes.begin() + static_cast<std::ptrdiff_t>(written), bytes.end());
        self.Outbox.push_back({.Bytes = std::move(block), .Cost = blockCost, .IsShared = true});
    }
    if (!joins) {
        self.BlockCosts.insert(blockCost);
    }
    self.Unwritten.push_back(static_cast<std::uint32_t>(rest));
    self.UnsentBytes += static_cast<std::int64_t>(rest);
    self.UnsentCost += blockCost + CostPerSend;

    Base::Task<> task = self.Outbox.back().Done.GetTask();
    if (!self.IsFlushing) {
        flush();
    }
    return task;
}

// Writes at once for as long as the system takes the bytes, so that a last word followed by `Close` still arrives.
// Asio writes with MSG_NOSIGNAL, so a vanished peer is a failure and no signal.
Base::Task<> Socket::flush() {
    Impl& self = *impl_;
    self.IsFlushing = true;
    while (!self.Outbox.empty()) {
        Impl::Block& next = self.Outbox.front();
        asio::error_code failure;
        const std::size_t count = self.Stream.write_some(asio::buffer(next.Bytes) + next.Written, failure);
        next.Written += count;
        self.CountWritten(count);
        if (failure == asio::error::would_block) {
            co_await completionOf([&](auto done) { self.Stream.async_wait(tcp::socket::wait_write, done); });
        } else if (failure) {
            self.HasFailed = true;
            self.DropWaiting(failure.message());
        } else if (next.Written == next.Bytes.size()) {
            const Base::TaskSource<> done = std::move(next.Done);
            self.UnsentCost -= next.Cost;
            self.BlockCosts.erase(self.BlockCosts.find(next.Cost));
            self.Outbox.pop_front();
            done.SetResult();
        }
    }
    self.IsFlushing = false;
}

std::int64_t Socket::UnsentCost() const {
    return impl_->UnsentCost;
}

void Socket::LimitUnsent(std::int64_t cost) {
    // Beyond it, what is left of a send would not fit in its count.
    impl_->MaxUnsentCost = std::min<std::int64_t>(cost, std::numeric_limits<std::uint32_t>::max());
}

const Socket::Unsent& Socket::Dropped() const {
    return impl_->Dropped;
}

void Socket::Close() {
    impl_->Shut();
    impl_->DropWaiting("the socket was closed");
}

bool Socket::Connected() const {
    return impl_->IsConnected;
}

int Socket::LocalPort() const {
    asio::error_code ignored;
    return (impl_->Listener.is_open() ? impl_->Listener.local_endpoint(ignored) : impl_->Stream.local_endpoint(ignored))
        .port();
}

std::string Socket::ToString() const {
    return Base::ToText(GetIdentity());
}

} // namespace Tech::Velk::Net
