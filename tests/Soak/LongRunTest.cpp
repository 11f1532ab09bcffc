#include "SoakTest.h"

namespace Soak {
namespace {

using LongRun = SoakTest;

// A round switches the scene, shows three dialogs and a tip, plays a sound, and saves and requests twice.
TEST_F(LongRun, MemoryStaysFlat) {
    SetActivity("play");
    ClientProcess client(App, Data);

    struct Use {
        std::int64_t HeapKiB = std::numeric_limits<std::int64_t>::max();
        std::int64_t ResidentKiB = 0;
    };
    // The heap's low point over the last rounds, because work in flight comes on top.
    const auto play = [&](int rounds) {
        Use use;
        for (int left = rounds; left > 0; --left) {
            const std::int64_t heap = NumberIn(client.WaitForLine("Round over")) / 1024;
            use.HeapKiB = left <= 50 ? std::min(use.HeapKiB, heap) : use.HeapKiB;
        }
        use.ResidentKiB = std::stoll(client.Status("VmRSS"));
        return use;
    };
    const Use early = play(200);
    const Use middle = play(900);
    const Use late = play(900);

    // The limit on the heap is less than one smallest block a round.
    EXPECT_LT(late.HeapKiB - early.HeapKiB, 50);
    EXPECT_LT(late.ResidentKiB - early.ResidentKiB, 4096);
    EXPECT_THAT(client.Lines("[ERROR]"), IsEmpty());
    EXPECT_EQ(client.Terminate(), 0);
    Report("after 200, 1100 and 2000 rounds: live heap {0}, {1} and {2} KiB; resident {3}, {4} and {5} KiB",
           early.HeapKiB, middle.HeapKiB, late.HeapKiB, early.ResidentKiB, middle.ResidentKiB, late.ResidentKiB);
}

} // namespace
} // namespace Soak
