// The templates of the enemies that fight from afar, Mr Mucus and the gold skeleton archer, and
// of what the enemies leave in the field: the mucus glob they and the eye bosses spit and the
// slime puddle a small slime leaves.
#pragma once
#include "core/pool/ObjectPool.h"
#include "core/tuning/EnemySettings.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace rw {

// A snot-green gentleman in a top hat who spits mucus globs.
engine::SceneObject& mrMucusTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// A gilded skeleton with a bow and a quiver; it grows, levels up in place and shoots arrows.
engine::SceneObject& skeletonArcherTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// A glowing green glob that flies straight and passes through one hero.
engine::SceneObject& mucusGlobTemplate(engine::SceneObject& parent);
// How far a glob flies before it ends, world units: the reach of the eye bosses' volleys.
float mucusGlobReach();
// A flat green puddle of radius 1 that the floor's radius scales.
engine::SceneObject& slimePuddleTemplate(engine::SceneObject& parent);

// The pool entries of the glob and the puddle.
std::vector<ObjectPool::Pool> enemyLeftoverPoolEntries(engine::SceneObject& templates);

} // namespace rw
