// One mini bomb of the merged bomber's ultimate: the object that is thrown, its look per skin,
// the fuse that burns while it waits and the blast.
#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

struct SecondLevelUltiParts {
    engine::Ref<engine::SceneObject> parent;
    std::vector<engine::Ref<engine::SceneObject>> bomb; // one per skin of the hero
    engine::Ref<engine::ParticleSystem> fuse;
    engine::Ref<engine::ParticleSystem> explosion;
};

} // namespace rw
