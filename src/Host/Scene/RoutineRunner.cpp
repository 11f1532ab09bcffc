/*
 * Runs the routines of components, step by step, from one map ordered by handle. `Start` adds a
 * run and tries its first step at once; `StepAll` then goes through the map, steps what is due and
 * takes out what is over. `Stop` only sets a mark, which the next `StepAll` acts on. A run whose
 * owner was destroyed is never stepped again and goes the same way.
 */
#include "Host/Scene/RoutineRunner.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Host/Scene/Scenode.h"
#include "Host/Scene/Time.h"

#include <map>

namespace Host {
namespace {

struct Run {
    Ref<Component> Owner;
    std::shared_ptr<IRoutine> Routine;
    Wait::Any Waiting = Wait::NextFrame{};
    std::int64_t SteppedInFrame = -1;
    double SteppedAt = 0;
    /// A run is only marked, and is removed between steps: it may be stopped from inside its own.
    bool IsOver = false;
};

struct State {
    std::map<RoutineHandle, Run> Runs;
    // Not reset by `DropAll`, so an old handle does not come to name a newer run.
    RoutineHandle LastHandle = 0;
};

State& state() {
    static Base::Immortal<State> instance;
    return *instance;
}

bool isDue(const Run& run) {
    if (run.IsOver || !run.Owner || !run.Owner->GetScenode()->ActiveInHierarchy() ||
        run.SteppedInFrame == Time::FrameCount()) {
        return false;
    }
    if (const auto* seconds = std::get_if<Wait::Seconds>(&run.Waiting)) {
        // A step at 10 that asks for 2 seconds is due from 12. Time spent with an inactive owner
        // counts towards the wait.
        return Time::HasReached(run.SteppedAt + seconds->Amount);
    }
    const auto* wait = std::get_if<Wait::For>(&run.Waiting);
    return !wait || !wait->Operation || wait->Operation->IsDone();
}

void stepIfDue(Run& run) {
    if (!isDue(run)) {
        return;
    }
    run.SteppedInFrame = Time::FrameCount();
    run.SteppedAt = Time::Scaled();
    // Set before the step, so that one that throws leaves `Done` behind and the run ends.
    run.Waiting = Wait::Done{};
    Base::TryOrReport([&] { run.Waiting = run.Routine->Step(); });
    // The old value is kept because the step may have called `Stop` on its own run.
    run.IsOver = run.IsOver || std::holds_alternative<Wait::Done>(run.Waiting);
}

} // namespace

RoutineHandle RoutineRunner::Start(Ref<Component> owner, std::shared_ptr<IRoutine> routine) {
    const RoutineHandle handle = ++state().LastHandle;
    stepIfDue(state().Runs[handle] = {.Owner = std::move(owner), .Routine = std::move(routine)});
    return handle;
}

void RoutineRunner::Stop(const Ref<Component>& owner, RoutineHandle handle) {
    if (const auto found = state().Runs.find(handle); found != state().Runs.end() && found->second.Owner == owner) {
        found->second.IsOver = true;
    }
}

void RoutineRunner::StepAll() {
    auto& runs = state().Runs;
    for (auto next = runs.begin(); next != runs.end();) {
        Run& run = next->second;
        stepIfDue(run);
        // Moving on only after the step lets the walk reach runs that the step has added;
        // `SteppedInFrame` keeps those from a second step in this frame.
        if (const auto current = next++; run.IsOver || !run.Owner) {
            // Taken out first, since the routine's destructor may start or stop others.
            runs.extract(current);
        }
    }
}

void RoutineRunner::DropAll() {
    // The map is swapped out first, so a routine's destructor that calls `Start` or `Stop` does
    // not touch the map being cleared.
    std::exchange(state().Runs, {}).clear();
}

} // namespace Host
