#include "Base/Error.h"
#include "Support/LogCapture.h"
#include "VelkLite/Data/NewByteBuffer.h"
#include "VelkLite/Net/GameDataPacket.h"
#include "VelkLite/Utils/Encoding.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Net {
namespace {

using Base::Bytes;
using Data::ByteBuffer;
using testing::ElementsAre;
using Utils::FromHex;
using Utils::ToHex;

TEST(GameDataPacket, ComesOutOfABufferOnlyWhenItIsWhole) {
    const GameDataPacket packet{0xF1020304, 0x0506070809, -2, 7, Base::ToBytes("hi")};
    const Bytes wire = packet.ToBytes();
    EXPECT_EQ(ToHex(wire), "00000002f10203040000000506070809fffffffe000000076869");

    ByteBuffer buffer;
    for (const std::uint8_t& byte : wire) {
        EXPECT_FALSE(GameDataPacket::From(buffer));
        buffer.Write({&byte, 1});
    }
    buffer.Write(GameDataPacket().ToBytes());
    EXPECT_EQ(GameDataPacket::From(buffer, false), packet);
    EXPECT_EQ(GameDataPacket::From(buffer), packet);
    EXPECT_EQ(GameDataPacket::From(buffer), GameDataPacket());
    EXPECT_EQ(buffer.Size(), 0);
}

TEST(GameDataPacket, ANegativeOrExcessiveLengthIsBad) {
    for (const auto& [length, isBad] :
         {std::pair("ffffffff", true), {"7ffffff0", true}, {"04000001", true}, {"04000000", false}}) {
        ByteBuffer buffer(FromHex(length + std::string(60, '0')));
        EXPECT_FALSE(GameDataPacket::From(buffer));
        EXPECT_EQ(GameDataPacket::BadLength(buffer).has_value(), isBad) << length;
    }
}

TEST(GameDataPacket, IsScrambledAsTheServersExpect) {
    PacketKeys keys(32);
    for (int i = 0; i < 32 * 7; ++i) {
        keys[i / 7].push_back(static_cast<std::uint8_t>(i));
    }
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {1700000000123, "hello world", "0000000bbacc16f00000018bcfe5687b0000000100000002abd8d2d3afe1b5accfd2db"},
        {-33, "hello", "0000000507656c4fffffffffffffffdf00000001000000026562646565"},
        {33, "", "000000000000002200000000000000210000000100000002"},
        {0, "plain", "000000050000000000000000000000000000000100000002706c61696e"},
    };
    for (const auto& [time, text, expected] : cases) {
        Bytes wire = GameDataPacket{0, time, 1, 2, Base::ToBytes(text)}.ToBytes();
        ASSERT_TRUE(GameDataPacket::Encode(wire, keys));
        EXPECT_EQ(ToHex(wire), expected);
        ASSERT_TRUE(GameDataPacket::Decode(wire, keys));
        EXPECT_EQ(Base::AsText(wire).substr(24), text);
    }
}

TEST(GameDataPacket, ScramblingNeedsAHeaderAndAKey) {
    const Support::LogCapture logs;
    const Bytes plain = GameDataPacket{.Time = 5, .Data = {1}}.ToBytes();
    Bytes wire = plain;
    EXPECT_FALSE(GameDataPacket::Decode(std::span(wire).first(10), {{1}}));
    EXPECT_FALSE(GameDataPacket::Encode(wire, {}));
    EXPECT_FALSE(GameDataPacket::Encode(wire, PacketKeys(1)));
    EXPECT_EQ(wire, plain);
    EXPECT_THAT(logs.Errors(), ElementsAre("Data is too short: 10", "Keys is empty", "Key 0 is empty"));
}

TEST(ByteBuffer, CapacityDoublesAndHalvesWhileTheBytesKeepTheirOrder) {
    Bytes bytes(3000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i % 251);
    }
    ByteBuffer buffer(bytes);
    for (const auto& [rest, capacity] : {std::pair(2048, 4096), {1500, 2048}, {100, 1024}}) {
        buffer.Remove(buffer.Size() - rest);
        EXPECT_EQ(buffer.Capacity(), capacity);
        EXPECT_TRUE(std::ranges::equal(buffer.Buffer(), std::span(bytes).last(rest)));
    }
    buffer.Write(buffer.Buffer());
    EXPECT_TRUE(std::ranges::equal(buffer.Buffer().last(100), std::span(bytes).last(100)));
    buffer.Write(bytes);
    buffer.Clear();
    EXPECT_EQ(buffer.Capacity(), 1024);
}

TEST(ByteBuffer, BadRangesAreLoggedAndChangeNothing) {
    const Support::LogCapture logs;
    ByteBuffer buffer(Bytes{1, 2});
    buffer.Write(nullptr);
    buffer.Write(Bytes());
    buffer.Write(Bytes(3), 1, 3);
    buffer.Remove(0);
    buffer.Remove(3);
    EXPECT_EQ(buffer.Size(), 2);
    EXPECT_THAT(logs.Errors(), ElementsAre("Data is null", "Bad pos or length, data:0 pos:0 length:0",
                                           "Bad pos or length, data:3 pos:1 length:3", "Bad remove size : 0/2",
                                           "Bad remove size : 3/2"));
}

TEST(NewByteBuffer, ReadsWritesAndRemovesAtItsPosition) {
    Data::NewByteBuffer stream;
    stream.Write(Bytes{9, 1, 2, 3, 4}, 1, 4);
    stream.Seek(1, Data::SeekOrigin::End);
    stream.WriteByte(5);
    EXPECT_EQ(stream.ReadByte(), -1);

    stream.SetPosition(1);
    stream.Remove(6);
    stream.Remove(2);
    EXPECT_THAT(stream.ToArray(), ElementsAre(1, 4, 0, 5));

    Bytes read(5);
    EXPECT_EQ(stream.Read(read, 1, 4), 3);
    EXPECT_THAT(read, ElementsAre(0, 4, 0, 5, 0));
    EXPECT_THROW(stream.Read(read, 2, 4), Base::ArgumentError);
    EXPECT_THROW(stream.Seek(-5, Data::SeekOrigin::Current), Base::ArgumentError);
}

} // namespace
} // namespace Tech::Velk::Net
