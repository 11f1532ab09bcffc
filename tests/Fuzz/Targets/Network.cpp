#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "Fuzz/Targets/Target.h"
#include "VelkEngine/Core/GameTime.h"
#include "VelkEngine/Net/PacketBody.h"
#include "VelkEngine/Net/PercentEncoding.h"
#include "VelkLite/Net/GamePacketClient.h"
#include "VelkLite/Net/GameTextDataConn.h"
#include "VelkLite/Utils/Encoding.h"
#include "Zemlox/Sys/SysConst.h"

#include <algorithm>

namespace {

using namespace Velk::Zemlox;
using Fuzz::Require;

/// Writes the packets that it receives back into one stream.
struct PacketEcho : GamePacketClient {
    PacketEcho() : GamePacketClient("", 0) {}
    using GamePacketClient::OnData;
    void OnPacket(const GameDataPacket& packet) override { packet.ToBytes(Stream); }

    Base::Bytes Stream;
};

struct LineCollector : GameTextDataConn {
    using GameTextDataConn::OnData;
    void OnText(const std::string& text) override { Lines.push_back(text); }

    std::vector<std::string> Lines;
};

/// The length of the whole packets at the front of `stream`.
std::size_t wholePackets(Base::ByteSpan stream) {
    std::size_t end = 0;
    while (stream.size() - end >= GameDataPacket::HEADER_SIZE) {
        const std::uint8_t* const at = &stream[end];
        const std::size_t size =
            GameDataPacket::HEADER_SIZE + (std::size_t{at[0]} << 24 | at[1] << 16 | at[2] << 8 | at[3]);
        if (size > stream.size() - end) {
            break;
        }
        end += size;
    }
    return end;
}

template <class Record>
void readAnswer(std::string_view text) {
    std::optional<Record> record;
    if (Fuzz::Accepts([&] { record = Base::FromJsonText<std::optional<Record>>(text); })) {
        const std::string written = Base::ToJsonText(record);
        Require(Base::ToJsonText(Base::FromJsonText<std::optional<Record>>(written)) == written);
    }
}

} // namespace

/// What a socket receives: the same packets and lines come out wherever the stream is cut.
FUZZ_TARGET(SocketStream) {
    const auto packets = Base::New<PacketEcho>();
    const auto lines = Base::New<LineCollector>();
    for (Base::ByteSpan rest = input; !rest.empty();) {
        const Base::ByteSpan piece = rest.first(std::min<std::size_t>(rest.size(), 1 + rest.back() % 97 + rest[0] % 5));
        packets->OnData(piece);
        lines->OnData(piece);
        rest = rest.subspan(piece.size());
    }

    // A bad length ends a real connection. This one is fed on, and may find more.
    const Base::ByteSpan whole = input.first(wholePackets(input));
    Require(Base::AsText(packets->Stream).starts_with(Base::AsText(whole)));
    Require(packets->Stream.size() == whole.size() || input[whole.size()] >= 4);

    std::vector<std::string> expected = Base::Split(Base::ValidUtf8(Base::AsText(input)), '\n');
    expected.pop_back();
    Require(lines->Lines == expected);
}

/// The body of a reply: as a packet's text, as the wire form inside that, and as each answer of the start-up.
FUZZ_TARGET(HttpReply) {
    const std::string_view text = Base::AsText(input);
    const PacketKeys& keys = Velk::Zemlox::Sys::SysConst::Keys();
    for (const std::string& body : {std::string(text), ToBase64(input)}) {
        if (const auto packet = PacketBody::Decode(body, keys).Packet) {
            PacketBody again = PacketBody::Decode(PacketBody::Encode(&*packet, keys, text), keys);
            Require(again.Packet && again.Extra == Base::ValidUtf8(text));
            again.Packet->Sign = packet->Sign;
            Require(again.Packet == packet);
        }
    }
    Require(std::ranges::equal(FromBase64(ToBase64(input)), input));
    Require(DecodePercents(text).size() <= text.size());
    Require(DecodePercents(EncodeFormText(text)) == text && DecodePercents(EncodeQueryText(text)) == text);

    readAnswer<Velk::Zemlox::Data::StaticInitInfo>(text);
    readAnswer<Velk::Zemlox::Data::InitInfo>(text);
    if (const auto time = Base::ParseNumber<std::int64_t>(text)) {
        GameTime::Adjust(*time, 0, true);
        Require(GameTime::GetUniqueMSTimeStamp() < GameTime::GetUniqueMSTimeStamp());
        // A time that no calendar has may be refused.
        Base::TryOrReport([] { GameTime::GetTomorrowZeroMSTimeStamp(); });
    }
}
