// The templates of the bosses that end the boss chapters, each with its own figure, clips whose
// events fire its abilities, warm-red ground warnings and its levels, and the pool entries of
// the bosses and of their slime blobs (the slam circle is the battlefield's CircleIndicator).
#pragma once
#include "core/pool/ObjectPool.h"
#include "core/tuning/EnemyBossSettings.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace rw {

// The levels and ultis of the boss of `kind` (SkeletonBoss, Eye, Spider, EyeDemon or Abdomination), read
// from assets/tuning/Bosses.json; throws the loader's error, naming file and field, when it is broken.
EnemyBossSettings bossSettings(ObjectType kind);
// A towering skeleton king: summons, a self-buff, a slam, a rock throw and a charge.
engine::SceneObject& skeletonBossTemplate(engine::SceneObject& parent);
// A great floating eye: projectile fans, a spiral that pushes, and a laser.
engine::SceneObject& eyeBossTemplate(engine::SceneObject& parent);
// A giant spider: a brood of hounds, a pounce along a marked lane and a stomp.
engine::SceneObject& spiderTemplate(engine::SceneObject& parent);
// A horned, winged demon eye: fans, a rage, a charge and a laser.
engine::SceneObject& eyeDemonTemplate(engine::SceneObject& parent);
// The Abomination: slime lobs from middle range and a rain of slime.
engine::SceneObject& abominationTemplate(engine::SceneObject& parent);
// A blob of slime the Abomination lobs.
engine::SceneObject& slimeBlobTemplate(engine::SceneObject& parent);

std::vector<ObjectPool::Pool> bossPoolEntries(engine::SceneObject& templates);
ObjectPool::Pool slimeBlobPoolEntry(engine::SceneObject& templates);

} // namespace rw
