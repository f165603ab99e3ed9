// The agent's side of the crowd: it registers while enabled; the navigation system moves it.
#include "engine/navigation/NavAgent.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
constexpr float kSameDestination = 1e-3f; // units; closer targets count as unchanged
}

// The system pointer, crowd index and path state keep their defaults, so the copy belongs to no
// crowd until it is enabled. A copied destination is marked as changed, because no path has been
// planned for the copy.
NavAgent::NavAgent(const NavAgent& other)
    : Component(other), speed(other.speed), acceleration(other.acceleration), angularSpeed(other.angularSpeed),
      stoppingDistance(other.stoppingDistance), radius(other.radius), height(other.height),
      avoidancePriority(other.avoidancePriority), areaMask(other.areaMask), isStopped(other.isStopped),
      updateRotation(other.updateRotation), destination_(other.destination_), hasDestination_(other.hasDestination_),
      destinationChanged_(other.hasDestination_) {}

NavAgent::~NavAgent() {
    if (system_) system_->Unregister(*this);
}

void NavAgent::OnEnable() {
    system_ = &World::Current().Get<NavigationSystem>();
    system_->Register(*this);
}

// `system_` stays set, so the destructor unregisters the agent a second time; Unregister has to
// accept an agent that has already left.
void NavAgent::OnDisable() {
    if (system_) system_->Unregister(*this);
    velocity_ = glm::vec3(0.0f);
}

bool NavAgent::IsOnNavMesh() const {
    return system_ && crowdIndex_ >= 0;
}

bool NavAgent::HasPath() const {
    // An arrived agent counts as having a path whatever its path state is.
    return IsOnNavMesh() && hasDestination_ && (arrived_ || pathState_ == PathState::Valid);
}

bool NavAgent::PathPending() const {
    return IsOnNavMesh() && hasDestination_ && pathState_ == PathState::Pending;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    if (!IsOnNavMesh()) return false;
    // The distance is measured from the last accepted target, which small moves do not replace. A
    // target creeping 0.0004 units per call is therefore taken up on the third call, at 0.0012.
    if (!hasDestination_ || glm::distance(target, destination_) > kSameDestination) {
        destination_ = target;
        destinationChanged_ = true;
    }
    hasDestination_ = true;
    return true;
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    destinationChanged_ = false;
    arrived_ = false;
    pathState_ = PathState::None;
    remainingDistance_ = 0.0f;
}

bool NavAgent::Warp(const glm::vec3& position) {
    return system_ && system_->Warp(*this, position);
}

} // namespace engine
