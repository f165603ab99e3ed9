// The object pool's entries for the characters built so far: each template made under
// `templates` (an inactive holder of the scene) with its advance size and limit.
#pragma once
#include "content/characters/CharacterTuning.h"
#include "core/pool/ObjectPool.h"

#include <vector>

namespace rw {

std::vector<ObjectPool::Pool> characterPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning);

} // namespace rw
