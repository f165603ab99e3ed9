// Mesh bookkeeping: identity for the renderer's caches and bounds for culling.
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}
} // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

void Mesh::Finish() {
    bounds_ = {};
    if (!positions.empty()) bounds_ = {positions.front(), positions.front()};
    for (const glm::vec3& p : positions)
        bounds_.Encapsulate(p);
    ++version_;
}

} // namespace engine
