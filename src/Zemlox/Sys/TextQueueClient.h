#pragma once

#include "VelkEngine/Frames/IOnFrame.h"
#include "VelkEngine/Net/HttpPacketClient.h"
#include "VelkEngine/Net/RequestQueue.h"
#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Sys {

/// Sends text requests one at a time and in order, repeating each for as long as the network fails. The frame bus
/// keeps it alive until `Dispose`. Main thread only.
class TextQueueClient : public HttpPacketClient, public IOnFrame, public Base::MadeByNew {
public:
    /// Nothing for a request that failed, timed out or was dropped.
    using Answer = std::optional<std::string>;

    // Sent on `MsgBus`, each with the client as "this". The first also has the int "code".
    static constexpr const char* Msg_ServerError = "GameClient:ServerError";
    static constexpr const char* Msg_Disconnected = "GameClient:Disconnect";
    static constexpr const char* Msg_Reconnected = "GameClient:Reconnect";

    TextQueueClient(std::string url, std::optional<PacketKeys> keys, ExtraFun extraFun);

    /// Names an op code in log lines.
    std::function<std::string(int op)> OPNameFun = Base::ToText<int>;

    /// A positive `timeout`, in seconds, gives the request up if it is still waiting by then, or is about to be sent
    /// again. An attempt under way is not cut short. `extra` is not used: the constructor's function makes that text.
    Base::Task<Answer> TextRequest(int op, std::string text, std::string_view extra = {}, float timeout = -1);

    /// False from a network error until the server is next reached. A change sends its message.
    bool Connected() const { return connected_; }
    void SetConnected(bool value);

    /// Completes the waiting requests with nothing.
    void ClearWaitReqeusts() { requests_.DropWaiting(); }

    /// Once a second, gives up the waiting requests whose time has run out.
    float OnFrame(float time) override;

    virtual void Dispose();

protected:
    void OnConstructed() override;

private:
    struct TextRequestItem {
        int OP = 0;
        std::string Text;
        std::optional<Base::Duration> Deadline;

        bool IsTimeout() const { return Deadline && *Deadline < Base::Clock::Now(); }
    };

    Base::Task<Answer> executeRequest(TextRequestItem item);
    Answer readAnswer(int op, const HttpPacketResult& reply);
    std::string opName(int op) const { return OPNameFun ? OPNameFun(op) : Base::ToText(op); }

    const ExtraFun extraFun_;
    RequestQueue<TextRequestItem, Answer> requests_;
    bool connected_ = true;
};

} // namespace Velk::Zemlox::Sys
