// One colour's map: its object (named like the colour), the parts to choose from, its weighted
// props and its trap template.
#pragma once
#include "battlefield/maps/ObjectSpawnRate.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

struct Maps {
    engine::Ref<engine::SceneObject> Map;
    std::vector<engine::Ref<engine::SceneObject>> Parts;
    std::vector<ObjectSpawnRate> ObjectSpawnRates;
    engine::Ref<engine::SceneObject> Traps;
};

} // namespace rw
