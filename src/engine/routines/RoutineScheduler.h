// Runs the routines of one world: starts them, resumes them when their wait is over, and ends
// them when they finish, are stopped, or their owner is deactivated or destroyed.
#pragma once
#include "engine/routines/Routine.h"

#include <coroutine>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Component;

struct RoutineState {
    Component* owner = nullptr;
    std::string name;
    Routine root;
    std::coroutine_handle<Routine::promise_type> current;
    RoutineWait wait;
    float waited = 0.0f;
    uint64_t suspendedFrame = 0;
    bool stopped = false;
    bool finished = false;
    bool running = false;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once.
    void Start(Component& owner, std::string name, Routine routine, uint64_t frame);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    // Resumes every routine whose wait is over.
    void Tick(float scaledDelta, float realDelta, uint64_t frame);
    size_t Count() const;

private:
    void Resume(RoutineState& state, uint64_t frame);
    bool Due(RoutineState& state, float scaledDelta, float realDelta, uint64_t frame);
    void Collect();

    bool HasRoutines(const Component& owner) const { return owned_.contains(&owner); }

    std::list<std::unique_ptr<RoutineState>> states_;
    // Live routines per owner: most components that are stopped or destroyed have none, and need
    // no walk over every routine of the world.
    std::unordered_map<const Component*, int> owned_;
    bool collectDue_ = false; // a routine finished or was stopped since the last collection
    int ticking_ = 0;
};

} // namespace engine
