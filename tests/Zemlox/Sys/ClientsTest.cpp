/*
 * Tests the three clients that talk to the game's servers: queued signed requests, queued progress
 * points, and a socket for notices. An echoing test server answers, and the fixture collects the
 * messages of the request client in Messages. Requests return at once and finish as frames run, so
 * tests queue several, wait for the last and then look at the earlier ones. Outages are made with
 * Server.On and ended with Server.Mend.
 */
#include "Base/Json.h"
#include "Support/EngineTest.h"
#include "Support/Site.h"
#include "VelkLite/Msg/MsgBus.h"
#include "Zemlox/Sys/GameClient.h"
#include "Zemlox/Sys/HttpQueueClient.h"
#include "Zemlox/Sys/NoticeClient.h"
#include "Zemlox/Sys/SysConst.h"

#include <gmock/gmock.h>

namespace Velk::Zemlox::Sys {
namespace {

using namespace std::chrono_literals;
using Support::RunFor;
using Support::RunUntil;
using Support::RunUntilDone;
using testing::ElementsAre;
using testing::IsEmpty;

const Support::HttpReply NetworkError{.Body = "cut off", .IsCutOff = true};

/// The server checks each signature, and echoes each request.
class Clients : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SysConst::UCID = "device";
        Game = Base::New<GameClient>(Server.Url("/packet"), SysConst::Keys());
        for (const char* name : {"GameClient:ServerError", "GameClient:Disconnect", "GameClient:Reconnect"}) {
            MsgBus::AddListener(name, [this](MsgData* msg) {
                EXPECT_EQ(msg->GetData<std::shared_ptr<GameClient>>("this"), Game);
                // The code is added if the message has one: "GameClient:ServerError 1203", but
                // plain "GameClient:Disconnect".
                Messages.push_back(msg->Name() + (msg->HasData("code") ? " " + Base::ToText(msg->GetInt("code")) : ""));
            });
        }
    }

    // Declared before Server, which is built from it; members are destroyed in reverse order, so
    // Files outlives Server.
    Support::Site Files;
    Support::GameServer Server{Files};
    std::shared_ptr<GameClient> Game;
    std::vector<std::string> Messages;
};

TEST_F(Clients, RequestsAreSignedAndCarryTheFixedMembersInPlaceOfTheirOwn) {
    EXPECT_EQ(RunUntilDone(Game->Request(7)), "{}");

    Game->FixedData = {{"ucid", "device"}, {"runs", 2}};
    // The fixed "ucid" takes the place of the forged one where it stood, and "runs", which the
    // request lacks, goes to the end. The lone last argument, 60, is the time limit and no member.
    EXPECT_EQ(RunUntilDone(Game->Request(8, "ucid", "forged", "count", 3, "all", true, 60)),
              R"({"ucid":"device","count":3,"all":true,"runs":2})");

    // The server now expects another signature, so the request ends without a result and without a
    // message.
    SysConst::ServerKey() = "another key";
    EXPECT_EQ(RunUntilDone(Game->Request(9)), std::nullopt);
    EXPECT_THAT(Messages, IsEmpty());
}

TEST_F(Clients, ServerErrorIsAnnouncedAndTheQueueGoesOn) {
    const auto refused = Game->TextRequest(2, "ERROR:1203");
    const auto withoutCode = Game->TextRequest(3, "ERROR:");
    // The queue works in order, so once this one is done the two before it have ended as well.
    EXPECT_EQ(RunUntilDone(Game->TextRequest(4, "fine")), "fine");

    EXPECT_EQ(refused.Result(), std::nullopt);
    EXPECT_EQ(withoutCode.Result(), std::nullopt);
    // An error without a number is announced with code 0.
    EXPECT_THAT(Messages, ElementsAre("GameClient:ServerError 1203", "GameClient:ServerError 0"));
}

TEST_F(Clients, RequestOutlastsAnOutageWhileThoseBehindItTimeOutOrWait) {
    Server.On("/packet", NetworkError);
    const auto first = Game->TextRequest(2, "first");
    // The limit of 5 seconds also runs while it waits behind the first request.
    const auto hurried = Game->TextRequest(3, "hurried", {}, 5);
    const auto patient = Game->TextRequest(4, "patient");

    EXPECT_EQ(RunUntilDone(hurried), std::nullopt);
    EXPECT_THAT(Base::Clock::Now(), testing::AllOf(testing::Ge(5s), testing::Le(6100ms)));
    // More than 25 tries have failed by now and the first request still stands, so it is not bound
    // by a count of attempts.
    RunUntil([&] { return Server.Count("/packet") > 25; });
    EXPECT_FALSE(Game->Connected());

    Server.Mend("/packet");
    EXPECT_EQ(RunUntilDone(patient), "patient");
    EXPECT_EQ(first.Result(), "first");
    // The hurried request ended before the server could take it.
    EXPECT_THAT(Server.Journal("request "), ElementsAre("2 first", "4 patient"));
    // One message at each end of the outage, however many tries failed in between.
    EXPECT_THAT(Messages, ElementsAre("GameClient:Disconnect", "GameClient:Reconnect"));
}

TEST_F(Clients, RequestThatKeepsFailingIsGivenUpAtItsDeadline) {
    Server.On("/packet", NetworkError);
    // The lone argument is again the time limit, here one second.
    EXPECT_EQ(RunUntilDone(Game->Request(2, 1)), std::nullopt);
}

TEST_F(Clients, ExceptionWhileSendingEndsThatRequestOnly) {
    // Throws for operation 2 while that request is being sent; its neighbours use operation 3 and
    // must succeed.
    Game->OPNameFun = [](int op) { return op == 2 ? throw Base::Error("no name") : std::string("named"); };
    const auto before = Game->TextRequest(3, "before");
    const auto failing = Game->TextRequest(2, "failing");
    EXPECT_EQ(RunUntilDone(Game->TextRequest(3, "after")), "after");
    EXPECT_EQ(failing.Result(), std::nullopt);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Execute queue request error, msg=no name"));
}

