#include "VelkLite/Net/Socket.h"

#include "Base/Text.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>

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
    return failure.category() == asio::system_category() && std::ranges::find(passing, failure.value()) != passing.end();
}

} // namespace

struct Socket::Impl {
    struct Outgoing {
        Base::Bytes Bytes;
        std::size_t Sent = 0;
        Base::TaskSource<bool> Done;
    };

    void BecomeConnected() {
        asio::error_code ignored;
        Stream.non_blocking(true, ignored);
        IsConnected = true;
    }

    tcp::socket Stream{Base::MainLoop::Context()};
    tcp::acceptor Listener{Base::MainLoop::Context()};
    bool IsConnected = false;

    std::array<std::uint8_t, 1024> ReceiveBuffer{};
    std::deque<Outgoing> Outbox;
    bool IsFlushing = false;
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

Base::Task<bool> Socket::Send(Base::Bytes bytes) {
    impl_->Outbox.push_back({.Bytes = std::move(bytes)});
    Base::Task<bool> task = impl_->Outbox.back().Done.GetTask();
    if (!impl_->IsFlushing) {
        flush();
    }
    return task;
}

// Writes at once for as long as the system takes the bytes, so that a last word followed by `Close` still arrives.
// Asio writes with MSG_NOSIGNAL, so a vanished peer is a failure and no signal.
Base::Task<> Socket::flush() {
    impl_->IsFlushing = true;
    while (!impl_->Outbox.empty()) {
        Impl::Outgoing& next = impl_->Outbox.front();
        asio::error_code failure;
        next.Sent += impl_->Stream.write_some(asio::buffer(next.Bytes) + next.Sent, failure);
        if (failure == asio::error::would_block) {
            co_await completionOf([&](auto done) { impl_->Stream.async_wait(tcp::socket::wait_write, done); });
        } else if (failure || next.Sent == next.Bytes.size()) {
            const Base::TaskSource<bool> done = std::move(next.Done);
            impl_->Outbox.pop_front();
            done.SetResult(!failure);
        }
    }
    impl_->IsFlushing = false;
}

void Socket::Close() {
    // The descriptor is released even if closing reports a failure, so there is nothing to be done about one.
    asio::error_code ignored;
    impl_->Stream.close(ignored);
    impl_->Listener.close(ignored);
    impl_->IsConnected = false;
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
