/*
 * Drives routines held as states in a list. Start runs a first step at once; after that Tick asks
 * Due about each live state and hands the due ones to Resume. Stopping or finishing only sets
 * flags, and Collect frees flagged states outside the walk in Tick. The counts in owned_ must rise
 * with each state added and fall with each one freed, because Stop, StopAll and IsRunning trust
 * them to skip the list.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <exception>

namespace engine {

RoutineScheduler::~RoutineScheduler() = default;

void RoutineScheduler::Start(Component& owner, std::string name, Routine routine, uint64_t frame) {
    if (!routine.Valid()) return;
    auto state = std::make_unique<RoutineState>();
    state->owner = &owner;
    state->name = std::move(name);
    state->root = std::move(routine);
    state->current = state->root.GetHandle();
    // Must be set before the first step, since the awaiters store the wait through this pointer.
    // The state lives on the heap, so its address holds while the list changes.
    state->root.GetHandle().promise().state = state.get();
    RoutineState& ref = *state;
    states_.push_back(std::move(state));
    ++owned_[&owner];
    Resume(ref, frame);
    if (ticking_ == 0) Collect();
}

void RoutineScheduler::Resume(RoutineState& state, uint64_t frame) {
    state.running = true;
    state.current.resume();
    state.running = false;
    state.suspendedFrame = frame;
    if (state.finished) collectDue_ = true;
    // Only the root's error is looked at: a sub-routine's exception is rethrown in its caller and
    // gets here only if no routine on the way catches it.
    auto& promise = state.root.GetHandle().promise();
    if (state.finished && promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Exception("routine '{}' of {}: {}", state.name, state.owner->TypeName(), e.what());
        } catch (...) {
            Log::Exception("routine '{}' of {}: unknown exception", state.name, state.owner->TypeName());
        }
    }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    if (!HasRoutines(owner)) return;
    for (auto& s : states_)
        if (s->owner == &owner && s->name == name) s->stopped = collectDue_ = true;
    if (ticking_ == 0) Collect();
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (!HasRoutines(owner)) return;
    for (auto& s : states_)
        if (s->owner == &owner) s->stopped = collectDue_ = true;
    if (ticking_ == 0) Collect();
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
    if (!HasRoutines(owner)) return false;
    for (auto& s : states_)
        if (s->owner == &owner && s->name == name && !s->stopped && !s->finished) return true;
    return false;
}

bool RoutineScheduler::Due(RoutineState& s, float scaledDelta, float realDelta, uint64_t frame) {
    // A routine suspended in frame 10 is due in frame 11 at the earliest, even after Wait(0). This
    // also keeps one that was started during a Tick, and so appended to the list being walked,
    // from stepping twice in that frame.
    if (frame <= s.suspendedFrame) return false;
    switch (s.wait.kind) {
    case RoutineWait::Kind::Frame:
        return true;
    case RoutineWait::Kind::GameTime:
        // Time adds up per tick: Wait(0.5) with deltas of 0.2 ends on the third tick, at 0.6. A
        // scaled delta of 0 holds the wait where it is.
        s.waited += scaledDelta;
        return s.waited >= s.wait.seconds;
    case RoutineWait::Kind::RealTime:
        s.waited += realDelta;
        return s.waited >= s.wait.seconds;
    case RoutineWait::Kind::Condition:
        try {
            return s.wait.condition && s.wait.condition();
        } catch (const std::exception& e) {
            Log::Exception("routine '{}' condition: {}", s.name, e.what());
            s.stopped = collectDue_ = true;
            return false;
        }
    }
    return false;
}

void RoutineScheduler::Tick(float scaledDelta, float realDelta, uint64_t frame) {
    ++ticking_;
    for (auto it = states_.begin(); it != states_.end(); ++it) {
        RoutineState& s = **it;
        if (s.stopped || s.finished) continue;
        // Checked again because the condition run by Due may itself have stopped this routine.
        if (Due(s, scaledDelta, realDelta, frame) && !s.stopped) Resume(s, frame);
    }
    --ticking_;
    Collect();
}

void RoutineScheduler::Collect() {
    if (!collectDue_) return;
    // Cleared before the walk, because the walk sets it again for a state that is still running.
    collectDue_ = false;
    // A routine may be stopped from inside its own step; it is freed here, after that step returned.
    states_.remove_if([this](const std::unique_ptr<RoutineState>& s) {
        if (!s->stopped && !s->finished) return false;
        if (s->running) {
            collectDue_ = true; // freed at the next collection
            return false;
        }
        if (auto it = owned_.find(s->owner); it != owned_.end() && --it->second == 0) owned_.erase(it);
        return true;
    });
}

// Includes stopped or finished states that still wait for collection.
size_t RoutineScheduler::Count() const {
    return states_.size();
}

} // namespace engine
