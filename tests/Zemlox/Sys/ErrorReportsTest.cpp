#include "Base/Json.h"
#include "Host/Web/WebMessage.h"
#include "Support/EngineTest.h"
#include "Support/Site.h"
#include "VelkEngine/Net/PercentEncoding.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "Zemlox/Sys/ErrorUploader.h"
#include "Zemlox/Sys/SysConst.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

namespace Velk::Zemlox::Sys {
namespace {

using namespace std::chrono_literals;
using Support::RunFor;
using Support::RunUntil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

[[gnu::noinline]] void failOnAnotherThread() {
    Log::Error("Disk is full");
}

/// A server's handler that takes requests and answers none until the gate goes, which must be before the server does.
class Gate {
public:
    ~Gate() { open_.set_value(); }

    Support::HttpServer::Handler NeverAnswer() const {
        return [opened = opened_](const Support::HttpRequest&) {
            opened.wait();
            return Support::HttpReply{};
        };
    }

private:
    std::promise<void> open_;
    std::shared_future<void> opened_ = open_.get_future().share();
};

class ErrorReports : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::AddAppender(Base::New<ErrorUploaderAppender>());
        SysConst::GameServerAddr = Server.Url();
        Server.On("/log/error", "ok");
    }

    Base::Json Report(std::size_t index) {
        RunUntil([&] { return Server.Count("/log/error") > index; });
        return Base::ParseJson(DecodePercents(Server.Requests().at(index).Body));
    }

    /// The messages of the uploads that have begun, which the web layer logs with their bodies.
    std::vector<std::string> Uploaded() {
        std::vector<std::string> messages;
        for (const std::string& line : Logs().Messages(VelkLogType::Debug)) {
            if (line.starts_with("[POST]")) {
                messages.push_back(Base::ParseJson(line.substr(line.find('{'))).at("message"));
            }
        }
        return messages;
    }

    Support::HttpServer Server;
};

TEST_F(ErrorReports, ErrorOfAnotherThreadArrivesWithItsOwnStackAndWhatIsKnownByThen) {
    Log::Error("Too early to know the device");
    EXPECT_EQ(Report(0)["ucid"], "");

    std::thread(failOnAnotherThread).join();
    SysConst::UCID = "device";
    SysConst::Runs = 3;
    SysConst::ScriptVer = "2.1";
    const Base::Json report = Report(1);

    std::string names;
    for (const auto& member : report.items()) {
        names += member.key() + " ";
    }
    EXPECT_EQ(names,
              "ucid runs gameId gameVer buildVer lang device scriptVer scriptBuildVer pass message location detail ");
    EXPECT_EQ(report["ucid"], "device");
    EXPECT_EQ(report["runs"], 3);
    EXPECT_EQ(report["lang"], "English");
    EXPECT_EQ(report["scriptVer"], "2.1");
    EXPECT_THAT(report["location"].get<std::string>(), StartsWith("ErrorReportsTest.cpp:"));
    EXPECT_THAT(report["detail"].get<std::string>(),
                AllOf(StartsWith("Disk is full\n"), HasSubstr("failOnAnotherThread")));
}

TEST_F(ErrorReports, EachGoesOnceAndTwoSecondsAfterTheLast) {
    for (const char* message : {"a", "b", "a", ""}) {
        ErrorUploader::Send(message, "here", nullptr);
    }
    Log::Warn("No error");
    RunFor(1900ms);
    EXPECT_THAT(Uploaded(), ElementsAre("a"));
    RunFor(5s);
    ErrorUploader::Send("b", "here", nullptr);
    ErrorUploader::Send("a", "elsewhere", nullptr);
    // Not by the clock alone: the third waits until one of the first two has been answered.
    RunUntil([&] { return Uploaded().size() >= 3; });
    RunFor(5s);
    EXPECT_THAT(Uploaded(), ElementsAre("a", "b", "a"));
}

TEST_F(ErrorReports, StormLeavesOnlyItsLatest) {
    for (int number = 1; number <= 12; ++number) {
        Log::Error("Error {0}", number);
    }
    RunFor(5s);
    EXPECT_THAT(Uploaded(), ElementsAre("Error 12"));
}

TEST_F(ErrorReports, BudgetIsAHundredAndThoseWithoutAServerCount) {
    SysConst::GameServerAddr.clear();
    for (int number = 1; number <= 102; ++number) {
        if (number == 100) {
            SysConst::GameServerAddr = Server.Url();
        }
        Log::Error("Error {0}", number);
        Support::RunFrames(2);
    }
    EXPECT_THAT(Uploaded(), ElementsAre("Error 100"));
}

TEST_F(ErrorReports, FailuresOfARequestThatDifferOnlyInFiguresAreReportedOnce) {
    Support::HttpServer flaky;
    std::atomic<std::size_t> missing = 0;
    flaky.On("/", [&](const Support::HttpRequest&) {
        return Support::HttpReply{.Body = "partial", .IsCutOff = true, .Missing = ++missing};
    });
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_TRUE(Support::RunUntilDone(WebUtils::Get(flaky.Url(), {}, nullptr, 1)).IsNetworkError());
    }
    RunFor(7s);
    EXPECT_THAT(Uploaded(), ElementsAre(StartsWith("Get request fail. url=" + flaky.Url())));
}

TEST_F(ErrorReports, FailedUploadIsNotReportedInTurn) {
    Server.On("/log/error", {.Status = 500});
    Log::Error("First");
    ErrorUploader::Send("From the uploader", "ErrorUploader.cpp:1:Send()", nullptr);
    RunUntil([&] { return Logs().Errors().size() == 2; });
    RunFor(5s);
    EXPECT_THAT(Uploaded(), testing::Each("First"));
}

TEST_F(ErrorReports, ReportsThatAreNeverAnsweredLeaveTheGameRoomOnItsServer) {
    const Gate gate;
    Server.On("/log/error", gate.NeverAnswer());
    Server.On("/packet", "answer");
    for (int number = 1; number <= Host::MaxRequestsPerHost; ++number) {
        Log::Error("Error {0}", number);
        RunFor(2s);
    }
    for (int number = 1; number <= Host::MaxRequestsPerHost; ++number) {
        ErrorUploader::SendErrorToServer(Base::Format("Direct {0}", number));
    }
    RunUntil([&] { return Server.Count("/log/error") >= 2; });

    const auto game = WebUtils::Post(Server.Url("/packet"), {}, "request", nullptr, 1, 5);
    EXPECT_TRUE(Support::RunUntilDone(game).IsSuccess());
}

} // namespace
} // namespace Velk::Zemlox::Sys
