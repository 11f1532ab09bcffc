#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string_view>

// A benchmark is a main() that measures a target and its baseline in the same run and reports one row for each pair.
namespace Bench {

using benchmark::ClobberMemory;
using benchmark::DoNotOptimize;

/// Seconds for one call of `runBatch(n)` divided by n: the best of several batches, each long enough to time.
double SecondsPerRun(const std::function<void(std::size_t)>& runBatch);

/// Seconds for one call of `body`.
template <class Body>
double Time(Body body) {
    return SecondsPerRun([&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            body();
            ClobberMemory();
        }
    });
}

/// Seconds for a single call of `body`, for work that cannot be repeated as it is.
double TimeOnce(const std::function<void()>& body);

/// How often `body` calls operator new on this thread.
std::size_t CountAllocations(const std::function<void()>& body);

/// A row for a time that may be at most `limit` times that of its baseline.
void ReportRatio(std::string_view target, double seconds, std::string_view baseline, double baselineSeconds,
                 double limit);

/// A row for an amount, such as memory, that may be at most `limit` times that of its baseline.
void ReportRatio(std::string_view target, double amount, std::string_view baseline, double baselineAmount,
                 std::string_view unit, double limit);

/// A row for a count or size that may be at most `limit`.
void ReportAmount(std::string_view target, double amount, std::string_view unit, double limit);

} // namespace Bench
