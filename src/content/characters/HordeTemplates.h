// The templates of the horde's melee kinds beyond the first three: the fat man, the knight, the
// three snakes, the three slime sizes and the three mini-bosses, each switched off until the pool
// hands a copy out. A mini-boss is a larger, richer form of its kind with a health bar.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/tuning/EnemySettings.h"

namespace engine {
class SceneObject;
}

namespace rw {

// A slow, heavy brute with a cleaver and a belly that leads the way.
engine::SceneObject& fatManTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// An armoured footman with helmet, plume, shield and sword.
engine::SceneObject& knightTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// A quick snake; `grade` 1 to 3 grows it from a green grass snake to a hooded purple cobra.
engine::SceneObject& snakeTemplate(engine::SceneObject& parent, int grade, const EnemySettings& settings);
// A slime of `kind` (SlimeSmall, SlimeMedium or SlimeBig) that splits when it dies.
engine::SceneObject& slimeTemplate(engine::SceneObject& parent, rw::ObjectType kind, const EnemySettings& settings);

// The fat man's champion: half again his size, spiked shoulders, a horned helm and a meat hammer.
engine::SceneObject& fatManMiniBossTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// The black knight: horned helm, a cape and a greatsword, half again a knight's size.
engine::SceneObject& knightMiniBossTemplate(engine::SceneObject& parent, const EnemySettings& settings);
// The gold skeleton king: crowned, with a great axe; it grows, levels up in place and drops its
// orb only sometimes.
engine::SceneObject& skeletonMiniBossTemplate(engine::SceneObject& parent, const EnemySettings& settings);

} // namespace rw
