#include "VelkEngine/Logger/ConsoleAppenders.h"

#include "Host/Device/Console.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::Logger {
namespace {

using namespace testing;
using Host::Severity;

TEST(ConsoleAppenders, EachWritesItsFormAtTheSeverityOfTheLevel) {
    std::vector<std::pair<Severity, std::string>> lines;
    Host::Console::Redirect([&](Severity severity, std::string_view text) { lines.emplace_back(severity, text); });
    const Base::Error error("boom");
    AndroidLogAppender().Record(VelkLogType::Info, "hello", "L", &error);
    AndroidLogAppender().Record(VelkLogType::Debug, "two\r\nlines", "L", nullptr);
    AndroidLogAppender().Record(VelkLogType::Info | VelkLogType::Debug, "hello", "L", nullptr);
    IOSLogAppender().Record(VelkLogType::Error, "hello", "L", &error);
    OrvanLogAppender().Record(VelkLogType::Warn, "hello", "L", nullptr);
    Host::Console::Redirect(nullptr);

    EXPECT_THAT(lines, ElementsAre(Pair(Severity::Normal, "[INFO]  hello ... L"),
                                   Pair(Severity::Normal, "[DEBUG] two\r\nlines\n    L"),
                                   Pair(Severity::Error, "Unknown log type : 3"),
                                   Pair(Severity::Error, StartsWith("[ERROR] hello\n\tBase.Error: boom\n\t    ")),
                                   Pair(Severity::Warning, "<color=yellow>[WARN]</color> hello ... L")));
}

} // namespace
} // namespace Tech::Velk::Orvan::Logger
