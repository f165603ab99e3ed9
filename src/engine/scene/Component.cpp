/*
 * Connects a component to the current world, which carries out its enabling and runs its named
 * routines. Without a current world, stopping does nothing and IsRoutineRunning answers false,
 * while starting asks for World::Current().
 */
#include "engine/scene/Component.h"

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <atomic>

namespace engine {

// The atomic counter gives distinct numbers even when two classes are first used on different
// threads.
size_t Component::NewTypeSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1);
}

// The owner and the hook progress flags are not copied: a clone starts unattached, with no hook
// counted as run.
Component::Component(const Component& other)
    : Object(other), ticks_(other.ticks_), updateOrder_(other.updateOrder_), enabled_(other.enabled_) {}

Component::~Component() {
    // Routine states hold a plain pointer to their owner, so they must be stopped before it goes,
    // or a later tick would resume them on a dead component.
    if (World* world = World::CurrentOrNull()) world->Routines().StopAll(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag is kept even when the object is inactive; the world is told only when the effective
    // state changes.
    enabled_ = enabled;
    World* world = World::CurrentOrNull();
    if (!world || !owner_ || !owner_->ActiveInHierarchy()) return;
    if (enabled)
        world->EnableComponent(*this);
    else
        world->DisableComponent(*this);
}

void Component::StartRoutine(std::string name, Routine routine) {
    World& world = World::Current();
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("routine '{}' of {} not started: its object is inactive", name, TypeName());
        return;
    }
    world.Routines().Start(*this, std::move(name), std::move(routine), world.Time().frameCount);
}

void Component::StopRoutine(std::string_view name) {
    if (World* world = World::CurrentOrNull()) world->Routines().Stop(*this, name);
}

void Component::RestartRoutine(std::string name, Routine routine) {
    // Stopping comes first, since it ends every routine of that name and would otherwise take the
    // new one too.
    StopRoutine(name);
    StartRoutine(std::move(name), std::move(routine));
}

void Component::StopAllRoutines() {
    if (World* world = World::CurrentOrNull()) world->Routines().StopAll(*this);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    World* world = World::CurrentOrNull();
    return world && world->Routines().IsRunning(*this, name);
}

} // namespace engine
