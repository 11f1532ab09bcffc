#include "VelkLite/Net/GameSocketClient.h"

#include "Base/Settings.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Net {

Base::Task<> GameSocketClient::Connect() {
    if (active_) {
        co_return;
    }
    active_ = true;
    Socket::CheckEndPoint(host_, port_);

    // A loop that `Disconnect` has told to stop may still be winding down. It then simply carries on.
    if (!loop_ || loop_->IsDone()) {
        loop_ = keepConnected();
    }
    co_await *loop_;
}

void GameSocketClient::Disconnect() {
    active_ = false;
    if (const auto attempt = std::exchange(attempt_, nullptr)) {
        attempt->Close();
    }
    Close();
    std::exchange(pause_, {}).SetResult();
}

Base::Task<> GameSocketClient::keepConnected() {
    while (active_) {
        // An attempt that `Disconnect` called off is no failure.
        if (const auto error = co_await Base::TryAwait(connectOnce()); error && attempt_) {
            Log::Error(*error, "{0}", error->Message());
        }
        if (active_) {
            pause_ = {};
            Base::MainLoop::PostAfter(ReconnectPause, [pause = pause_] { pause.SetResult(); });
            co_await pause_.GetTask();
        }
    }
}

Base::Task<> GameSocketClient::connectOnce() {
    const auto socket = attempt_ = Base::New<Socket>();
    co_await socket->Connect(host_, port_, Base::FromSeconds(Base::Settings::Get("ConnectTimeoutSeconds", 5.0)));
    Log::Debug("Connect to {0}, socket={1}", Base::Format("{0}:{1}", host_, port_), socket);
    co_await Start(socket);
}

} // namespace Tech::Velk::Net
