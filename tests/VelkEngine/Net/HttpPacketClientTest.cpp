#include "Base/Json.h"
#include "Support/EngineTest.h"
#include "Support/HttpServer.h"
#include "VelkEngine/Net/PercentEncoding.h"
#include "VelkEngine/Net/QueueHttpPacketClient.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Net {
namespace {

using Support::RunUntilDone;
using testing::ElementsAre;
using testing::SizeIs;

const PacketKeys Keys{{1, 2, 3}, {4, 5, 6, 7, 8}};

/// Its server sends every request back as the reply.
class HttpPackets : public Support::EngineTest {
protected:
    HttpPackets() {
        Server.On("/", [](const Support::HttpRequest& request) {
            return Support::HttpReply{.Body = DecodePercents(request.Body)};
        });
    }

    Support::HttpServer Server;
    std::shared_ptr<HttpPacketClient> Client = Base::New<HttpPacketClient>(Server.Url(), Keys);
};

TEST_F(HttpPackets, TheBodyIsTheScrambledPacketABlankAndTheExtraText) {
    const auto packet = Base::New<GameDataPacket>(GameDataPacket{0, 1'700'000'000'123, 1, 2, Base::ToBytes("hello")});
    const HttpPacketResult reply = RunUntilDone(Client->Request(packet, [](const auto&) { return "id&sign x"; }));

    EXPECT_EQ(Server.Requests().at(0).Body, "AAAABciABZ8AAAGLz%2bVoewAAAAEAAAACYGFpamg%3d%20id%26sign%20x");
    EXPECT_EQ(reply.Packet.value().GetStringData(), "hello");
    EXPECT_EQ(reply.Extra, "id&sign x");
}

TEST_F(HttpPackets, PacketsOfOneMillisecondGetDifferentTimesBeforeTheyAreSigned) {
    const auto time = [](const GameDataPacket& packet) { return std::to_string(packet.Time); };
    const auto packet = Base::New<GameDataPacket>();
    const auto first = Client->Request(packet, time);
    const auto second = HttpPacketClient(Server.Url(), Keys).Request(1, 0, "text", time);
    Client.reset();

    EXPECT_EQ(RunUntilDone(first).Extra, time(*packet));
    EXPECT_GT(RunUntilDone(second).Packet.value().Time, packet->Time);
}

TEST_F(HttpPackets, APacketThatIsMissingOrCannotBeScrambledIsLeftOut) {
    const GameDataPacket packet{.Time = 1};
    EXPECT_EQ(PacketBody::Encode(nullptr, Keys, "x"), " x");
    EXPECT_EQ(PacketBody::Encode(&packet, PacketKeys(), "x"), " x");
    EXPECT_EQ(PacketBody::Encode(&packet, std::nullopt), "AAAAAAAAAAAAAAAAAAAAAQAAAAAAAAAA");
}

TEST_F(HttpPackets, AnUnusableReplyIsASuccessWithoutAPacket) {
    const std::pair<std::string, std::optional<std::string>> replies[] = {
        {"", std::nullopt},
        {"<html> page", "page"},
        {"AAAA ", ""},
        {"AAAAAQAAAAAAAAAAAAAAAQAAAAAAAAAA", std::nullopt}, // Declares a byte that is not there.
        {"/////wAAAAAAAAAAAAAAAQAAAAAAAAAA", std::nullopt}, // Declares -1.
    };
    for (const auto& [body, extra] : replies) {
        Server.On("/", body);
        const HttpPacketResult reply = RunUntilDone(Client->Request(1, 0, "text"));
        EXPECT_TRUE(reply.Result.IsSuccess() && !reply.Packet) << body;
        EXPECT_EQ(reply.Extra, extra) << body;
    }
    EXPECT_THAT(Logs().Errors(), ElementsAre("Data is too short: 3"));
}

// A server, or a proxy before it, that sends the first answer again: once while the connection waits for the next
// request, and once in place of the third answer, when nothing in HTTP tells it from the answer asked for.
TEST_F(HttpPackets, EachRequestGetsItsOwnAnswerOrFails) {
    const auto answerTo = [](const Support::HttpRequest& request) {
        const std::string body = DecodePercents(request.Body);
        return Base::Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n{1}", body.size(), body);
    };
    Server.On("/", [&](const Support::HttpRequest& request) {
        if (const auto received = Server.Requests(); received.size() == 3) {
            Server.SendOnConnectionOf(request, answerTo(received[0]));
        }
        return Support::HttpReply{.Body = DecodePercents(request.Body)};
    });
    const auto buy = [&](int count) {
        return RunUntilDone(Client->Request(8, 0, Base::Format(R"({{"buy":{0}}})", count)));
    };
    EXPECT_EQ(buy(1).Packet.value().GetStringData(), R"({"buy":1})");
    Server.SendOnConnectionOf(Server.Requests().at(0), answerTo(Server.Requests().at(0)));
    EXPECT_EQ(buy(2).Packet.value().GetStringData(), R"({"buy":2})");

    const HttpPacketResult third = buy(3);
    EXPECT_EQ(third.Result.Result, Host::WebResult::ProtocolError);
    EXPECT_FALSE(third.Packet);
    // The third answer itself is left on the connection. If it has come by the time the fourth request is sent, the
    // connection is not used again; if it is still on its way, the fourth request is given it, and fails.
    const HttpPacketResult fourth = buy(4);
    if (fourth.Packet) {
        EXPECT_EQ(fourth.Packet->GetStringData(), R"({"buy":4})");
        EXPECT_THAT(Logs().Errors(), SizeIs(1));
    } else {
        EXPECT_EQ(fourth.Result.Result, Host::WebResult::ProtocolError);
        EXPECT_THAT(Logs().Errors(), SizeIs(2));
    }
}

TEST_F(HttpPackets, AnAnswerStampedWithTheServersOwnTimeIsTheAnswerOfItsCode) {
    const GameDataPacket stamped{.Time = 1'700'000'000'999, .Code = 8, .Data = Base::ToBytes("ok")};
    Server.On("/", PacketBody::Encode(&stamped, Keys, ""));
    const HttpPacketResult reply = RunUntilDone(Client->Request(8, 0, "text"));
    EXPECT_EQ(reply.Packet.value().GetStringData(), "ok");
    EXPECT_EQ(reply.Packet.value().Time, stamped.Time);

    const HttpPacketResult other = RunUntilDone(Client->Request(9, 0, "text"));
    EXPECT_EQ(other.Result.Result, Host::WebResult::ProtocolError);
    EXPECT_FALSE(other.Packet);
}

TEST_F(HttpPackets, JsonTravelsAsText) {
    EXPECT_EQ(Base::JsonText(RunUntilDone(Client->Request(1, 0, Base::ParseJson("[1]")))), "[1]");
    EXPECT_EQ(Base::JsonText(RunUntilDone(Client->Request(1, 0, Base::Json()))), "{}");
    Server.On("/", {.Status = 500});
    EXPECT_TRUE(RunUntilDone(Client->Request(1, 0, Base::Json())).is_null());
    EXPECT_EQ(Server.Count("/"), 12U);
}

TEST_F(HttpPackets, QueuedRequestsGoOneAtATimeAndAFailureEndsOnlyItsOwn) {
    std::vector<int> sent;
    auto client = Base::New<QueueHttpPacketClient>(Server.Url(), Keys, [&](const GameDataPacket& packet) {
        return sent.emplace_back(packet.Code) == 2 ? throw Base::ArgumentError("refused") : std::string();
    });
    const std::vector tasks{client->QueueRequest(1, 0, "a"), client->QueueRequest(2, 0, "b"),
                            client->QueueRequest(3, 0, "c")};
    const std::weak_ptr watcher = std::exchange(client, nullptr);
    EXPECT_THAT(sent, ElementsAre(1));

    EXPECT_EQ(RunUntilDone(tasks[2]).Packet.value().Code, 3);
    EXPECT_EQ(tasks[0].Result().Packet.value().Code, 1);
    EXPECT_THROW(tasks[1].Result(), Base::ArgumentError);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Execute queue request error, msg=refused"));
    EXPECT_TRUE(watcher.expired());
}

TEST_F(HttpPackets, QuittingWithRequestsInFlightIsSafe) {
    Server.Hold();
    const auto client = Base::New<QueueHttpPacketClient>(Server.Url(), Keys, nullptr);
    client->QueueRequest(1, 0, "sent");
    client->QueueRequest(2, 0, "waiting");
    Support::RunUntil([&] { return Server.Count("/") == 1; });
}

struct Doubler : virtual Base::Object {
    Base::Task<int> Send(int number) {
        co_await Base::Delay({});
        co_return number < 0 ? throw Base::Error("negative") : 2 * number;
    }

    RequestQueue<int, int> Queue{*this, [this](int number) { return Send(number); }};
};

TEST(RequestQueue, DroppedAndFailedRequestsGiveAnEmptyResult) {
    const auto doubler = Base::New<Doubler>();
    std::vector<Base::Task<int>> tasks;
    for (const int number : {1, 3, -2, 4}) {
        tasks.push_back(doubler->Queue.Add(number));
    }
    doubler->Queue.DropWaiting([](int number) { return number % 2 != 0; });
    EXPECT_EQ(tasks[1].Result(), 0);
    EXPECT_EQ(Support::Await(tasks[3]), 8);
    EXPECT_EQ(tasks[0].Result(), 2);
    EXPECT_EQ(tasks[2].Result(), 0);
}

} // namespace
} // namespace Tech::Velk::Orvan::Net
