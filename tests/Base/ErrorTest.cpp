#include "Base/Error.h"

#include <gmock/gmock.h>

#include <atomic>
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

TEST(Error, AReporterReplacedWhileAnotherThreadReportsLivesUntilThatReportEnds) {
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

} // namespace
} // namespace Base
