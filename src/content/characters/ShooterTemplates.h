// The templates of the ranged and support heroes (Archer, CrossbowMan, Soldier, Zeus, Healer,
// Drummer, GrawlyCoat, small and "Big") and of the shots they fire, with their pool entries.
#pragma once
#include "content/characters/CharacterTuning.h"
#include "core/pool/ObjectPool.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace rw {

// The kinds built here, small forms; each has its "Big" form next to it in the enumeration's names.
std::vector<ObjectType> shooterHeroKinds();

// Pool entries of the fourteen hero templates under `templates`, with the tuning of each form.
std::vector<ObjectPool::Pool> shooterHeroPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning);

// Pool entries of the shots: arrow, bolt, bullet, lightning and homing bolt.
std::vector<ObjectPool::Pool> shotPoolEntries(engine::SceneObject& templates);

} // namespace rw
