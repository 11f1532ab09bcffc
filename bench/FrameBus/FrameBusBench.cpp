/*
 * Measures what the engine costs in each frame: the allocations of a frame with nothing to do, and
 * the time of a FrameBus pass over 10,000 items beside a plain loop over the same objects. The
 * idle frame is measured first, while no Counter is on the bus yet.
 */
#include "Host/Player.h"
#include "Support/Measure.h"
#include "VelkEngine/Cmds/GameCmdBus.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Frames/FrameBus.h"
#include "VelkEngine/Frames/PostFrameBus.h"
#include "VelkEngine/InputEvent/InputEventDispatcher.h"

using namespace Tech::Velk::Orvan;
using Frames::FrameBus;

namespace {

constexpr int ItemCount = 10'000;

class Counter : public Frames::IOnFrame {
public:
    float OnFrame(float time) override {
        total_ += time;
        return 0;
    }

private:
    float total_ = 0;
};

void measureIdleFrame() {
    // Each subscribes to its beat at first use.
    InputEvent::InputEventDispatcher::Init();
    Cmds::GameCmdBus::ClearAll();
    Frames::PostFrameBus::OnPostFrame();
    // One frame goes uncounted, so that what is set up in the first frame is not taken for the
    // cost of an idle one.
    Host::Player::RunFrame();

    const auto allocations = static_cast<double>(Bench::CountAllocations(Host::Player::RunFrame));
    Bench::ReportAmount("Idle frame with the engine running", allocations, "allocations", 0);
}

void measurePass() {
    std::vector<std::shared_ptr<Frames::IOnFrame>> items;
    for (int i = 0; i < ItemCount; ++i) {
        items.push_back(Base::New<Counter>());
    }
    std::ranges::for_each(items, [](const auto& item) { FrameBus::Add(item); });
    // The first pass over new items is left out of the timing. The vector keeps the items alive
    // for both measurements.
    FrameBus::OnFrame();

    const double loop = Bench::Time([&] {
        for (const auto& item : items) {
            Bench::DoNotOptimize(item->OnFrame(0.02F));
        }
    });
    Bench::ReportRatio("FrameBus pass over 10,000 due items", Bench::Time(FrameBus::OnFrame), "loop of virtual calls",
                       loop, 3);
}

} // namespace

int main() {
    Host::PlayerOptions options;
    options.Device.DataDir = std::filesystem::temp_directory_path();
    Host::Player::Start(options);
    Core::VelkEngine::Start(false);

    measureIdleFrame();
    measurePass();
    Host::Player::Quit();
}
