/*
 * Times work, counts its allocations and prints the outcome as rows. Batches grow until one is
 * long enough to time, and the best of several gives the time for a run. Counting rests on the
 * replaced global `operator new`, which adds to a counter that is read before and after the body.
 * The reports share one row printer, and a value equal to its limit still counts as met.
 */
#include "Support/Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Per thread, so other threads do not disturb a count. `constinit` rules out a dynamic
// initializer, so `operator new` can use it even during static initialization.
constinit thread_local std::size_t allocations = 0;

std::string timeText(double seconds) {
    if (seconds < 1e-6) {
        return fmt::format("{0:.1f} ns", seconds * 1e9);
    }
    return seconds < 1e-3 ? fmt::format("{0:.1f} us", seconds * 1e6) : fmt::format("{0:.1f} ms", seconds * 1e3);
}

/// The columns are separated by tabs; scripts/bench lines them up.
void printRow(std::string_view target, std::string_view measured, std::string_view baseline, std::string_view ratio,
              double limit, bool isMet) {
    fmt::print("ROW\t{0}\t{1}\t{2}\t{3}\t{4:g}\t{5}\n", target, measured, baseline, ratio, limit,
               isMet ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would be taken for a lack of memory, so at least one byte
    // is requested.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Bench {

double TimeOnce(const std::function<void()>& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsPerRun(const std::function<void(std::size_t)>& runBatch) {
    std::size_t count = 1;
    const auto timeBatch = [&] { return TimeOnce([&] { runBatch(count); }); };
    // The lambda holds `count` by reference and so runs the doubled batch. A body of 1 us stops at
    // 32,768 runs, about 33 ms, since 16,384 take only 16 ms.
    while (timeBatch() < 0.02) {
        count *= 2;
    }
    // Nine batches of the final size; the minimum is kept because interruptions only add time.
    double best = timeBatch();
    for (int round = 1; round < 9; ++round) {
        best = std::min(best, timeBatch());
    }
    return best / static_cast<double>(count);
}

std::size_t CountAllocations(const std::function<void()>& body) {
    const std::size_t before = allocations;
    body();
    // The counter is never reset, so the difference is what belongs to `body`, and counts can be
    // nested.
    return allocations - before;
}

void ReportRatio(std::string_view target, double seconds, std::string_view baseline, double baselineSeconds,
                 double limit) {
    const double ratio = seconds / baselineSeconds;
    printRow(target, timeText(seconds), fmt::format("{0}: {1}", baseline, timeText(baselineSeconds)),
             fmt::format("{0:.3g}", ratio), limit, ratio <= limit);
}

void ReportRatio(std::string_view target, double amount, std::string_view baseline, double baselineAmount,
                 std::string_view unit, double limit) {
    const double ratio = amount / baselineAmount;
    printRow(target, fmt::format("{0:.4g} {1}", amount, unit),
             fmt::format("{0}: {1:.4g} {2}", baseline, baselineAmount, unit), fmt::format("{0:.3g}", ratio), limit,
             ratio <= limit);
}

void ReportAmount(std::string_view target, double amount, std::string_view unit, double limit) {
    printRow(target, fmt::format("{0:.4g} {1}", amount, unit), "-", "-", limit, amount <= limit);
}

} // namespace Bench
