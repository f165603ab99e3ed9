// The input of a navigation-mesh build: a triangle soup with an area per triangle, plus volumes
// that re-mark the surface inside them. Where two surfaces meet within a climb's height the higher
// area index wins; a volume of the "Not Walkable" area cuts a hole that agents keep their radius from.
#pragma once
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class NavGeometry {
public:
    // An upright box whose footprint is a convex quad; the surface inside takes `area`.
    struct Volume {
        std::array<glm::vec2, 4> corners; // x, z in world units
        float minY = 0.0f;
        float maxY = 0.0f;
        int area = 0;
    };

    // Triangles given by index triples into `vertices`, all of one area.
    void AddTriangles(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices, int area);
    // The same with an area per triangle (`areas` has one entry per index triple).
    void AddTriangles(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices,
                      std::span<const int> areas);
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int area);
    // A flat rectangle of `size` (x, z) centred on `center` in the space of `transform`, facing up.
    void AddPlane(const glm::mat4& transform, const glm::vec3& center, const glm::vec2& size, int area);
    // A solid box: with a walkable area its top is a platform, with "Not Walkable" it is an obstacle.
    void AddBox(const glm::mat4& transform, const glm::vec3& center, const glm::vec3& size, int area);
    // Re-marks the surface inside a box (assumed upright) as `area`.
    void AddVolume(const glm::mat4& transform, const glm::vec3& center, const glm::vec3& size, int area);

    const std::vector<float>& Vertices() const { return vertices_; } // x, y, z per vertex
    const std::vector<int>& Triangles() const { return triangles_; } // three vertex indices each
    const std::vector<int>& TriangleAreas() const { return areas_; }
    const std::vector<Volume>& Volumes() const { return volumes_; }
    bool Empty() const { return triangles_.empty(); }
    // The bounds of every triangle; false when there are none.
    bool Bounds(glm::vec3& min, glm::vec3& max) const;

private:
    int AddVertex(const glm::vec3& p);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<int> areas_;
    std::vector<Volume> volumes_;
};

} // namespace engine
