// The templates of the fire mage, the ice mage and the necromancer (small and "Big"), of the
// necromancer's skeleton, of the mages' shots and of the snow storm, with their pool entries.
#pragma once
#include "content/characters/CharacterTuning.h"
#include "core/pool/ObjectPool.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace rw {

// The kinds built here, small forms; each has its "Big" form next to it in the enumeration's names.
std::vector<ObjectType> mageHeroKinds();

// Pool entries of the six hero templates under `templates`, small then "Big" for each kind.
std::vector<ObjectPool::Pool> mageHeroPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning);

// Pool entries of what the mages bring into play: fireball, ice ball, necromancer bolt, snow storm
// and skeleton.
std::vector<ObjectPool::Pool> mageSummonPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning);

// Both of the above: everything a battle scene's pool needs for the mages.
std::vector<ObjectPool::Pool> magePoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning);

} // namespace rw
