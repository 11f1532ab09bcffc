#include "VelkLite/Net/GameSocketServer.h"

#include "VelkLite/Logger/LastingFault.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Net {

void GameSocketServerSession::OnEnd() {
    GameSocketConn::OnEnd();
    if (handleClose_) {
        handleClose_(*this);
    }
}

void GameSocketServer::Startup() {
    if (Runing()) {
        return;
    }
    constexpr int backlog = 1024;
    const auto listener = Base::New<Socket>();
    if (const auto error = Base::Try([&] { listener->Listen(port_, backlog); })) {
        Log::Error(*error, "Startup socket server fail, port={0}, error={1}", port_, error->Message());
        return;
    }
    socket_ = listener;
    startAccept(listener);
}

void GameSocketServer::Shutdown() {
    const auto listener = std::exchange(socket_, nullptr);
    if (!listener) {
        return;
    }
    for (const auto& [identity, conn] : std::exchange(conns_, {})) {
        conn->Close();
    }
    if (const auto error = Base::Try([&] { listener->Close(); })) {
        Log::Error(*error, "Shutdown socket server fail, port={0}, error={1}", port_, error->Message());
    }
}

void GameSocketServer::SendAll(const Base::Bytes& bytes) {
    for (const auto& [identity, conn] : std::map(conns_)) {
        if (conn->Connected()) {
            conn->Send(bytes);
        }
    }
}

std::shared_ptr<GameSocketConn> GameSocketServer::onAccept(std::shared_ptr<Socket> socket,
                                                           GameSocketServerSession::CloseCallback onClose) {
    Log::Debug("Create new socket conn, socket={0}", socket);
    const auto conn = Base::New<GameSocketServerSession>(std::move(onClose));
    conn->Start(std::move(socket));
    return conn;
}

Base::Task<> GameSocketServer::startAccept(std::shared_ptr<Socket> listener) {
    // A shortage is said once, and its news at most once a second: it may come and go with every connection that
    // ends.
    LastingFault shortage;
    std::optional<Base::Duration> lastSaid;
    // Its own listener, not any: the server may have been stopped and started again meanwhile.
    while (socket_ == listener) {
        const int port = listener->LocalPort();
        std::shared_ptr<Socket> socket;
        std::optional<Base::Error> error;
        bool isShortage = false;
        try {
            socket = co_await listener->Accept();
        } catch (const AcceptShortage&) {
            error = Base::Error::Current();
            isShortage = true;
        } catch (...) {
            error = Base::Error::Current();
        }
        if (socket_ != listener) {
            break;
        }
        if (socket) {
            shortage.Ended("Socket server accepts again, port={0}", port);
            Base::TryOrReport([&] { admit(socket); });
        } else if (isShortage) {
            const Base::Duration now = Base::Clock::Now();
            if (!lastSaid || now - *lastSaid >= std::chrono::seconds(1)) {
                lastSaid = now;
                shortage.Happened(*error, "Socket server cannot accept for now, port={0}, error={1}", port,
                                  error->Message());
            }
            co_await Base::Delay(AcceptRetryPause);
        } else {
            if (error) {
                Log::Error(*error, "Socket server accept error, port={0}", port);
            } else {
                Log::Error("Socket server accept error, port={0}", port);
            }
            Shutdown();
        }
    }
}

void GameSocketServer::admit(const std::shared_ptr<Socket>& socket) {
    const auto conn = onAccept(socket, [server = std::weak_ptr(Base::Shared(this))](GameSocketConn& ended) {
        if (const auto alive = server.lock()) {
            alive->onConnClose(ended);
        }
    });
    if (!Runing()) {
        socket->Close();
    }
    // A connection that has ended already said so before it could be listed.
    if (conn && socket->Connected()) {
        conns_[conn->GetIdentity()] = conn;
    }
}

void GameSocketServer::onConnClose(GameSocketConn& conn) {
    const auto held = conns_.extract(conn.GetIdentity());
    conn.Close();
}

} // namespace Tech::Velk::Net
