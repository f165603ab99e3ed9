// Shape builders of the content kit. Round shapes are surfaces of revolution about y, so one routine
// makes spheres, capsules, cylinders, cones and rings.
#include "content/kit/MeshBuilder.h"

#include "engine/scene/SceneObject.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <mutex>
#include <unordered_map>

namespace content {

namespace {
// Builds coloured triangle meshes from simple solids, flat shapes and copies of other meshes. A
// shape method first calls Begin, which stores the transform, normal matrix and colour that Vertex
// then applies, so the mesh holds points already moved into place. Round solids hand a profile to
// Revolve, while flat pieces come from FlatCap or FlatCircle. Shape methods return the builder, so
// calls can be chained and pile up in one mesh. Build ends that mesh, swaps it for an identical
// living one if there is any, and leaves the builder empty for the next figure.
constexpr float kDegenerateArea = 1e-12f;
}

// Scale acts first, then rotation, then the move: with no rotation, scale (1, 3, 1) and position
// (0, 2, 0) take the point (0, 1, 0) to (0, 5, 0).
glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::EulerToQuat(eulerDegrees));
    return glm::scale(m, scale);
}

MeshBuilder::MeshBuilder() : mesh_(std::make_shared<engine::Mesh>()) {}

void MeshBuilder::Begin(const glm::mat4& at, glm::vec4 color) {
    at_ = at;
    // The inverse transpose keeps normals perpendicular under uneven scale: scale (2, 1, 1) turns
    // (1, 1, 0) into (0.5, 1, 0) before Vertex normalises it. The transform must be invertible, so
    // no axis may be scaled to zero.
    normalAt_ = glm::transpose(glm::inverse(glm::mat3(at)));
    color_ = color;
}

// Reads the current transform and colour at the moment of the call; a shape with several colours
// changes color_ between calls. The returned index counts from the start of the whole mesh, not of
// the shape.
uint32_t MeshBuilder::Vertex(glm::vec3 position, glm::vec3 normal) {
    mesh_->positions.push_back(glm::vec3(at_ * glm::vec4(position, 1.0f)));
    glm::vec3 n = normalAt_ * normal;
    float length = glm::length(n);
    // A zero normal cannot be normalised, so it becomes straight up instead of dividing by zero.
    mesh_->normals.push_back(length > 0.0f ? n / length : glm::vec3(0, 1, 0));
    mesh_->colors.push_back(color_);
    return static_cast<uint32_t>(mesh_->positions.size() - 1);
}

// Corner order from the caller does not decide the winding; the vertex normals do. They must
// therefore point outward before the triangle is added.
void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh_->positions;
    glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    // Compares the squared length of the cross product, which is twice the area, after the
    // transform. Legs of 0.001 and 0.0005 give 5e-7, squared 2.5e-13, so that triangle is dropped;
    // a collapsed one has no reliable facing.
    if (glm::dot(face, face) < kDegenerateArea) return;
    glm::vec3 outward = mesh_->normals[a] + mesh_->normals[b] + mesh_->normals[c];
    // In the engine's left-handed view a front face winds counter-clockwise on screen, which makes
    // its cross product point away from the viewer, against the outward normal.
    if (glm::dot(face, outward) > 0.0f) std::swap(b, c);
    mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
}

// Each profile point is (distance from the axis, height), and `normals` must hold one entry per
// point because both are read by the same index. Only neighbouring points are joined, so a closed
// outline has to repeat its first point at the end.
void MeshBuilder::Revolve(const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& normals, int segments) {
    segments = std::max(segments, 3);
    uint32_t first = static_cast<uint32_t>(mesh_->positions.size());
    for (size_t k = 0; k < profile.size(); ++k) {
        // The last column repeats the first at a full turn, so the faces below need no
        // wrap-around.
        for (int j = 0; j <= segments; ++j) {
            float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(angle), s = std::sin(angle);
            Vertex({profile[k].x * c, profile[k].y, profile[k].x * s},
                   {normals[k].x * c, normals[k].y, normals[k].x * s});
        }
    }
    uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t k = 0; k + 1 < profile.size(); ++k)
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            // With 12 segments a row has 13 vertices; k = 1 and j = 2 give a = first + 15, and the
            // face uses offsets 15, 16, 29 and 28.
            uint32_t a = first + k * row + j;
            Quad(a, a + 1, a + row + 1, a + row);
        }
}

