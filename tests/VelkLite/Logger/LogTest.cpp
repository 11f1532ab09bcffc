#include "Base/Files.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"
#include "VelkLite/Logger/Appenders.h"
#include "VelkLite/Logger/FileLogger.h"
#include "VelkLite/Logger/LogAssemblyNameGetter.h"
#include "VelkLite/Logger/LogConfig.h"
#include "VelkLite/Logger/LoggerUtils.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

// Outside the log's namespace, whose frames are left out of stacks.
namespace {

using namespace Tech::Velk::Logger;
using namespace testing;
using Level = VelkLogType;

TEST(Log, FirstTagWithAMaskDecidesAlone) {
    LogConfig config;
    config.Add("A", Level::Info);
    config.Add("B", LogConst::LOG_TYPE_ALL);
    using Tags = std::vector<std::string>;
    EXPECT_FALSE(config.Check(Tags{"A", "B"}, Level::Debug));
    EXPECT_TRUE(config.Check(Tags{"C", "B"}, Level::Debug));
    EXPECT_FALSE(config.Check({}, Level::Debug));
    EXPECT_TRUE(config.Check({}, Level::Warn));
}

TEST(Log, RecordIsTaggedWithItsModuleAndNotFormattedIfDiscarded) {
    struct Unprintable {
        std::string ToString() const { throw Base::Error("formatted"); }
    };
    const Support::LogCapture log;
    Log::AddConfig("test_VelkLite_Logger", Level::Warn);
    Log::Info("{0}", Unprintable());
    Log::Warn("{0}", "{kept}");
    EXPECT_THAT(log.Messages(LogConst::LOG_TYPE_ALL), ElementsAre("{kept}"));
}

TEST(Log, FailingSinkDoesNotStopTheNext) {
    const auto folder = Support::NewTempDir();
    Log::SetAppender(Base::New<FileLogger>(folder / "gone/a.log"));
    std::filesystem::remove_all(folder / "gone");
    Log::AddAppender(nullptr);
    Log::AddAppender(Base::New<FileLogger>(folder / "b.log"));
    Log::Info("hello");
    EXPECT_THAT(Base::ReadAllText(folder / "b.log"),
                MatchesRegex(R"(\[INFO\] [0-9.]{17} - hello \.\.\. LogTest\.cpp:[0-9]+:TestBody\(\))"
                             "\n"));
}

TEST(Log, AnotherThreadMayLogWhileItIsSetUp) {
    Log::SetAppender(nullptr);
    std::latch isLogging(1);
    std::jthread sdk([&](const std::stop_token& stop) {
        isLogging.count_down();
        while (!stop.stop_requested()) {
            Log::Debug("discarded");
            Log::Info("kept");
        }
    });
    isLogging.wait();
    for (int i = 0; i < 20000; ++i) {
        Log::SetTagsGetter(Base::New<LogAssemblyNameGetter>());
        Log::AddConfig(std::to_string(i % 4), Level::Warn);
        Log::SetAppender(nullptr);
        Log::AddAppender(nullptr);
    }
    sdk.request_stop();
    sdk.join();

    const Support::LogCapture log;
    Log::Info("afterwards");
    EXPECT_THAT(log.Messages(Level::Info), ElementsAre("afterwards"));
}

TEST(FileLogger, EmptiesAFileWithoutFolderUnlessToldToKeepIt) {
    std::filesystem::current_path(Support::NewTempDir());
    Support::PutFile("./output.log", "old");
    const FileLogger keeping("", false);
    EXPECT_EQ(Base::ReadAllText("output.log"), "old");
    const FileLogger overwriting;
    EXPECT_EQ(Base::ReadAllText("output.log"), "");
}

TEST(LoggerUtils, LocationFollowsTheMessageAndAStackReplacesItForErrors) {
    EXPECT_EQ(LoggerUtils::FormatLog(Level::Info, "ab", nullptr, false, "L"), "ab ... L");
    EXPECT_EQ(LoggerUtils::FormatLog(Level::Info, "a\r\nb", nullptr, false, "L"), "a\nb\n    L");
    EXPECT_EQ(LoggerUtils::ToLocation("f", "a/b\\c.cpp", 3), "c.cpp:3:f()");

    const Base::StateError error("outer", Base::Error("in\nner"));
    const Base::CallStack none;
    EXPECT_THAT(LoggerUtils::FormatLog(Level::Error, "m", &error, false, "L", &none),
                AllOf(StartsWith("m\nBase.StateError: outer\n    "), HasSubstr("\nBase.Error:\nin\nner\n    ")));
    EXPECT_THAT(LoggerUtils::FormatLog(Level::Error, "m", nullptr, false, "L"),
                AllOf(HasSubstr("LogTest.cpp"), Not(HasSubstr("Tech.Velk.Logger."))));
}

} // namespace
