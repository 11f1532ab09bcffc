/*
 * Runs the socket client, the text connection and the server over real loopback TCP and checks
 * what arrives, in what order, and what is logged. In the client tests the fixture's listener
 * plays the server and hands out the far end of each connection, while recording subclasses turn
 * callbacks into lists to compare. The server tests start a real server and connect bare sockets
 * to it. `Await` and `WaitUntil` drive the main loop, so between them a test can fill buffers or
 * change state before the sockets hear of it. Accept failures are injected through a process-wide
 * variable, which a test has to set back to 0.
 */
#include "Base/Json.h"
#include "Base/Settings.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"
#include "Support/UnhandledErrors.h"
#include "Support/Waiting.h"
#include "VelkLite/Net/GamePacketClient.h"
#include "VelkLite/Net/GameSocketServer.h"
#include "VelkLite/Net/GameTextDataConn.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

/// While it is not 0, every accept fails with it and leaves the connection waiting, as a shortage of descriptors does.
/// A process that is short of them cannot be tested so, since the sanitizers need descriptors of their own.
constinit std::atomic<int> acceptFailure = 0;
/// How many accepts have failed so.
constinit std::atomic<int> failedAccepts = 0;

} // namespace

// RTLD_NEXT skips the definition in this program and finds the next one in load order, the C
// library's. Calling `accept` by its plain name inside the replacement would recurse for ever.
#define REAL(function) reinterpret_cast<decltype(&function)>(::dlsym(RTLD_NEXT, #function))

extern "C" {

// Defined with C linkage in the test program, this takes the place of the library's function.
// `accept4` is replaced in the same way, so the failure is injected whichever of the two the
// socket code calls.
int accept(int listener, sockaddr* address, socklen_t* length) {
    // The variable is read once, so the value tested is also the one that reaches errno, even if
    // another thread changes it in between.
    if (const int failure = acceptFailure) {
        ++failedAccepts;
        errno = failure;
        return -1;
    }
    return REAL(accept)(listener, address, length);
}

int accept4(int listener, sockaddr* address, socklen_t* length, int flags) {
    if (const int failure = acceptFailure) {
        ++failedAccepts;
        errno = failure;
        return -1;
    }
    return REAL(accept4)(listener, address, length, flags);
}

} // extern "C"

namespace Tech::Velk::Net {
namespace {

using Base::Bytes;
using Support::Await;
using Support::WaitUntil;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Overrides the hooks without calling their bases.
struct RecordingClient : GamePacketClient {
    using GamePacketClient::GamePacketClient;

    void OnStart() override { Events.emplace_back("start"); }
    void OnEnd() override { Events.emplace_back("end"); }
    void OnPacket(const GameDataPacket& packet) override {
        // The text is recorded before it is acted on, so a packet whose handler throws or closes
        // still shows up in the events.
        const std::string& text = Events.emplace_back(packet.GetStringData());
        if (text == "throw") {
            throw Base::Error("refused");
        }
        if (text == "close") {
            Close();
        }
    }

    using GamePacketClient::Received;

    std::vector<std::string> Events;
};

// Keeps each line before reacting to it: "throw" fails the handler, and "quit" closes the
// connection from inside its own callback.
struct RecordingTextConn : GameTextDataConn {
    void OnText(const std::string& text) override {
        if (Lines.emplace_back(text) == "throw") {
            throw Base::Error("refused");
        }
        if (text == "quit") {
            Close();
        }
    }

    std::vector<std::string> Lines;
};

// Watches which connections the server takes and when it lets go of them. The weak pointers keep
// no connection alive, so an expired entry proves that nobody holds that connection any more.
struct WatchedServer : GameSocketServer {
    using GameSocketServer::GameSocketServer;

    std::shared_ptr<GameSocketConn> onAccept(std::shared_ptr<Socket> socket,
                                             GameSocketServerSession::CloseCallback onClose) override {
        // The exchange clears the flag as it reads it, so one connection fails and the next is
        // taken as usual. The throw comes before anything is added to `Conns`.
        if (std::exchange(FailsOnce, false)) {
            throw Base::Error("full");
        }
        // The socket is closed before the base class gets it, so the server has to cope with a
        // connection that is dead on arrival. It is still entered in `Conns`.
        if (Refuses) {
            socket->Close();
        }
        const auto conn = GameSocketServer::onAccept(socket, onClose);
        Conns.push_back(conn);
        return conn;
    }

