// The small things scattered over a land's ground: grass and flowers on the meadow, cracks, ripples
// and stones in the sand, puddles, shards and shrubs in the snow, bog pools and rushes in the swamp,
// cooled rock and ash on the lava field.
#pragma once
#include "content/kit/MeshBuilder.h"
#include "content/maps/LandPalette.h"
#include "core/enums/MapType.h"
#include "engine/base/Random.h"

#include <glm/glm.hpp>

namespace content::maps {

// Heights over the field, in units, of the flat layers that overlap: each has its own, so that where
// two cross, one clearly lies on the other instead of the two flickering in stripes.
inline constexpr float kDarkPatchLift = 0.006f;  // the darker patches
inline constexpr float kLightPatchLift = 0.014f; // and the lighter ones above them, both under the paths
inline constexpr float kPathLift = 0.025f;       // the worn paths: over the patches, under the tufts

// The `index`-th detail of the land's scatter, at `at` on the ground; the land's mix decides what it
// is (some indices stay bare). The dice are the scatter's, so that the land looks the same every build.
void ScatterDetail(MeshBuilder& b, const LandPalette& p, rw::MapType land, engine::Random& dice, glm::vec3 at,
                   int index);

} // namespace content::maps
