// The squad's ring on the ground: a soft filled disc with a bright clean edge, so that the space the
// heroes fight in reads at a glance among the horde. The battle and the tutorial share it.
#pragma once
#include "engine/scene/SceneObject.h"

namespace engine {
class World;
}

namespace content::maps {

// Builds the ring of `radius` units as a child named "Ring" of `parent`, lying just above the ground.
engine::SceneObject& BuildSquadRing(engine::World& world, engine::SceneObject& parent, float radius);

} // namespace content::maps