TEST_F(Clients, DisposingDropsWhatWaitsAndLetsTheClientGo) {
    const auto sent = Game->TextRequest(2, "sent");
    const auto waiting = Game->TextRequest(3, "waiting");
    const std::weak_ptr<GameClient> client = Game;
    // Game is emptied first, and the returned pointer keeps the client alive for the call. After
    // that, just the client's unfinished work can hold it.
    std::exchange(Game, nullptr)->Dispose();

    // Ended by Dispose itself, with no frame run since.
    EXPECT_EQ(waiting.Result(), std::nullopt);
    // The request already at the head of the queue still gets its answer.
    EXPECT_EQ(RunUntilDone(sent), "sent");
    RunFor(100ms);
    EXPECT_TRUE(client.expired());
}

TEST_F(Clients, ProgressPointsAreSignedAndRepeatedUntilTheyReachTheServer) {
    const auto points = Base::New<HttpQueueClient>(Server.Url("/log/point"));
    points->FixedData = {{"ucid", "device"}, {"runs", 2}};
    Server.On("/log/point", NetworkError);
    // Moves the clock on, which gives "pass=2" and a time ending in 2000 in the address below.
    RunFor(2s);
    points->Flow("startup");
    points->Request("dropped", 1);
    // "startup" is at the head of the queue and being sent, so it survives; "dropped" was still
    // waiting.
    points->ClearWaitReqeusts();
    // Goes through Request and not Flow, and is missing from the journal below, while the points
    // before and after it are there.
    points->Request("unsigned", 1);
    points->Flow("failed", "a&b");

    RunUntil([&] { return Server.Count("/log/point") > 12; });
    Server.Mend("/log/point");
    RunUntil([&] { return Server.Journal("point ").size() == 2; });

    EXPECT_THAT(Server.Journal("point "), ElementsAre("startup", "failed a&b"));
    const auto requests = Server.Requests();
    // The whole address is compared, which pins the order: the point's own members, then the
    // signature, then the fixed members.
    EXPECT_EQ(requests.front().Target, "/log/point?type=flow&flow=startup&pass=2&time=1704067202000"
                                       "&sign=fa53186e406ca7175757e47f186d6f8a&ucid=device&runs=2");
    EXPECT_EQ(std::ranges::count_if(requests, [](const auto& request) { return request.Query.contains("dropped"); }),
              0);
}

TEST_F(Clients, ProgressPointAnsweredWithAnHttpErrorIsDroppedAfterItsAttempts) {
    const auto points = Base::New<HttpQueueClient>(Server.Url("/log/point"));
    Server.On("/log/point", [](const Support::HttpRequest& request) {
        return request.Query.at("flow") == "refused" ? Support::HttpReply{.Status = 500} : Support::HttpReply{};
    });
    points->Flow("refused");
    points->Flow("next");
    // Ten attempts for the refused point and one for the next make eleven.
    RunUntil([&] { return Server.Count("/log/point") == 11; });
    // Further seconds would bring to light a twelfth request.
    RunFor(3s);

    std::vector<std::string> flows;
    for (const Support::HttpRequest& request : Server.Requests()) {
        if (request.Path == "/log/point") {
            flows.push_back(request.Query.at("flow"));
        }
    }
    std::vector<std::string> expected(10, "refused");
    expected.emplace_back("next");
    EXPECT_EQ(flows, expected);
}

TEST_F(Clients, NoticeClientIntroducesItselfBeatsAndHandsPacketsOn) {
    const auto listener = Base::New<Socket>();
    // Port 0 lets the system choose a free port, which LocalPort then tells.
    listener->Listen(0, 1);
    std::string notice;
    // As the packets below show, 10 is the code of the introduction and 11 that of the beat.
    const auto client = Base::New<NoticeClient>("127.0.0.1", listener->LocalPort(), 10, 11, "ann",
                                                [&](const GameDataPacket& packet) { notice = packet.GetStringData(); });
    client->Connect();
    const auto peer = Support::Await(listener->Accept());
    ByteBuffer received;
    const auto nextPacket = [&] {
        std::optional<GameDataPacket> packet;
        // From gives nothing until a whole packet has arrived. `received` lives outside the
        // lambda, so bytes of a following packet are kept for the next call.
        while (!(packet = GameDataPacket::From(received))) {
            received.Write(Support::Await(peer->Receive()));
        }
        return Base::Format("{0} {1}", packet->Code, packet->GetStringData());
    };
    EXPECT_EQ(nextPacket(), R"(10 {"ucid":"device","user":"ann"})");

    // Packet 12 goes out at 29 seconds and packet 13 at 36. The beat read between them must
    // therefore have fallen due in those seven seconds.
    RunFor(29s);
    client->SendJson(12);
    RunFor(7s);
    client->SendJson(13, "n", 1);
    EXPECT_EQ(nextPacket(), "12 {}");
    EXPECT_EQ(nextPacket(), R"(11 {"ucid":"device","user":"ann"})");
    EXPECT_EQ(nextPacket(), R"(13 {"n":1})");

    peer->Send(GameDataPacket{.Data = Base::ToBytes("news")}.ToBytes());
    Support::WaitUntil([&] { return notice == "news"; });

    client->Disconnect();
    // The test's own pointer is then the last one, so the client's reading and beating have
    // stopped holding it.
    RunUntil([&] { return client.use_count() == 1; });
}

} // namespace
} // namespace Velk::Zemlox::Sys