    bool Refuses = false;
    bool FailsOnce = false;
    std::vector<std::weak_ptr<GameSocketConn>> Conns;
};

// Builds the packets back to back as they travel, each appended to the same buffer. The texts are
// C strings, so one cannot hold a zero byte; "" gives a packet that is a header alone.
Bytes packets(std::initializer_list<const char*> texts) {
    Bytes wire;
    for (const char* text : texts) {
        GameDataPacket{.Data = Base::ToBytes(text)}.ToBytes(wire);
    }
    return wire;
}

Bytes receiveAll(const std::shared_ptr<Socket>& socket) {
    Bytes all;
    // An empty result marks the end of the stream, so this returns only once the other side has
    // closed or dropped its end.
    for (Bytes some; !(some = Await(socket->Receive())).empty();) {
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

void loadSettings(const Base::Json& members) {
    const auto file = Support::NewTempDir() / "settings.json";
    Support::PutFile(file, Base::JsonText(members));
    Base::Settings::Load(file);
}

// The connection completes before the listener accepts it, because the kernel finishes the
// handshake and keeps it in the backlog. That is why tests can connect first and call `Accept`
// afterwards.
std::shared_ptr<Socket> connectTo(const Socket& listener) {
    const auto socket = Base::New<Socket>();
    Await(socket->Connect("127.0.0.1", listener.LocalPort()));
    return socket;
}

/// The far end of a connection, read by hand, so that the main loop runs only when the test runs it.
class RawPeer {
public:
    explicit RawPeer(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Bounds each blocking read at 30 seconds, so a stream that never ends makes `Read` throw
        // instead of hanging the test.
        const timeval patience{.tv_sec = 30};
        if (fd_ < 0 || ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) != 0 ||
            ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw Base::IOError::FromErrno("Cannot connect the raw peer");
        }
    }
    // A copy would close the same descriptor a second time.
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer() { ::close(fd_); }

    /// What has arrived so far, or up to the end of the stream.
    std::string Read(bool toEnd) {
        std::string all;
        std::array<char, 64 * 1024> some{};
        ssize_t count = 0;
        // Without waiting, an empty socket gives -1 and ends the loop, which is no error here.
        // When reading to the end, 0 is the orderly end, and -1 means a timeout or a broken
        // connection and is thrown below.
        while ((count = ::recv(fd_, some.data(), some.size(), toEnd ? 0 : MSG_DONTWAIT)) > 0) {
            all.append(some.data(), static_cast<std::size_t>(count));
        }
        if (toEnd && count < 0) {
            throw Base::IOError::FromErrno("The stream did not end");
        }
        return all;
    }

private:
    int fd_;
};

class Sockets : public testing::Test {
protected:
    Sockets() {
        // Port 0 lets the system choose a free port, so the listener has to be listening before
        // its port can be given to the client.
        Listener->Listen(0, 8);
        Client = Base::New<RecordingClient>("127.0.0.1", Listener->LocalPort());
    }

    /// The server's end of the client's next connection.
    std::shared_ptr<Socket> Accept() {
        // A client whose last connection ended waits out a pause before it tries again. Passing
        // that pause while waiting brings the next attempt on, so this works for a first
        // connection and for later ones.
        WaitUntil([&] { return Client->Connected(); }, [] { Support::PassTime(GameSocketClient::ReconnectPause); });
        return Await(Listener->Accept());
    }

    // Waits for at least as many events as expected and then compares the whole list, so a surplus
    // event that has already come fails the test. One that comes later goes unseen.
    void ExpectEvents(const std::vector<std::string>& events) {
        WaitUntil([&] { return Client->Events.size() >= events.size(); });
        EXPECT_EQ(Client->Events, events);
    }

    // Declared first and so destroyed last: what the listener and the client log while they are
    // destroyed is still captured.
    Support::LogCapture Logs;
    std::shared_ptr<Socket> Listener = Base::New<Socket>();
    std::shared_ptr<RecordingClient> Client;
};

TEST_F(Sockets, PacketsArriveInOrderHoweverTheStreamIsCutAndWhateverAHandlerThrows) {
    Client->Connect();
    const auto peer = Accept();
    // Far more than the 1024 bytes of a fresh receive buffer, so the buffer has to grow in the
    // middle of the stream. The empty packet before it checks that a header without data is still
    // delivered.
    const std::string large(5000, 'x');
    peer->Send(packets({"a", "", large.c_str(), "throw"}));
    ExpectEvents({"start", "a", "", large, "throw"});
    peer->Send(packets({"b"}));
    ExpectEvents({"start", "a", "", large, "throw", "b"});
    EXPECT_THAT(Logs.Errors(), ElementsAre(StartsWith("Receive socket data error, socket=")));
}

TEST_F(Sockets, AHandlerThatFailsMissesNothingAndOneThatClosesGetsNothingMore) {
    Client->Connect();
    // Sent in one piece, so later packets may already be buffered when a handler throws or closes.
    // "b" must survive the throw before it, and "late" must not be delivered after the close.
    Accept()->Send(packets({"a", "throw", "b", "close", "late"}));
    ExpectEvents({"start", "a", "throw", "b", "close", "end"});
    EXPECT_THAT(Logs.Errors(), ElementsAre(testing::AllOf(StartsWith("Receive socket data error, socket="),
                                                          testing::EndsWith(", msg=refused"))));

    const auto conn = Base::New<RecordingTextConn>();
    // The task of `Start` lasts as long as the connection, so awaiting it below waits for "quit"
    // to end it.
    const auto running = conn->Start(connectTo(*Listener));
    Await(Listener->Accept())->Send(Base::ToBytes("a\nquit\nlate\n"));
    Await(running);
    EXPECT_THAT(conn->Lines, ElementsAre("a", "quit"));
}

TEST_F(Sockets, WhatACutOffPacketHeldIsLetGoWhenItsConnectionEnds) {
    Client->Connect();
    Bytes cut = packets({std::string(100'000, 'x').c_str()});
    // One byte short, the packet can never be completed and stays in the receive buffer.
    cut.pop_back();
    const auto peer = Accept();
    peer->Send(cut);
    // Waits until the buffer has really grown; closing earlier would let the checks below pass
    // without showing that the memory was given back.
    WaitUntil([&] { return Client->Received().Size() > 90'000; });
    peer->Close();
    ExpectEvents({"start", "end"});
    EXPECT_EQ(Client->Received().Size(), 0);
    EXPECT_EQ(Client->Received().Capacity(), 1024);
}

TEST_F(Sockets, ACutOffPacketDoesNotReachTheNextConnection) {
    Client->Connect();
    Bytes cut = packets({"lost"});
    cut.pop_back();
    // Nothing holds the accepted socket after this statement, so the connection ends with 27 of
    // the packet's 28 bytes delivered. Were they kept, the first byte of the next connection would
    // complete "lost".
    Accept()->Send(cut);
    ExpectEvents({"start", "end"});
    Accept()->Send(packets({"new"}));
    ExpectEvents({"start", "end", "start", "new", "end"});
}

TEST_F(Sockets, ABadLengthEndsTheConnection) {
    Client->Connect();
    const auto peer = Accept();
    Bytes wire = packets({"good"});
    // Adds 24 bytes of 0xFF, as many as a header has, so the length in it reads as -1. The good
    // packet in front must still be delivered.
    wire.resize(wire.size() + 24, 0xFF);
    peer->Send(wire);
    ExpectEvents({"start", "good", "end"});
    EXPECT_THAT(Logs.Errors(), ElementsAre(StartsWith("Bad packet length -1")));
}

TEST_F(Sockets, FailedAttemptsArePacedUntilDisconnect) {
    // Relies on nothing listening on port 1, so that each attempt is refused.
    const auto client = Base::New<GameSocketClient>("127.0.0.1", 1);
    const auto loop = client->Connect();
    WaitUntil([&] { return !Logs.Errors().empty(); });
    // Half the pause must bring no second attempt, and the other half must bring exactly one.
    Support::PassTime(GameSocketClient::ReconnectPause / 2);
    EXPECT_EQ(Logs.Errors().size(), 1U);
    Support::PassTime(GameSocketClient::ReconnectPause / 2);
    WaitUntil([&] { return Logs.Errors().size() == 2; });

    // The loop is done as soon as `Disconnect` returns, with no turn of the main loop: the pause
    // is cut short and not waited out.
    client->Disconnect();
    EXPECT_TRUE(loop.IsDone());
}

TEST_F(Sockets, AnAttemptThatNobodyAnswersFailsAtItsDeadlineAndIsMadeAgain) {
    // A listener with no room in its backlog lets the first connection in and ignores those after it.
    const auto full = Base::New<Socket>();
    full->Listen(0, 0);
    const auto first = connectTo(*full);
    const auto client = Base::New<GameSocketClient>("127.0.0.1", full->LocalPort());
    client->Connect();
    const auto started = Base::Clock::Now();
    // Time passes in small steps, so each deadline is met closely and the measured total can be
    // held to the narrow range below.
    WaitUntil([&] { return Logs.Errors().size() == 2; }, [] { Support::PassTime(100ms); });

    const std::string failure =
        Base::Format("Cannot connect to 127.0.0.1:{0}: {1}", full->LocalPort(), std::strerror(ETIMEDOUT));
    EXPECT_THAT(Logs.Errors(), ElementsAre(failure, failure));
    // Two attempts of 5 seconds with one pause between them. The upper bound leaves a second for
    // the steps and would catch a longer deadline or a further pause.
    EXPECT_GE(Base::Clock::Now() - started, 2 * 5s + GameSocketClient::ReconnectPause);
    EXPECT_LT(Base::Clock::Now() - started, 2 * 5s + GameSocketClient::ReconnectPause + 1s);
    client->Disconnect();
}

TEST_F(Sockets, DisconnectDuringAnAttemptLeavesNoConnection) {
    const auto loop = Client->Connect();
    // The main loop has not run since `Connect`, so the attempt is still open. Giving it up must
    // neither start a connection nor be logged as a failure.
    Client->Disconnect();
    Await(loop);
    EXPECT_THAT(Client->Events, IsEmpty());
    EXPECT_THAT(Logs.Errors(), IsEmpty());
}

TEST_F(Sockets, DisconnectThenConnectLeavesOneLoop) {
    Client->Connect();
    // A client that is already active does not start a second loop; the task returned for the
    // second call is done at once.
    EXPECT_TRUE(Client->Connect().IsDone());
    const auto first = Accept();
    Client->Disconnect();
    const auto loop = Client->Connect();
    const auto second = Accept();
    // Ten pauses give a leftover first loop ample time to connect again, which would show as a
    // third "start" below.
    Support::PassTime(10 * GameSocketClient::ReconnectPause);

    Client->Disconnect();
    Await(loop);
    ExpectEvents({"start", "end", "start", "end"});
    EXPECT_THAT(Logs.Errors(), IsEmpty());
}

TEST_F(Sockets, AHostThatIsNotNumericFailsAndStaysActive) {
    const auto client = Base::New<GameSocketClient>("localhost", 80);
    // The name is not looked up. The error comes out through the task of `Connect`, already there
    // when the call returns, and the client still counts as active.
    EXPECT_THROW(client->Connect().Result(), Base::ArgumentError);
    EXPECT_TRUE(client->Active());
}

TEST_F(Sockets, OverlappingSendsReachASlowPeerWholeAndInOrder) {
    Client->Connect();
    const auto peer = Accept();
    Bytes expected;
    std::optional<Base::Task<>> last;
    // Goes on until three sends have had to wait, so that sends overlap while the peer reads
    // nothing. Each packet is filled with its own code, which makes bytes out of order visible.
    for (int code = 0, waiting = 0; waiting < 3; ++code) {
        const GameDataPacket packet{.Code = code, .Data = Bytes(300'001, static_cast<std::uint8_t>(code))};
        packet.ToBytes(expected);
        last = Client->SendPacket(code, packet.Data);
        waiting += last->IsDone() ? 0 : 1;
    }
    // The task and the client are parameters and not captures: parameters are copied into the
    // coroutine's frame, while captures would die with the lambda at the end of this statement.
    // Disconnecting after the last send gives `receiveAll` its end of stream.
    [](Base::Task<> sent, std::shared_ptr<GameSocketClient> client) -> Base::Task<> {
        co_await sent;
        client->Disconnect();
    }(*last, Client);
    EXPECT_TRUE(receiveAll(peer) == expected);
}

TEST_F(Sockets, SendingToAVanishedPeerOrWithoutAConnectionIsLogged) {
    Client->SendPacket(1, "early");
    EXPECT_THAT(Logs.Errors(), ElementsAre("Socket connection is disconnected, Socket="));
    Logs.Clear();

    Client->Connect();
    Accept()->Close();
    // Held here so that its name and its counts can still be read after the client has let go of
    // it.
    const auto socket = Client->GetSocket();
    // The kernel may accept a few sends after the peer has closed, so this repeats until one is
    // dropped. With the two that follow, three are lost, each of 24 header and 4 data bytes: 84 in
    // all, reported in one line.
    while (socket->Dropped().Sends == 0) {
        Client->SendPacket(1, "late");
    }
    Client->SendPacket(1, "late");
    Client->SendPacket(1, "late");
    ExpectEvents({"start", "end"});
    EXPECT_THAT(Logs.Errors(),
                ElementsAre(testing::AnyOf("Send data error, socket=" + socket->ToString() +
                                               ", not sent: 3 sends, 84 bytes, error=" + std::strerror(EPIPE),
                                           "Send data error, socket=" + socket->ToString() +
                                               ", not sent: 3 sends, 84 bytes, error=" + std::strerror(ECONNRESET))));
}

TEST_F(Sockets, SendsThatCannotGoWhenTheConnectionEndsAreCountedInOneLine) {
    Client->Connect();
    const auto peer = Accept();
    const Bytes data(1000, 'x');
    const std::int64_t size = GameDataPacket::HEADER_SIZE + std::ssize(data);
    std::int64_t sends = 0;
    // Counts each send, but stops only when 100 of them have had to wait.
    for (int waiting = 0; waiting < 100; ++sends) {
        waiting += Client->SendPacket(1, data).IsDone() ? 0 : 1;
    }
    Client->Disconnect();
    ExpectEvents({"start", "end"});

    // A send that was cut in the middle counts as not sent, but only its missing bytes are added.
    // With 300 sends of 1024 bytes and 204,900 received, 200 went whole, so the line says 100
    // sends and 102,300 bytes.
    const std::int64_t received = std::ssize(receiveAll(peer));
    EXPECT_THAT(Logs.Errors(), ElementsAre(HasSubstr(Base::Format("not sent: {0} sends, {1} bytes, error=",
                                                                  sends - received / size, sends * size - received))));
}

TEST_F(Sockets, SendsThatWaitedCostNothingOnceWritten) {
    Client->Connect();
    const auto peer = Accept();
    const auto socket = Client->GetSocket();
    // The second round shows that the connection is as good as new after a backlog, with nothing
    // left over from the first.
    for (int round = 0; round < 2; ++round) {
        Base::Task<> last = Client->SendPacket(1, Bytes(1000));
        while (last.IsDone()) {
            last = Client->SendPacket(1, Bytes(1000));
        }
        for (int i = 0; i < 100; ++i) {
            last = Client->SendPacket(1, Bytes(10));
        }
        EXPECT_GT(socket->UnsentCost(), 0);
        // Sends are written in order, so once the last is done, those before it are too. Reading
        // is what makes room for them.
        while (!last.IsDone()) {
            Await(peer->Receive());
        }
        EXPECT_EQ(socket->UnsentCost(), 0);
    }
}

TEST_F(Sockets, AConnectionWhosePeerReadsNothingEndsOnceMoreThanItsLimitWaits) {
    // The fixture has already built the client, so the limit has to be read after construction to
    // count here.
    loadSettings({{"MaxUnsentBytes", 64 << 10}});
    Client->Connect();
    const auto peer = Accept();
    std::int64_t sends = 0;
    // The bound on the count makes a limit that does not work fail the assertion below instead of
    // looping for ever.
    for (; Client->Connected() && sends < (64 << 10); ++sends) {
        Client->SendPacket(1, Bytes(1000));
    }
    ASSERT_FALSE(Client->Connected());
    ExpectEvents({"start", "end"});
    EXPECT_THAT(Logs.Errors(), ElementsAre(HasSubstr("error=more than 65536 bytes waited to be sent")));
    // The send that ended it was never taken.
    EXPECT_EQ(std::ranges::count_if(Logs.Messages(Support::LogCapture::Level::Debug),
                                    [](const std::string& line) { return line.starts_with("Send data 1024 bytes"); }),
              sends - 1);
}

TEST_F(Sockets, ASendFromAWaiterThatTheLimitWakesIsRefusedAndFollowsNoPartlyWrittenSend) {
    RawPeer peer(Listener->LocalPort());
    const auto sender = Await(Listener->Accept());
    sender->LimitUnsent(64 << 10);
    std::string sent;
    int lines = 0;
    const auto send = [&] {
        std::string line = std::to_string(lines++);
        // Each line is 1000 bytes with its newline and begins with its own number, so a lost or
        // repeated one breaks the comparison with `sent`.
        line.resize(999, '.');
        sent += line + "\n";
        return sender->Send(Base::ToBytes(line + "\n"));
    };
    Base::Task<> waiting = send();
    while (waiting.IsDone()) {
        waiting = send();
    }
    // Waits for the first send that could not go at once and then tries one of its own. It is
    // woken when the limit ends the connection, at a moment when the kernel has room again.
    const auto late = [](Base::Task<> waited, std::shared_ptr<Socket> socket) -> Base::Task<> {
        co_await waited;
        co_await socket->Send(Base::ToBytes("LATE\n"));
    }(waiting, sender);

    // Makes room on the way to the peer, which the sender hears of only when the main loop runs.
    std::string received = peer.Read(false);
    while (sender->Connected()) {
        send();
    }
    // The waiter has run to its end inside the send that broke the limit. Had "LATE" been written
    // then, it would have landed in the middle of a line of which only a part went out.
    EXPECT_TRUE(late.IsDone());
    received += peer.Read(true);
    EXPECT_THAT(received, testing::Not(HasSubstr("LATE")));
    // What arrived may stop in the middle of a line, but it must be an unbroken beginning of what
    // was sent.
    EXPECT_TRUE(sent.starts_with(received));
    EXPECT_EQ(sender->Dropped().Reason, "more than 65536 bytes waited to be sent");
}

TEST_F(Sockets, ASendOfAnySizeReachesAPeerThatReads) {
    for (const bool isBehindAnother : {false, true}) {
        SCOPED_TRACE(isBehindAnother);
        const auto sender = connectTo(*Listener);
        const auto peer = Await(Listener->Accept());
        sender->LimitUnsent(64 << 10);
        Bytes expected;
        const auto send = [&](Bytes bytes) {
            // The bytes are noted before they are moved into the send.
            expected.insert(expected.end(), bytes.begin(), bytes.end());
            return sender->Send(std::move(bytes));
        };
        // Fills the connection until a send has to wait. In the first round the condition is false
        // at once, so the large send has nothing in front of it.
        while (isBehindAnother && send(Bytes(1000, 'a')).IsDone()) {
        }
        // 16 MiB is 256 times the limit and yet accepted: the limit does not refuse a single send
        // for its own size.
        EXPECT_FALSE(send(Bytes(16 << 20, 'b')).IsDone());
        const Base::Task<> last = send(Bytes(1000, 'c'));
        [](Base::Task<> sent, std::shared_ptr<Socket> socket) -> Base::Task<> {
            co_await sent;
            socket->Close();
        }(last, sender);
        EXPECT_TRUE(receiveAll(peer) == expected);
        EXPECT_EQ(sender->Dropped().Sends, 0);
    }
}

TEST_F(Sockets, APeerThatReadsNothingIsLeftOneLargeSendAndNoMoreThanTheLimitBehindIt) {
    const auto sender = connectTo(*Listener);
    const auto peer = Await(Listener->Accept());
    sender->LimitUnsent(64 << 10);
    ASSERT_FALSE(sender->Send(Bytes(16 << 20)).IsDone());
    int sends = 0;
    // The count includes the send that ended the connection.
    for (; sender->Connected(); ++sends) {
        sender->Send(Bytes(1000));
    }
    // Behind it, sixteen sends share each block of 16 KiB, which counts with 256 bytes beside it, and each send with
    // 4 more: the first send of a fourth block would pass 64 KiB.
    EXPECT_EQ(sends, 3 * 16 + 1);
    // The unfinished large send and the 49 behind it, the refused one included. Three blocks with
    // 48 sends cost 3 * 16640 + 48 * 4 = 50,112 bytes; a fourth block with its send would bring
    // that to 66,756, above 65,536.
    EXPECT_EQ(sender->Dropped().Sends, 1 + sends);
    EXPECT_EQ(sender->Dropped().Reason, "more than 65536 bytes waited to be sent");
}

TEST_F(Sockets, TextTravelsAsLinesOfLimitedLength) {
    const auto conn = Base::New<RecordingTextConn>();
    const auto running = conn->Start(connectTo(*Listener));
    const auto peer = Await(Listener->Accept());
    // A newline inside a text would split it in two, so it goes out as a space. The empty text
    // sends nothing, as the last check shows.
    conn->SendText("two\nlines");
    conn->SendText("");

    const std::string longest(1 << 20, 'x');
    // A carriage return stays part of its line, and an empty line is delivered. A line of exactly
    // 1 MiB passes; one byte more ends the connection without waiting for a newline.
    peer->Send(Base::ToBytes("a\r\n\nthrow\n" + longest + "\n" + longest + "x"));
    Await(running);
    EXPECT_TRUE(conn->Lines == std::vector<std::string>({"a\r", "", "throw", longest}));
    EXPECT_THAT(Logs.Errors(), ElementsAre("Execute OnText() error, msg=refused", StartsWith("Line is longer than")));
    EXPECT_EQ(Base::AsText(receiveAll(peer)), "two lines\n");
}

TEST_F(Sockets, ASecondStartFailsAndLeavesTheRunningConnectionAlone) {
    const auto conn = Base::New<RecordingTextConn>();
    const auto running = conn->Start(connectTo(*Listener));
    const auto peer = Await(Listener->Accept());
    // The first connection has been accepted already, so `peer` is certain to be the far end of
    // the running one.
    EXPECT_THROW(conn->Start(connectTo(*Listener)).Result(), Base::StateError);

    peer->Send(Base::ToBytes("still here\n"));
    peer->Close();
    Await(running);
    EXPECT_THAT(conn->Lines, ElementsAre("still here"));
}

TEST_F(Sockets, AServerDropsAConnectionThatItFailsToTakeAndAcceptsTheNext) {
    Support::UnhandledErrors unhandled;
    const auto server = Base::New<WatchedServer>(0);
    server->FailsOnce = true;
    server->Startup();
    // The refused connection just ends, without a byte. The error goes to the handler for
    // unhandled errors, not to the caller.
    EXPECT_THAT(receiveAll(connectTo(*server->GetSocket())), IsEmpty());

    const auto peer = connectTo(*server->GetSocket());
    WaitUntil([&] { return server->Conns.size() == 1; });
    EXPECT_THAT(unhandled.Messages, ElementsAre("full"));
}

TEST_F(Sockets, AServerSendsToAllAndForgetsConnectionsThatEnd) {
    const auto server = Base::New<WatchedServer>(0);
    server->Startup();
    const std::vector peers{connectTo(*server->GetSocket()), connectTo(*server->GetSocket())};
    // Closed at once, this one must vanish from the server by itself. The next is closed by the
    // server while being taken, and neither may disturb the sends or log an error.
    connectTo(*server->GetSocket())->Close();
    WaitUntil([&] { return server->Conns.size() == 3 && server->Conns[2].expired(); });
    server->Refuses = true;
    connectTo(*server->GetSocket());
    WaitUntil([&] { return server->Conns.size() == 4 && server->Conns[3].expired(); });

    server->SendAll(Base::ToBytes("good"));
    server->SendAll(Base::ToBytes("bye"));
    // Shutting down must not cut off what was just sent: both peers still read the two texts whole
    // before their streams end.
    server->Shutdown();
    for (const auto& peer : peers) {
        EXPECT_EQ(Base::AsText(receiveAll(peer)), "goodbye");
    }
    WaitUntil([&] { return server->Conns[0].expired() && server->Conns[1].expired(); });
    EXPECT_THAT(Logs.Errors(), IsEmpty());
}

// The order of the members matters, since tests unpack them by position. `Port` is kept apart so
// that messages can be checked after the server has stopped, and `Peer` keeps its connection open.
struct ServedPeer {
    std::shared_ptr<WatchedServer> Server;
    int Port = 0;
    std::shared_ptr<Socket> Peer;
};

ServedPeer serverWithOnePeer() {
    const auto server = Base::New<WatchedServer>(0);
    server->Startup();
    const auto peer = connectTo(*server->GetSocket());
    // Waits until the peer has been taken, so an accept failure set afterwards cannot hit it.
    WaitUntil([&] { return server->Conns.size() == 1; });
    return {server, server->GetSocket()->LocalPort(), peer};
}

TEST_F(Sockets, AServerThatCannotAcceptForNowTriesAgainAndKeepsItsConnections) {
    for (const int failure : {EMFILE, ENFILE, ENOBUFS, ENOMEM}) {
        Logs.Clear();
        const auto [server, port, kept] = serverWithOnePeer();

        acceptFailure = failure;
        // Connecting still works, since the kernel completes it. The connection waits in the
        // backlog until the server can accept again.
        const auto late = connectTo(*server->GetSocket());
        WaitUntil([&] { return !Logs.Errors().empty(); });
        // The server tries again each second, so 2.5 seconds hold two further failures. The first
        // one is logged as an error, the repeats only at debug level.
        Support::PassTime(2500ms);
        const std::string shortage =
            Base::Format("Socket server cannot accept for now, port={0}, error={1}", port, std::strerror(failure));
        EXPECT_THAT(Logs.Errors(), ElementsAre(shortage));
        EXPECT_THAT(Logs.Messages(Support::LogCapture::Level::Debug), testing::Contains(shortage).Times(2));
        EXPECT_EQ(server->Conns.size(), 1U);

        acceptFailure = 0;
        WaitUntil([&] { return server->Conns.size() == 2; }, [] { Support::PassTime(100ms); });
        EXPECT_THAT(Logs.Messages(Support::LogCapture::Level::Info),
                    ElementsAre(Base::Format("Socket server accepts again, port={0}", port)));
        server->SendAll(Base::ToBytes("still here"));
        server->Shutdown();
        EXPECT_EQ(Base::AsText(receiveAll(kept)), "still here");
        EXPECT_EQ(Base::AsText(receiveAll(late)), "still here");
    }
}

TEST_F(Sockets, AServerStoppedWhileItCannotAcceptSaysTheShortageOfItsNextStartAfresh) {
    const auto [server, port, kept] = serverWithOnePeer();
    acceptFailure = EMFILE;
    const auto late = connectTo(*server->GetSocket());
    WaitUntil([&] { return !Logs.Errors().empty(); });
    server->Shutdown();

    // Started again within the second, and short again at once.
    const int failedBefore = failedAccepts;
    server->Startup();
    const int portAgain = server->GetSocket()->LocalPort();
    const auto next = connectTo(*server->GetSocket());
    WaitUntil([&] { return failedAccepts > failedBefore; });
    acceptFailure = 0;
    // `Conns` still lists the connection of the first run, so the second entry is `next`.
    WaitUntil([&] { return server->Conns.size() == 2; }, [] { Support::PassTime(100ms); });

    const auto shortage = [](int on) {
        return Base::Format("Socket server cannot accept for now, port={0}, error={1}", on, std::strerror(EMFILE));
    };
    // Each run reports its shortage once. Only the second recovered, so only its port is said to
    // accept again.
    EXPECT_THAT(Logs.Errors(), ElementsAre(shortage(port), shortage(portAgain)));
    EXPECT_THAT(Logs.Messages(Support::LogCapture::Level::Info),
                ElementsAre(Base::Format("Socket server accepts again, port={0}", portAgain)));
}

TEST_F(Sockets, AServerThatFailsToAcceptOtherwiseStops) {
    const auto [server, port, kept] = serverWithOnePeer();
    // Not a shortage that may pass, so the server stops at once and drops the connections it has.
    acceptFailure = EPERM;
    connectTo(*server->GetSocket());
    WaitUntil([&] { return !server->Runing(); });
    // The variable is shared by the whole process; left set, it would fail the accepts of later
    // tests.
    acceptFailure = 0;
    EXPECT_THAT(Logs.Errors(), ElementsAre(Base::Format("Socket server accept error, port={0}", port)));
    EXPECT_THAT(receiveAll(kept), IsEmpty());
}

TEST_F(Sockets, AServerOnABusyPortStaysStoppedAndCanBeRestarted) {
    const auto server = Base::New<GameSocketServer>(Listener->LocalPort());
    server->Startup();
    EXPECT_FALSE(server->Runing());

    Listener->Close();
    // Started, stopped and started again without a turn of the main loop between. What is left of
    // the stopped run must not end the new one when the loop is polled.
    server->Startup();
    server->Shutdown();
    server->Startup();
    Base::MainLoop::Poll();
    EXPECT_TRUE(server->Runing());
    EXPECT_THAT(Logs.Errors(), ElementsAre(StartsWith("Startup socket server fail, port=")));
}

} // namespace
} // namespace Tech::Velk::Net
