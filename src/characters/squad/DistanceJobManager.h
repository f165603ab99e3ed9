// The distance computation behind every proximity query of the squad and the enemy registry:
// straight-line three-dimensional distances from one point to a list of objects, in list order.
#pragma once
#include "engine/scene/SceneObject.h"

#include <glm/vec3.hpp>
#include <vector>

namespace rw {

class DistanceJobManager : public engine::Component {
    RW_COMPONENT(DistanceJobManager)
public:
    // One batch of work: positions in, distances out, index for index.
    struct DistanceJob {
        std::vector<glm::vec3> Positions;
        glm::vec3 TargetPosition{0.0f};
        std::vector<float> Distances;

        void Execute(size_t index);
    };

    // Positions are copied per batch of this many entries when the loop runs in parallel.
    static constexpr size_t kBatchSize = 64;
    // A distance costs a few nanoseconds and waking the workers tens of microseconds: shorter
    // lists (a horde is a few thousand at most) run faster as a plain loop.
    static constexpr size_t kParallelFromPositions = 16384;

    // distances[i] = |position of transforms[i] - targetPosition|, y included. The work is done
    // before the call returns; an empty list gives an empty result. Null entries read as the origin.
    static void CalculateDistances(glm::vec3 targetPosition, const std::vector<const engine::SceneObject*>& transforms,
                                   std::vector<float>& distances);
    static void CalculateDistances(glm::vec3 targetPosition, const std::vector<engine::SceneObject*>& transforms,
                                   std::vector<float>& distances) {
        CalculateDistances(targetPosition,
                           std::vector<const engine::SceneObject*>(transforms.begin(), transforms.end()), distances);
    }

    // The first index at the smallest distance, or -1 for an empty list: ties go to the earliest entry.
    static int IndexOfSmallest(const std::vector<float>& distances);
};

} // namespace rw
