// The gold orb's jump, gold-only reward and timeout.
#include "battlefield/pickups/GoldCollectible.h"

#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

namespace rw {

// Throws the orb in a random flat direction, then leaves it two endings: reaching the player,
// which pays the gold first, or the timeout started here, which pays nothing. Both finish in
// Reset.
void GoldCollectible::Initialize() {
    engine::Random& random = engine::World::Current().GetHost().random;
    float x = random.Range(-1.0f, 1.0f);
    float z = random.Range(-1.0f, 1.0f);
    glm::vec3 direction(x, 0.0f, z);
    float length = glm::length(direction);
    // A draw of length 1e-5 or less has no usable direction, so the orb then jumps on the spot.
    direction = length <= kMinDirection ? glm::vec3(0.0f) : direction / length;
    engine::Tweens::Jump(Owner(), Owner().Position() + jumpDistance * direction, jumpPower, kJumps, duration);
    Collectible::Initialize();
    StartRoutine(kDestroyRoutine, DestroyRoutine());
}

void GoldCollectible::OnReachPlayer() {
    isMoving = false;
    TakeGold();
    Reset();
}

engine::Routine GoldCollectible::DestroyRoutine() {
    co_await engine::Wait(kLifeSeconds);
    Reset();
}

} // namespace rw
