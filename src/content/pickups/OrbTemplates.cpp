#include "content/pickups/OrbTemplates.h"

#include "battlefield/pickups/Collectible.h"
#include "battlefield/pickups/GoldCollectible.h"
#include "content/kit/MeshBuilder.h"
#include "content/pickups/PickupHover.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {

namespace {

constexpr int kOrbsInAdvance = 120; // a full field drops hundreds; the pool grows on demand
constexpr int kOrbLimit = 0;        // no limit: every kill leaves its orb
constexpr float kGemRadius = 0.3f;
constexpr float kHoverHeight = 0.5f;  // metres: the gem floats clear of grass and its own glow
constexpr float kGlowRadius = 0.9f;   // metres: the pool of light on the ground under the gem
constexpr float kGlowLift = 0.04f;    // over the ground's paths
constexpr float kGemEmission = 0.85f; // of the core colour: the gem is lit from within
constexpr float kGlowStrength = 1.0f; // alpha at the glow's middle
constexpr int kGemFacets = 4;         // a cut gem, not a ball: four sides and a point top and bottom

// The gem: a bright faceted crystal with a small light band round its waist; it turns and bobs.
void GemPiece(engine::SceneObject& orb, glm::vec4 core, glm::vec4 rim) {
    engine::SceneObject& gem = engine::World::Current().CreateObject("Gem", &orb);
    MeshBuilder mesh;
    mesh.Sphere(kGemRadius, core, Place({}, {}, {0.8f, 1.25f, 0.8f}), kGemFacets, 2);
    mesh.Torus(kGemRadius * 0.95f, kGemRadius * 0.12f, rim, glm::mat4(1.0f), 10, 3);
    auto& renderer = gem.AddComponent<engine::MeshRenderer>(mesh.Build(), engine::Material(glm::vec4(1.0f)));
    renderer.material.SetColor(engine::Material::kEmission, core * kGemEmission);
    renderer.blobShadow = true;
    auto& hover = orb.AddComponent<PickupHover>();
    hover.gem = gem;
    hover.restHeight = kHoverHeight;
    gem.SetLocalPosition({0.0f, kHoverHeight, 0.0f});
}

// A soft pool of the gem's light on the ground, so that an orb reads from far up the field.
void GlowPiece(engine::SceneObject& orb, glm::vec4 core) {
    engine::SceneObject& glow = engine::World::Current().CreateObject("Glow", &orb);
    glow.SetLocalPosition({0.0f, kGlowLift, 0.0f});
    MeshBuilder mesh;
    mesh.Glow(kGlowRadius, glm::vec4(glm::vec3(core), kGlowStrength));
    auto& renderer = glow.AddComponent<engine::MeshRenderer>(mesh.Build(), engine::Material(glm::vec4(1.0f)));
    renderer.material.SetBlend(engine::BlendMode::Transparent); // a tint reads on snow, where added light would not
    renderer.material.SetColor(engine::Material::kEmission, core);
}

engine::SceneObject& Gem(engine::SceneObject& parent, const char* name, glm::vec4 core, glm::vec4 rim) {
    engine::SceneObject& orb = engine::World::Current().CreateObject(name, &parent);
    orb.SetActive(false);
    GlowPiece(orb, core);
    GemPiece(orb, core, rim);
    return orb;
}

} // namespace

std::vector<rw::ObjectPool::Pool> orbPoolEntries(engine::SceneObject& parent) {
    engine::SceneObject& orb = Gem(parent, "Collectible", {0.35f, 0.85f, 1.0f, 1.0f}, {0.95f, 0.95f, 1.0f, 1.0f});
    orb.AddComponent<rw::Collectible>();
    return {{rw::ObjectType::Collectible, orb, kOrbsInAdvance, kOrbLimit}};
}

std::vector<rw::ObjectPool::Pool> goldOrbPoolEntries(engine::SceneObject& parent) {
    // The event map's orbs are gold: same kind, its own template.
    engine::SceneObject& gold = Gem(parent, "GoldCollectible", {1.0f, 0.78f, 0.15f, 1.0f}, {1.0f, 0.95f, 0.6f, 1.0f});
    gold.AddComponent<rw::GoldCollectible>();
    return {{rw::ObjectType::Collectible, gold, kOrbsInAdvance, kOrbLimit}};
}

} // namespace content
