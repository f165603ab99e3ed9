// The hero templates the object pool clones: figure, clips, agent, bars, effects, skins and the
// hero's behaviour, all switched off until the pool hands a copy out.
#pragma once
#include "core/tuning/PlayeerSettings.h"

namespace engine {
class SceneObject;
}

namespace rw {

// The mushroom hero; `big` builds the merged form, larger and crowned.
engine::SceneObject& mushroomTemplate(engine::SceneObject& parent, bool big, const PlayeerSettings& settings);
// The merged mushroom's summon: the mushroom figure under a dark violet veil.
engine::SceneObject& shadowMushroomTemplate(engine::SceneObject& parent, const PlayeerSettings& settings);

} // namespace rw
