// A character's way of moving over the navigation mesh: it walks toward its destination at its
// speed, turns to face its way, keeps out of other agents' way and stops within its stopping
// distance. Other code may move the object between frames (a placement, a tween): the agent takes
// the new position as its own, snapped to the nearest mesh point. It leaves the crowd while it or
// its object is disabled, and is placed again after the mesh is rebuilt.
#pragma once
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

class NavAgent final : public Component {
    RW_COMPONENT(NavAgent)
public:
    enum class PathState : uint8_t { None, Pending, Valid, Failed };

    NavAgent() = default;
    // A copy takes the settings and destination, not the place in a crowd.
    NavAgent(const NavAgent& other);
    ~NavAgent() override;

    float speed = 3.5f;          // units per second
    float acceleration = 8.0f;   // units per second squared
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    int avoidancePriority = 50; // 0 is the most important; the less important gives way
    int areaMask = NavigationSystem::kAllAreas;
    bool isStopped = false;     // keeps the destination but does not walk
    bool updateRotation = true; // turn the object to face the way it walks

    // False when the agent is disabled or not on the mesh.
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& Destination() const { return destination_; }
    // Forgets the destination; the agent slows to a stop.
    void ResetPath();
    // Puts the agent (and its object) at the mesh point nearest to `position`, keeping its destination;
    // false, and nothing moves, when the mesh is out of reach there.
    bool Warp(const glm::vec3& position);

    bool IsOnNavMesh() const;
    bool HasPath() const;
    bool PathPending() const;
    glm::vec3 Velocity() const { return velocity_; }
    // Along the path to the destination; 0 without one.
    float RemainingDistance() const { return remainingDistance_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    int placedMask_ = NavigationSystem::kAllAreas; // the area mask it was placed with
    glm::vec3 destination_{0.0f};
    glm::vec3 plannedDestination_{0.0f}; // the destination of the last full path plan
    glm::vec3 syncedPosition_{0.0f};     // the object's position when the agent last set or saw it
    glm::vec3 velocity_{0.0f};
    float remainingDistance_ = 0.0f;
    bool hasDestination_ = false;
    bool destinationChanged_ = false;
    bool moving_ = false;  // the crowd holds a move target for it
    bool arrived_ = false; // within stopping distance; waits until the destination is out of reach
    bool movedByOthers_ = false;
    bool far_ = false; // far from the crowd's focus: moved with less care
    PathState pathState_ = PathState::None;
};

} // namespace engine
