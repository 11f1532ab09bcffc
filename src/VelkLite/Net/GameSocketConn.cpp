#include "VelkLite/Net/GameSocketConn.h"

#include "Base/Settings.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Tech::Velk::Net {

Base::Task<> GameSocketConn::Start(std::shared_ptr<Socket> socket) {
    if (!socket || !socket->Connected()) {
        co_return;
    }
    if (socket_) {
        throw Base::StateError("The connection is already running");
    }
    socket_ = socket;
    socket->LimitUnsent(static_cast<std::int64_t>(Base::Settings::MaxUnsentBytes()));
    forgetReceived();
    Sys::SafeCall::ExectueAction([this] { OnStart(); }, "Conn.OnStart()");

    while (socket->Connected()) {
        const Base::Bytes data = co_await socket->Receive();
        if (data.empty()) {
            Log::Debug("Connection is disconnected, socket={0}", socket);
            socket->Close();
        } else if (const auto error = Base::Try([&] { OnData(data); }); error && socket->Connected()) {
            Log::Error(*error, "Receive socket data error, socket={0}, msg={1}", socket, error->Message());
        }
    }

    forgetReceived();
    if (const Socket::Unsent& dropped = socket->Dropped(); dropped.Sends > 0) {
        Log::Error("Send data error, socket={0}, not sent: {1} sends, {2} bytes, error={3}", socket, dropped.Sends,
                   dropped.Bytes, dropped.Reason);
    }
    Sys::SafeCall::ExectueAction([this] { OnEnd(); }, "Conn.OnEnd()");
    socket_ = nullptr;
}

// Not a coroutine, so that a send that waits holds nothing but its bytes.
Base::Task<> GameSocketConn::Send(Base::Bytes bytes) {
    if (bytes.empty()) {
        return Base::Done();
    }
    if (!Connected()) {
        Log::Error("Socket connection is disconnected, Socket={0}", socket_);
        return Base::Done();
    }
    const std::size_t size = bytes.size();
    const std::int64_t dropped = socket_->Dropped().Sends;
    Base::Task<> sent = socket_->Send(std::move(bytes));
    // One that the socket refused at once is told of when the connection ends, with the others it drops.
    if (socket_->Dropped().Sends == dropped) {
        Log::Debug("Send data {0} bytes, socket={1}", size, socket_);
    }
    return sent;
}

void GameSocketConn::Close() {
    if (socket_) {
        socket_->Close();
    }
}

void GameSocketConn::OnStart() {
    Log::Debug("Start socket connection, socket={0}", socket_);
}

void GameSocketConn::OnEnd() {
    Log::Debug("End socket connection, socket={0}", socket_);
}

void GameSocketConn::OnData(Base::ByteSpan data) {
    Log::Debug("Receive data {0} bytes, socket={1}", data.size(), socket_);
}

} // namespace Tech::Velk::Net
