// A triangle mesh in model space: positions, normals, vertex colours and indices, with its bounds.
// Meshes are shared between renderers (`MeshPtr`); the renderer uploads one when it first sees it
// and again when its version changes.
#pragma once
#include "engine/render/Bounds.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Mesh {
public:
    Mesh();

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors; // straight RGBA, one per vertex; white when empty
    std::vector<uint32_t> indices; // triangles

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    const Bounds& GetBounds() const { return bounds_; }
    // Recomputes the bounds and bumps the version; call after changing the arrays.
    void Finish();

    uint64_t Id() const { return id_; }
    uint64_t Version() const { return version_; }

private:
    Bounds bounds_;
    uint64_t id_;
    uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace engine
