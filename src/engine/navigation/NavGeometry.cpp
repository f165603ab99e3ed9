// Builds the triangle soup and volumes of a navigation-mesh build from simple shapes.
#include "engine/navigation/NavGeometry.h"

#include <limits>

namespace engine {

namespace {

// A triangle given no area blocks rather than opens a way: "Not Walkable".
constexpr int kUnlistedArea = 1;

// The w of 1 applies the translation. There is no divide by w afterwards, so the transform must be
// affine.
glm::vec3 Transformed(const glm::mat4& transform, const glm::vec3& p) {
    return glm::vec3(transform * glm::vec4(p, 1.0f));
}

} // namespace

int NavGeometry::AddVertex(const glm::vec3& p) {
    // Three floats make one vertex, so this is the index the new vertex is about to get. Equal
    // points are not merged; triangles added one by one share no vertices.
    int index = static_cast<int>(vertices_.size() / 3);
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z});
    return index;
}

void NavGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, int area) {
    // A triangle faces up (and can be walked on) when (b - a) x (c - a) points up.
    triangles_.insert(triangles_.end(), {AddVertex(a), AddVertex(b), AddVertex(c)});
    areas_.push_back(area);
}

void NavGeometry::AddTriangles(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices, int area) {
    // The caller's indices count from its own first vertex, so they are shifted by the vertices
    // already stored: with 10 stored, index 2 becomes 12. This must be read before the loop below
    // adds more. Every index must be less than `vertices.size()`.
    int base = static_cast<int>(vertices_.size() / 3);
    for (const glm::vec3& v : vertices)
        AddVertex(v);
    // Adding to `i` rather than subtracting from the size keeps the test right for an empty span.
    // An incomplete last triple is ignored: 8 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles_.insert(triangles_.end(),
                          {base + static_cast<int>(indices[i]), base + static_cast<int>(indices[i + 1]),
                           base + static_cast<int>(indices[i + 2])});
        areas_.push_back(area);
    }
}

void NavGeometry::AddTriangles(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices,
                               std::span<const int> areas) {
    // Remembers where the new triangles start, since the call below gives them a placeholder area.
    // With 5 triangles stored, 3 added and 2 areas given, triangles 5 and 6 take the given areas
    // and triangle 7 becomes not walkable.
    size_t first = areas_.size();
    AddTriangles(vertices, indices, 0);
    for (size_t t = first; t < areas_.size(); ++t)
        areas_[t] = t - first < areas.size() ? areas[t - first] : kUnlistedArea;
}

void NavGeometry::AddPlane(const glm::mat4& transform, const glm::vec3& center, const glm::vec2& size, int area) {
    glm::vec3 h(size.x * 0.5f, 0.0f, size.y * 0.5f);
    glm::vec3 a = Transformed(transform, center + glm::vec3(-h.x, 0, -h.z));
    glm::vec3 b = Transformed(transform, center + glm::vec3(-h.x, 0, h.z));
    glm::vec3 c = Transformed(transform, center + glm::vec3(h.x, 0, h.z));
    glm::vec3 d = Transformed(transform, center + glm::vec3(h.x, 0, -h.z));
    // Both triangles follow the order -z, +z along the -x side first, which makes their normals
    // point up. A mirroring transform would turn them over.
    AddTriangle(a, b, c, area);
    AddTriangle(a, c, d, area);
}

void NavGeometry::AddBox(const glm::mat4& transform, const glm::vec3& center, const glm::vec3& size, int area) {
    glm::vec3 h = size * 0.5f;
    std::array<glm::vec3, 8> p;
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the side on x, y and z in turn, and the face table relies on this
        // numbering: corner 6 (binary 110) is -x, +y, +z.
        glm::vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        p[i] = Transformed(transform, center + corner);
    }
    // Each face as two triangles, wound clockwise seen from outside so that the top faces up.
    static constexpr int kFaces[6][4] = {
        {2, 6, 7, 3}, // top
        {0, 1, 5, 4}, // bottom
        {0, 2, 3, 1}, // -z
        {4, 5, 7, 6}, // +z
        {0, 4, 6, 2}, // -x
        {1, 3, 7, 5}, // +x
    };
    for (auto& f : kFaces) {
        AddTriangle(p[f[0]], p[f[1]], p[f[2]], area);
        AddTriangle(p[f[0]], p[f[2]], p[f[3]], area);
    }
}

void NavGeometry::AddVolume(const glm::mat4& transform, const glm::vec3& center, const glm::vec3& size, int area) {
    glm::vec3 h = size * 0.5f;
    Volume volume;
    volume.minY = std::numeric_limits<float>::max();
    // lowest() is the most negative float; min() would be the smallest positive one and fail for
    // volumes below zero height.
    volume.maxY = std::numeric_limits<float>::lowest();
    static constexpr glm::vec2 kCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // The corners run round the footprint in order, as a convex outline needs. Bottom and top both
    // write the same corner and the top stays, which makes no difference for an upright box. The
    // height range covers all eight points, so it encloses a tilted box too.
    for (int i = 0; i < 4; ++i) {
        for (float y : {-h.y, h.y}) {
            glm::vec3 p = Transformed(transform, center + glm::vec3(kCorners[i].x * h.x, y, kCorners[i].y * h.z));
            volume.corners[i] = {p.x, p.z};
            volume.minY = std::min(volume.minY, p.y);
            volume.maxY = std::max(volume.maxY, p.y);
        }
    }
    volume.area = area;
    volumes_.push_back(volume);
}

// Only vertices used by triangles count, so a volume never enlarges the build area. On false,
// `min` and `max` are left untouched.
bool NavGeometry::Bounds(glm::vec3& min, glm::vec3& max) const {
    if (triangles_.empty()) return false;
    min = glm::vec3(std::numeric_limits<float>::max());
    max = glm::vec3(std::numeric_limits<float>::lowest());
    for (int index : triangles_) {
        glm::vec3 p(vertices_[index * 3], vertices_[index * 3 + 1], vertices_[index * 3 + 2]);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return true;
}

} // namespace engine
