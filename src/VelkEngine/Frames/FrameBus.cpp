/*
 * Calls each item's `OnFrame` when its own delay has run out. `Add` and `Remove` only fill a
 * queue, which the next pass applies before it runs the due items, so the live table keeps its
 * shape while it is walked. The value an item returns is its next delay; a negative one, or an
 * exception, queues its removal.
 */
#include "VelkEngine/Frames/FrameBus.h"

#include "Base/Clock.h"
#include "Base/Immortal.h"
#include "Host/Scene/Time.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkLite/Logger/Log.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Tech::Velk::Orvan::Frames {
namespace {

using Core::VelkEngine;

/// An item to put in the live table, or nothing for a removal.
using Request = std::optional<OnFrameItem>;

struct State {
    // The first use of the bus is what hooks it to the frame event.
    State() { VelkEngine::BEAT_BY_FRAME.Add(&FrameBus::OnFrame); }

    std::vector<OnFrameItem> OnFrameObjs;
    // The position of each live item in `OnFrameObjs`; the two must change together.
    std::unordered_map<Base::Identity, std::size_t> IndexOf;
    // One slot per object, so the last request before a pass wins: `Add` and then `Remove` leaves
    // only the removal.
    std::map<Base::Identity, Request> AddOrRemoveQueue;
    double LastTime = Host::Time::Unscaled();
    bool IsInPass = false;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

// Dropping an item may destroy its target, whose destructor may use the bus. So the next two functions swap what
// they replace into a local, where it dies once the tables are in order.

void enqueue(Base::Identity key, Request request) {
    state().AddOrRemoveQueue[key].swap(request);
}

void applyQueue(State& bus) {
    // Taken out whole, so that requests made while this runs land in a fresh queue and wait for
    // the next pass.
    auto requests = std::exchange(bus.AddOrRemoveQueue, {});
    auto& items = bus.OnFrameObjs;
    for (auto& [key, request] : requests) {
        const auto live = bus.IndexOf.find(key);
        if (live == bus.IndexOf.end()) {
            if (request) {
                bus.IndexOf.emplace(key, items.size());
                items.push_back(*std::move(request));
            }
        } else if (request) {
            // Adding a live object again replaces its item in place, and with it the time it has
            // waited.
            std::swap(items[live->second], *request);
        } else {
            // The last item fills the gap: with A, B, C at 0, 1, 2, removing A puts C at 0 and
            // leaves B at 1. The index is set first, while the item to move is still at the back.
            bus.IndexOf.at(items.back().Key()) = live->second;
            std::swap(items[live->second], items.back());
            request = std::move(items.back());
            items.pop_back();
            bus.IndexOf.erase(live);
        }
    }
}

float executeTimed(OnFrameItem& item) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto now = [] { return std::chrono::duration_cast<Ticks>(Base::Clock::Now()).count(); };

    const std::int64_t start = now();
    const float delay = item.Execute();
    // In ticks of 100 ns, so 2 ms add 20,000. A call that throws adds nothing.
    item.executeTicks += now() - start;
    return delay;
}

void runDueItems(std::span<OnFrameItem> items, double frameTime) {
    const bool isTimed = VelkEngine::Develop();
    for (OnFrameItem& item : items) {
        // With a delay of 0.2 and frames of 0.08 s this goes 0.08, 0.16, 0.24, and the item runs
        // in the third frame.
        item.passTime += frameTime;
        // Written so that a delay that is not a number is never due.
        if (!(item.callTime <= static_cast<float>(item.passTime))) {
            continue;
        }
        if (const auto error = Base::Try([&] { item.callTime = isTimed ? executeTimed(item) : item.Execute(); })) {
            enqueue(item.Key(), std::nullopt);
            Log::Error(*error, "Execute OnFrame() Error : {0}", item);
        } else if (item.callTime < 0) [[unlikely]] {
            // Queued, because the table is being walked. Coming after the call, it also overrides
            // an `Add` that the item made for itself during it.
            enqueue(item.Key(), std::nullopt);
        }
        // Time beyond the delay is dropped, not carried into the next wait.
        item.passTime = 0;
    }
}

} // namespace

void FrameBus::Add(const std::shared_ptr<IOnFrame>& obj, bool isWeak) {
    if (obj) {
        enqueue(obj->GetIdentity(), isWeak ? Request(WeakOnFrameItem(obj)) : Request(FixedOnFrameItem(obj)));
    }
}

void FrameBus::Remove(Core::ObjectKey obj) {
    if (obj) {
        enqueue(obj.GetIdentity(), std::nullopt);
    }
}

bool FrameBus::Exist(Core::ObjectKey obj) {
    const State& bus = state();
    const auto queued = bus.AddOrRemoveQueue.find(obj.GetIdentity());
    // A live item counts even when its removal is queued; one that is not live yet counts if its
    // latest request is an add.
    return bus.IndexOf.contains(obj.GetIdentity()) || (queued != bus.AddOrRemoveQueue.end() && queued->second);
}

void FrameBus::Reset(Core::ObjectKey obj, float time) {
    State& bus = state();
    // Touches live items only. Called from the item's own `OnFrame`, the new time is overwritten
    // by the returned delay.
    if (const auto live = bus.IndexOf.find(obj.GetIdentity()); live != bus.IndexOf.end()) {
        bus.OnFrameObjs[live->second].callTime = time;
        bus.OnFrameObjs[live->second].passTime = 0;
    }
}

std::map<std::string, int> FrameBus::CountByType() {
    std::map<std::string, int> counts;
    for (const OnFrameItem& item : OnFrameObjs()) {
        if (const std::string name = item.TypeName(); !name.empty()) {
            ++counts[name];
        }
    }
    return counts;
}

std::span<const OnFrameItem> FrameBus::OnFrameObjs() {
    // Valid only until the next pass, which may reallocate the table.
    return state().OnFrameObjs;
}

void FrameBus::OnFrame() {
    State& bus = state();
    // A nested pass would apply the queue and move items under the outer walk.
    if (std::exchange(bus.IsInPass, true)) {
        throw Base::StateError("FrameBus::OnFrame was called inside a pass");
    }
    const double now = Host::Time::Unscaled();
    const double frameTime = now - std::exchange(bus.LastTime, now);
    // An exception that got past this point would leave `IsInPass` set, and every later pass would
    // throw.
    Base::TryOrReport([&] {
        applyQueue(bus);
        runDueItems(bus.OnFrameObjs, frameTime);
    });
    bus.IsInPass = false;
}

} // namespace Tech::Velk::Orvan::Frames
