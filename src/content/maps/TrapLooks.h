// The looks of the five map traps, the breakable box, its four power-ups and the warning circle:
// templates with their models, clips, effects and sound sources, their behaviour set from the
// trap tuning. Danger reads in warm red before it strikes.
#pragma once
#include "battlefield/traps/TrapTuning.h"
#include "core/enums/MapType.h"
#include "core/enums/ObjectType.h"

#include <vector>

namespace engine {
class World;
class SceneObject;
} // namespace engine

namespace content::maps {

// The warning colour of everything about to strike.
inline constexpr float kWarnRed[4] = {1.0f, 0.32f, 0.18f, 1.0f};

// The template of a colour's trap, made on `shelf` (switched off).
engine::SceneObject& BuildTrapTemplate(engine::World& world, engine::SceneObject& shelf, rw::MapType land,
                                       const rw::TrapTuning& tuning);

// The flat warm-red circle that marks where a blast lands: the ship's bombs and a boss's slam.
engine::SceneObject& BuildCircleIndicator(engine::World& world, engine::SceneObject& shelf);

struct PoolTemplate {
    rw::ObjectType type;
    engine::SceneObject* object;
    int size;
};
// The box, the four power-ups and the warning circle, for the object pool.
std::vector<PoolTemplate> BuildPickupTemplates(engine::World& world, engine::SceneObject& shelf,
                                               const rw::TrapTuning& tuning);

} // namespace content::maps
