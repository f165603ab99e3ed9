// The templates of the area and melee heroes (Bomber, Havoc, SpearGuy, Tank, small and "Big")
// and of what they throw or raise (the lobbed bomb, the smoke bomb, the slam's dust), with their
// pool entries.
#pragma once
#include "content/characters/CharacterTuning.h"
#include "core/pool/ObjectPool.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace rw {

// The kinds built here, small forms; each has its "Big" form next to it in the enumeration's names.
std::vector<ObjectType> areaHeroKinds();

// Pool entries of the eight hero templates under `templates`, with the tuning of each form.
std::vector<ObjectPool::Pool> areaHeroPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning);

// Pool entries of the bomb, the smoke bomb and the slam's dust ring.
std::vector<ObjectPool::Pool> areaShotPoolEntries(engine::SceneObject& templates);

} // namespace rw
