// The content kit's shapes: vertex-coloured, low-poly mesh pieces that append into one mesh, each
// placed by a transform, so that a figure (body, head, hat, weapon) becomes a single instanced mesh.
// Every shape is centred on its origin with y up; pass `Place(...)` to move, turn and stretch it.
//
//   MeshPtr slime = MeshBuilder()
//       .Sphere(0.5f, green, Place({0, 0.45f, 0}, {}, {1, 0.8f, 1}))
//       .Sphere(0.08f, white, Place({0.18f, 0.6f, 0.4f}))
//       .Build();
#pragma once
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

namespace content {

// A transform from a position, Euler angles in degrees (the engine's order) and a scale.
glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f));

class MeshBuilder {
public:
    MeshBuilder();

    MeshBuilder& Box(glm::vec3 size, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f));
    // A box whose edges and corners are rounded with `radius` (one bevel step).
    MeshBuilder& RoundedBox(glm::vec3 size, float radius, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f));
    MeshBuilder& Sphere(float radius, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f), int segments = 10,
                        int rings = 6);
    // Upright: `height` is the whole length including both round ends.
    MeshBuilder& Capsule(float radius, float height, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f),
                         int segments = 8);
    MeshBuilder& Cylinder(float radius, float height, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f),
                          int segments = 8);
    // Base radius at the bottom (y = -height/2), tip at the top.
    MeshBuilder& Cone(float radius, float height, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f),
                      int segments = 8);
    // A ring lying in the xz plane: `radius` to the tube's centre, `tube` the tube's radius.
    MeshBuilder& Torus(float radius, float tube, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f),
                       int segments = 12, int sides = 5);
    // Flat, facing +y.
    MeshBuilder& Disc(float radius, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f), int segments = 16);
    // A soft flat halo facing +y: `color` at the middle fading to clear at `radius`, for blended
    // glows (pick-ups, auras) that read as light rather than as a solid disc.
    MeshBuilder& Glow(float radius, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f), int segments = 16);
    // A flat band facing +y from `inner` to `outer`, blending from `innerColor` to `outerColor`
    // across it: a wash that gathers toward an edge and leaves the middle clear.
    MeshBuilder& Band(float inner, float outer, glm::vec4 innerColor, glm::vec4 outerColor,
                      const glm::mat4& at = glm::mat4(1.0f), int segments = 16);
    // Flat in xz, facing +y.
    MeshBuilder& Plane(glm::vec2 size, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f));
    // Upright, flat-shaded; `radius` to the corners.
    MeshBuilder& HexPrism(float radius, float height, glm::vec4 color, const glm::mat4& at = glm::mat4(1.0f));
    // Another mesh's triangles, recoloured by multiplying with `tint`.
    MeshBuilder& Append(const engine::Mesh& mesh, const glm::mat4& at = glm::mat4(1.0f),
                        glm::vec4 tint = glm::vec4(1.0f));

    size_t TriangleCount() const { return mesh_->TriangleCount(); }
    // The finished mesh; the builder starts empty again.
    engine::MeshPtr Build();

private:
    uint32_t Vertex(glm::vec3 position, glm::vec3 normal);
    // `segments` vertices round a flat circle of `radius` in the current colour; the first's index.
    uint32_t FlatCircle(float radius, int segments);
    // Adds a triangle facing the way its vertices' normals point.
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    void Begin(const glm::mat4& at, glm::vec4 color);
    // A surface of revolution about y through `profile` points (radius, height) with their normals.
    void Revolve(const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& normals, int segments);
    void FlatCap(float radius, float y, bool up, int segments);

    std::shared_ptr<engine::Mesh> mesh_;
    glm::mat4 at_{1.0f};
    glm::mat3 normalAt_{1.0f};
    glm::vec4 color_{1.0f};
};

} // namespace content
