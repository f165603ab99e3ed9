// The distance computation shared by the proximity queries of the squad and the enemy registry.
#pragma once
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>
#include <vector>

namespace rw {

class DistanceJobManager {
public:
    // The straight-line distances in three dimensions from `targetPosition` to each transform, in order.
    static void CalculateDistances(const glm::vec3& targetPosition, const std::vector<engine::SceneObject*>& transforms,
                                   std::vector<float>& distances) {
        distances.clear();
        distances.reserve(transforms.size());
        for (const engine::SceneObject* t : transforms)
            distances.push_back(glm::distance(targetPosition, t->Position()));
    }
};

} // namespace rw
