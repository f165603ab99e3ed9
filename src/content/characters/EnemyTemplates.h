// The templates of the ordinary enemies the object pool clones: figure, clips, agent, effects and
// the enemy's behaviour, switched off until the pool hands a copy out.
#pragma once
#include "content/characters/CharacterTuning.h"
#include "core/pool/ObjectPool.h"
#include "core/tuning/EnemySettings.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace rw {

// A low, quick hound that bites.
engine::SceneObject& dogTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// A rattling skeleton with a rusty sword.
engine::SceneObject& skeletonTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// The event map's skeleton in gilded bone: a size of its own each life, gold now and then.
engine::SceneObject& goldSkeletonTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// A hovering eye that rams its target.
engine::SceneObject& evilEyeTemplate(engine::SceneObject& parent, const EnemySettings& settings);

// The pool entries of every ordinary enemy and mini-boss kind of the enemy table, and of the shot
// and puddle they leave; throws when `tuning` lacks a kind's settings.
std::vector<ObjectPool::Pool> enemyPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning);

} // namespace rw
