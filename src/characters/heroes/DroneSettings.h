// One of the Soldier's ultimate drones: the model shown while it flies, its muzzle effect and the
// point its bullets start from.
#pragma once
#include "engine/scene/SceneObject.h"

namespace rw {

class CharacterEffect;

struct DroneSettings {
    engine::Ref<engine::SceneObject> Drone;
    engine::Ref<CharacterEffect> AttackParticle;
    engine::Ref<engine::SceneObject> AttackPosition;
};

} // namespace rw
