// Distances are computed on the engine's parallel loop once a list is long enough to be worth it.
#include "characters/squad/DistanceJobManager.h"

#include "engine/base/ParallelFor.h"

#include <glm/geometric.hpp>

namespace rw {

// Each call reads and writes one index, so calls for different indices may run at once without a
// lock. Distances must already have its full size, because nothing is appended here.
void DistanceJobManager::DistanceJob::Execute(size_t index) {
    Distances[index] = glm::distance(Positions[index], TargetPosition);
}

void DistanceJobManager::CalculateDistances(glm::vec3 targetPosition,
                                            const std::vector<const engine::SceneObject*>& transforms,
                                            std::vector<float>& distances) {
    DistanceJob job;
    job.TargetPosition = targetPosition;
    job.Positions.reserve(transforms.size());
    // Positions are copied out up front, so the workers read plain vectors and touch no scene
    // object.
    for (const engine::SceneObject* transform : transforms)
        job.Positions.push_back(transform ? transform->Position() : glm::vec3(0.0f));
    job.Distances.assign(transforms.size(), 0.0f);
    // 16383 entries still run in the plain loop, 16384 go to the workers. An empty list ends in
    // the plain loop and does nothing.
    if (job.Positions.size() < kParallelFromPositions) {
        for (size_t i = 0; i < job.Positions.size(); ++i)
            job.Execute(i);
    } else {
        engine::ParallelFor(job.Positions.size(), kBatchSize, [&job](size_t i) { job.Execute(i); });
    }
    distances = std::move(job.Distances);
}

// The strict comparison keeps the earliest of equal entries: {5, 3, 3} gives 1.
int DistanceJobManager::IndexOfSmallest(const std::vector<float>& distances) {
    int best = -1;
    for (size_t i = 0; i < distances.size(); ++i)
        if (best < 0 || distances[i] < distances[static_cast<size_t>(best)]) best = static_cast<int>(i);
    return best;
}

} // namespace rw