// The cap has its own rim vertices rather than those of the wall, so its flat normal leaves a hard
// edge. The rim repeats its first point, and rim point j sits at center + 1 + j.
void MeshBuilder::FlatCap(float radius, float y, bool up, int segments) {
    segments = std::max(segments, 3);
    glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    uint32_t center = Vertex({0.0f, y, 0.0f}, normal);
    for (int j = 0; j <= segments; ++j) {
        float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        Vertex({radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j)
        Triangle(center, center + 1 + j, center + 2 + j);
}

MeshBuilder& MeshBuilder::Box(glm::vec3 size, glm::vec4 color, const glm::mat4& at) {
    Begin(at, color);
    glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            // The other two axes follow in cyclic order: for axis 1 (y), u is 2 (z) and v is 0
            // (x). Four separate corners per face give 24 vertices and keep the shading flat.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            uint32_t corner[4];
            const float du[4] = {-1, 1, 1, -1}, dv[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                glm::vec3 p(0.0f);
                p[axis] = sign * h[axis];
                p[u] = du[i] * h[u];
                p[v] = dv[i] * h[v];
                corner[i] = Vertex(p, normal);
            }
            Quad(corner[0], corner[1], corner[2], corner[3]);
        }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(glm::vec3 size, float radius, glm::vec4 color, const glm::mat4& at) {
    Begin(at, color);
    glm::vec3 h = size * 0.5f;
    // Limiting the radius to half the shortest side keeps the inner box from turning negative,
    // which would break the clamp below.
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    glm::vec3 inner = h - glm::vec3(radius);
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            // A 4x4 grid per face: the bevel on each side and the flat middle.
            const float steps[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
            const bool outer[4] = {true, false, false, true};
            uint32_t grid[4][4];
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    glm::vec3 p(0.0f);
                    p[axis] = sign * h[axis];
                    p[u] = steps[i] * (outer[i] ? h[u] : inner[u]);
                    p[v] = steps[j] * (outer[j] ? h[v] : inner[v]);
                    // The nearest point of the inner box is pushed out by the radius. For size 2
                    // and radius 0.5, grid corner (1, 1, 1) has core (0.5, 0.5, 0.5) and lands
                    // near (0.79, 0.79, 0.79), while (1, 0.5, 0.5) stays put. Neighbouring faces
                    // compute the same points along their common edge, so the bevels meet.
                    glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 out = p - core;
                    glm::vec3 normal = glm::length(out) > 0.0f ? glm::normalize(out) : glm::vec3(0.0f);
                    // With radius 0 the point lies on the inner box and gives no direction, so the
                    // face's own normal is used.
                    if (glm::length(out) == 0.0f) normal[axis] = sign;
                    grid[i][j] = Vertex(core + normal * radius, normal);
                }
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    Quad(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, glm::vec4 color, const glm::mat4& at, int segments, int rings) {
    Begin(at, color);
    // Two rings are the least that put a row at the equator; with one, both rows would be poles.
    rings = std::max(rings, 2);
    std::vector<glm::vec2> profile, normals;
    for (int k = 0; k <= rings; ++k) {
        float phi = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(k) / static_cast<float>(rings);
        glm::vec2 n(std::cos(phi), std::sin(phi));
        profile.push_back(n * radius);
        normals.push_back(n);
    }
    Revolve(profile, normals, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, glm::vec4 color, const glm::mat4& at, int segments) {
    Begin(at, color);
    constexpr int kCapRings = 3;
    // `height` includes both round ends: radius 0.5 and height 2 give half = 0.5 and tips at -1
    // and 1. A height below twice the radius gives a plain sphere.
    float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<glm::vec2> profile, normals;
    // The equator row occurs twice, once per end, and the strip between the two copies forms the
    // straight wall.
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k <= kCapRings; ++k) {
            float phi = (end == 0 ? -glm::half_pi<float>() : 0.0f) +
                        glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(kCapRings);
            glm::vec2 n(std::cos(phi), std::sin(phi));
            profile.push_back(n * radius + glm::vec2(0.0f, end == 0 ? -half : half));
            normals.push_back(n);
        }
    Revolve(profile, normals, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, glm::vec4 color, const glm::mat4& at, int segments) {
    Begin(at, color);
    float h = height * 0.5f;
    Revolve({{radius, -h}, {radius, h}}, {{1, 0}, {1, 0}}, segments);
    FlatCap(radius, h, true, segments);
    FlatCap(radius, -h, false, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, glm::vec4 color, const glm::mat4& at, int segments) {
    Begin(at, color);
    float h = height * 0.5f;
    // In (outward, up) terms this is perpendicular to the side: radius 3 and height 4 give (0.8,
    // 0.6).
    glm::vec2 slope = glm::normalize(glm::vec2(height, radius));
    Revolve({{radius, -h}, {0.0f, h}}, {slope, slope}, segments);
    FlatCap(radius, -h, false, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Torus(float radius, float tube, glm::vec4 color, const glm::mat4& at, int segments,
                                int sides) {
    Begin(at, color);
    sides = std::max(sides, 3);
    std::vector<glm::vec2> profile, normals;
    // `radius` runs to the middle of the tube, so the ring reaches radius + tube. The profile's
    // last point repeats the first to close the tube.
    for (int k = 0; k <= sides; ++k) {
        float phi = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
        glm::vec2 n(std::cos(phi), std::sin(phi));
        profile.push_back(glm::vec2(radius, 0.0f) + n * tube);
        normals.push_back(n);
    }
    Revolve(profile, normals, segments);
    return *this;
}

// One-sided: the face points along the shape's +y and has no underside.
MeshBuilder& MeshBuilder::Disc(float radius, glm::vec4 color, const glm::mat4& at, int segments) {
    Begin(at, color);
    FlatCap(radius, 0.0f, true, segments);
    return *this;
}

// For radius 2 and alpha 0.8, alpha falls from 0.8 in the middle to 0.44 at distance 0.7, then to
// 0 at the rim. `segments` is used as given and must be at least 3 to enclose an area.
MeshBuilder& MeshBuilder::Glow(float radius, glm::vec4 color, const glm::mat4& at, int segments) {
    constexpr float kCoreShare = 0.35f; // of the radius: a bright core, then the fall-off
    constexpr float kCoreAlpha = 0.55f; // of the colour's alpha where the core ends
    Begin(at, color);
    uint32_t middle = Vertex({0.0f, 0.0f, 0.0f}, {0, 1, 0});
    auto ring = [&](float r, float alpha) {
        color_ = glm::vec4(glm::vec3(color), color.a * alpha);
        return FlatCircle(r, segments);
    };
    uint32_t core = ring(radius * kCoreShare, kCoreAlpha);
    uint32_t rim = ring(radius, 0.0f);
    for (int i = 0; i < segments; ++i) {
        // These circles do not repeat their first point, so the last segment wraps: with 8
        // segments, i = 7 joins to 0.
        uint32_t next = static_cast<uint32_t>((i + 1) % segments);
        Triangle(middle, core + next, core + static_cast<uint32_t>(i));
        Quad(core + static_cast<uint32_t>(i), core + next, rim + next, rim + static_cast<uint32_t>(i));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Band(float inner, float outer, glm::vec4 innerColor, glm::vec4 outerColor,
                               const glm::mat4& at, int segments) {
    Begin(at, innerColor);
    uint32_t in = FlatCircle(inner, segments);
    // Must come between the two circles, since Vertex copies the current colour into each point.
    color_ = outerColor;
    uint32_t out = FlatCircle(outer, segments);
    for (int i = 0; i < segments; ++i) {
        uint32_t next = static_cast<uint32_t>((i + 1) % segments);
        Quad(in + static_cast<uint32_t>(i), in + next, out + next, out + static_cast<uint32_t>(i));
    }
    return *this;
}

// Adds points only, without faces, and returns the index of the first; callers join them and wrap
// round themselves.
uint32_t MeshBuilder::FlatCircle(float radius, int segments) {
    uint32_t first = static_cast<uint32_t>(mesh_->positions.size());
    for (int i = 0; i < segments; ++i) {
        float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        Vertex({radius * std::cos(angle), 0.0f, radius * std::sin(angle)}, {0, 1, 0});
    }
    return first;
}

MeshBuilder& MeshBuilder::Plane(glm::vec2 size, glm::vec4 color, const glm::mat4& at) {
    Begin(at, color);
    glm::vec2 h = size * 0.5f;
    glm::vec3 up(0, 1, 0);
    // The compiler may evaluate these arguments in any order; each returned index still belongs to
    // its own corner.
    Quad(Vertex({-h.x, 0, -h.y}, up), Vertex({h.x, 0, -h.y}, up), Vertex({h.x, 0, h.y}, up),
         Vertex({-h.x, 0, h.y}, up));
    return *this;
}

MeshBuilder& MeshBuilder::HexPrism(float radius, float height, glm::vec4 color, const glm::mat4& at) {
    Begin(at, color);
    constexpr int kSides = 6;
    float h = height * 0.5f;
    auto corner = [&](int i, float y) {
        float angle = glm::two_pi<float>() * static_cast<float>(i) / kSides;
        return glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle));
    };
    for (int i = 0; i < kSides; ++i) {
        // Each side takes the normal of its middle angle, 30 degrees for side 0, and its own four
        // vertices, so edges stay sharp. `radius` reaches the corners; the first lies on +x, where
        // FlatCap also starts, so caps and sides line up.
        float mid = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / kSides;
        glm::vec3 n(std::cos(mid), 0.0f, std::sin(mid));
        Quad(Vertex(corner(i, -h), n), Vertex(corner(i + 1, -h), n), Vertex(corner(i + 1, h), n),
             Vertex(corner(i, h), n));
    }
    FlatCap(radius, h, true, kSides);
    FlatCap(radius, -h, false, kSides);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const engine::Mesh& mesh, const glm::mat4& at, glm::vec4 tint) {
    Begin(at, tint);
    uint32_t first = static_cast<uint32_t>(mesh_->positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vertex(mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0));
        // Vertex has just stored the plain tint; a source colour replaces it with the product of
        // both.
        if (i < mesh.colors.size()) mesh_->colors.back() = mesh.colors[i] * tint;
    }
    // A mirroring transform turns faces inside out; wind them back.
    bool mirrored = glm::determinant(glm::mat3(at)) < 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = first + mesh.indices[i], b = first + mesh.indices[i + 1], c = first + mesh.indices[i + 2];
        if (mirrored) std::swap(b, c);
        // Indices bypass Triangle, so the source's winding is kept and small triangles are not
        // dropped.
        mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
    }
    return *this;
}

namespace {

// Hashes raw bytes, so T must have no padding or pointers. Mixing in the count as well marks where
// one array ends and the next begins.
template <class T> void HashInto(uint64_t& hash, const std::vector<T>& items) {
    constexpr uint64_t kPrime = 1099511628211ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    for (size_t i = 0; i < items.size() * sizeof(T); ++i)
        hash = (hash ^ bytes[i]) * kPrime;
    hash = (hash ^ items.size()) * kPrime;
}

// Exact comparison, needed because different meshes can have the same hash.
bool SameShape(const engine::Mesh& a, const engine::Mesh& b) {
    return a.positions == b.positions && a.normals == b.normals && a.colors == b.colors && a.indices == b.indices;
}

// Figures built from the same pieces with the same sizes and colours share one mesh, and so one
// draw call for all of them: templates, props and pieces are often built apart from one recipe.
engine::MeshPtr Shared(std::shared_ptr<engine::Mesh> built) {
    static std::mutex lock;
    // Weak references let a mesh die once its last user drops it. Several entries may sit under
    // one hash.
    static std::unordered_multimap<uint64_t, std::weak_ptr<const engine::Mesh>> known;
    uint64_t hash = 14695981039346656037ull;
    HashInto(hash, built->positions);
    HashInto(hash, built->normals);
    HashInto(hash, built->colors);
    HashInto(hash, built->indices);
    // Held over both search and insertion, so two threads building the same shape cannot both
    // register it; hashing is done before, outside the lock.
    std::lock_guard guard(lock);
    auto [from, to] = known.equal_range(hash);
    for (auto it = from; it != to;) {
        engine::MeshPtr alive = it->second.lock();
        if (!alive) {
            // Dead entries are cleared only when a mesh with the same hash is looked up; erase
            // gives the next entry to go on with.
            it = known.erase(it);
            continue;
        }
        if (SameShape(*alive, *built)) return alive;
        ++it;
    }
    known.emplace(hash, built);
    return built;
}

} // namespace

engine::MeshPtr MeshBuilder::Build() {
    // Runs while the mesh is still private to the builder; afterwards other figures may hold it,
    // and a change to its arrays would no longer match the stored hash.
    mesh_->Finish();
    engine::MeshPtr done = Shared(std::move(mesh_));
    // The move left mesh_ empty, and shape methods write through it without a check, so a new mesh
    // must be in place before the next call.
    mesh_ = std::make_shared<engine::Mesh>();
    return done;
}

} // namespace content
