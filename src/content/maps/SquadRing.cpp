// The ring is two shared meshes: an opaque glowing edge and a see-through wash that gathers toward
// the edge and leaves the middle clear. Both are flat, so a scaled ring keeps its look at any radius,
// and a circle grown past the view (range upgrades and items widen it several times over) leaves the
// battle in the middle as clear as a small one does instead of laying a pale veil over all of it.
#include "content/maps/SquadRing.h"

#include "content/kit/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content::maps {
namespace {

constexpr int kRoundSegments = 72;     // enough that the edge never shows corners
constexpr float kEdgeWidth = 0.045f;   // of the radius
constexpr float kEdgeFlatness = 0.15f; // the edge's height as a share of its width
constexpr float kLift = 0.05f;         // units above the ground, clear of its detail
constexpr glm::vec4 kEdgeColour{1.0f, 0.93f, 0.55f, 1.0f};
constexpr glm::vec4 kEdgeGlow{0.85f, 0.75f, 0.35f, 1.0f};
constexpr glm::vec4 kFillColour{1.0f, 0.97f, 0.82f, 0.2f};      // at the edge
constexpr float kClearShare = 0.6f;                             // of the radius: clear ground inside it
constexpr glm::vec4 kInnerBandColour{1.0f, 0.93f, 0.6f, 0.22f}; // a soft band just inside the edge
constexpr float kInnerBandRadius = 0.93f;
constexpr float kInnerBandWidth = 0.06f;
// A dark line hugging the edge's outside, so that the ring reads on snow and sand as well as on grass.
constexpr glm::vec4 kOutlineColour{0.08f, 0.06f, 0.14f, 0.4f};
constexpr float kOutlineWidth = 0.03f;

engine::MeshPtr EdgeMesh() {
    static const engine::MeshPtr mesh = [] {
        MeshBuilder b;
        b.Torus(1.0f, kEdgeWidth * 0.5f, kEdgeColour, Place({}, {}, {1.0f, kEdgeFlatness, 1.0f}), kRoundSegments, 4);
        return b.Build();
    }();
    return mesh;
}

engine::MeshPtr FillMesh() {
    static const engine::MeshPtr mesh = [] {
        MeshBuilder b;
        b.Band(kClearShare, 1.0f, glm::vec4(glm::vec3(kFillColour), 0.0f), kFillColour, glm::mat4(1.0f),
               kRoundSegments);
        b.Torus(kInnerBandRadius, kInnerBandWidth * 0.5f, kInnerBandColour,
                Place({0.0f, 0.002f, 0.0f}, {}, {1, 0.01f, 1}), kRoundSegments, 4);
        b.Torus(1.0f + (kEdgeWidth + kOutlineWidth) * 0.5f, kOutlineWidth * 0.5f, kOutlineColour,
                Place({0.0f, 0.002f, 0.0f}, {}, {1, 0.01f, 1}), kRoundSegments, 4);
        return b.Build();
    }();
    return mesh;
}

} // namespace

engine::SceneObject& BuildSquadRing(engine::World& world, engine::SceneObject& parent, float radius) {
    engine::SceneObject& ring = world.CreateObject("Ring", &parent);
    ring.SetLocalPosition({0.0f, kLift, 0.0f});
    ring.SetLocalScale(glm::vec3(radius));
    auto& edge = ring.AddComponent<engine::MeshRenderer>(EdgeMesh(), engine::Material(glm::vec4(1.0f)));
    edge.material.SetColor(engine::Material::kEmission, kEdgeGlow);
    engine::SceneObject& fill = world.CreateObject("Fill", &ring);
    engine::Material see(glm::vec4(1.0f));
    see.SetBlend(engine::BlendMode::Transparent);
    fill.AddComponent<engine::MeshRenderer>(FillMesh(), see);
    return ring;
}

} // namespace content::maps
