#include "Base/Error.h"

#include "Support/UnhandledErrors.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>

namespace Base {
namespace {

constexpr int ThrowLine = __LINE__ + 2;
[[gnu::noinline]] void explode() {
    throw FormatError("outer", IOError("inner"));
}

TEST(Error, KeepsItsTypeItsCauseAndThePlaceOfTheThrow) {
    const auto error = Try(explode);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->TypeName(), "Base.FormatError");
    EXPECT_EQ(error->Inner()->TypeName(), "Base.IOError");
    EXPECT_THAT(error->Stack().ToString(),
                testing::ContainsRegex("Base\\.explode\\(\\) in [^\n]*ErrorTest.cpp:" + std::to_string(ThrowLine)));
}

TEST(Error, TheGuardCatchesAnythingThrown) {
    EXPECT_FALSE(Try([] {}));
    EXPECT_THAT(Try([] { throw std::out_of_range("far"); })->ToString(), "std.out_of_range: far");
    EXPECT_EQ(Try([] { throw 7; })->TypeName(), "int");
}

TEST(Error, TheReporterMayBeReplacedWhileAnotherThreadReports) {
    std::atomic<int> reports = 0;
    const auto count = [&](const Error&) { ++reports; };
    SetUnhandledReporter(count);
    std::jthread reporter([] {
        for (int i = 0; i < 1000; ++i) {
            ReportUnhandled(IOError("far"));
        }
    });
    for (int i = 0; i < 1000; ++i) {
        SetUnhandledReporter(count);
    }
    reporter.join();
    EXPECT_EQ(reports, 1000);
}

/// What a reporter under test tells, kept outside it: the reporter itself may be gone while it runs.
struct ReportProbe {
    std::latch IsReporting{1};
    std::latch IsReplaced{1};
    std::atomic<bool> IsReporterGone = false;
    bool WasGoneDuringTheReport = false;
};

TEST(Error, AReporterReplacedWhileAnotherThreadReportsLivesUntilThatReportEnds) {
    ReportProbe probe;
    struct Token {
        ReportProbe& Probe;
        ~Token() { Probe.IsReporterGone = true; }
    };
    SetUnhandledReporter([token = std::make_shared<Token>(probe)](const Error&) {
        // Taken while the reporter is sure to exist.
        ReportProbe& seen = token->Probe;
        seen.IsReporting.count_down();
        seen.IsReplaced.wait();
        seen.WasGoneDuringTheReport = seen.IsReporterGone;
    });
    std::jthread reporter([] { ReportUnhandled(IOError("far")); });
    probe.IsReporting.wait();
    Support::UnhandledErrors::Forbid();
    probe.IsReplaced.count_down();
    reporter.join();
    EXPECT_FALSE(probe.WasGoneDuringTheReport);
    EXPECT_TRUE(probe.IsReporterGone);
}

} // namespace
} // namespace Base
