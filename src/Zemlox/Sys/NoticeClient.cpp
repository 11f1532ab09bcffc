/*
 * Keeps a notice connection alive and passes its packets on. `OnStart` sends the identity and
 * joins the frame bus, `OnFrame` repeats the identity as a heartbeat, and `OnEnd` leaves the bus.
 */
#include "Zemlox/Sys/NoticeClient.h"

#include "VelkEngine/Frames/FrameBus.h"
#include "Zemlox/Sys/SysConst.h"

namespace Velk::Zemlox::Sys {

NoticeClient::NoticeClient(std::string host, int port, int initCode, int beatCode, std::string userId,
                           PacketHandler onPacket)
    : GamePacketClient(std::move(host), port),
      initCode_(initCode),
      beatCode_(beatCode),
      userId_(std::move(userId)),
      onPacket_(std::move(onPacket)) {}

float NoticeClient::OnFrame(float time) {
    sinceHeartbeat_ += time;
    // Steps come about 5 s apart, and 30 is not yet more than 30, so the beat falls at 35. The
    // count starts again even when there is no connection to send on.
    if (sinceHeartbeat_ > 30) {
        sinceHeartbeat_ = 0;
        if (Connected()) {
            sendIdentity(beatCode_);
        }
    }
    return 5;
}

void NoticeClient::OnStart() {
    GamePacketClient::OnStart();
    sendIdentity(initCode_);
    FrameBus::Add(Base::Shared(this));
}

void NoticeClient::OnEnd() {
    GamePacketClient::OnEnd();
    FrameBus::Remove(this);
}

void NoticeClient::OnPacket(const GameDataPacket& packet) {
    GamePacketClient::OnPacket(packet);
    if (onPacket_) {
        onPacket_(packet);
    }
}

void NoticeClient::sendIdentity(int code) {
    SendJson(code, "ucid", SysConst::UCID, "user", userId_);
}

} // namespace Velk::Zemlox::Sys
