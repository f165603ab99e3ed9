// The gem's turn and bob, on the game clock: a paused battle holds its orbs still.
#include "content/pickups/PickupHover.h"

#include "engine/scene/World.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace content {

void PickupHover::OnEnable() {
    // Orbs dropped together would bob in step; where each lies sets it apart.
    glm::vec3 at = Owner().Position();
    clock_ = std::fmod(std::abs(at.x * 0.37f + at.z * 0.61f), kBobSeconds);
}

void PickupHover::Update() {
    engine::SceneObject* piece = gem.Get();
    if (!piece) return;
    clock_ = std::fmod(clock_ + engine::World::Current().Time().deltaTime, kLoopSeconds);
    float bob = std::sin(glm::two_pi<float>() * clock_ / kBobSeconds) * kBobMetres;
    piece->SetLocalPosition({0.0f, restHeight + bob, 0.0f});
    piece->SetLocalEulerAngles({0.0f, clock_ * kTurnDegreesPerSecond, 0.0f});
}

} // namespace content
