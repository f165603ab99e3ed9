#include "content/pickups/OrbTemplates.h"

#include "battlefield/pickups/Collectible.h"
#include "battlefield/pickups/GoldCollectible.h"
#include "content/kit/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content {

namespace {

constexpr int kOrbsInAdvance = 120; // a full field drops hundreds; the pool grows on demand
constexpr int kOrbLimit = 0;        // no limit: every kill leaves its orb
constexpr float kGemRadius = 0.22f;
constexpr float kHoverHeight = 0.45f;

engine::SceneObject& Gem(engine::SceneObject& parent, const char* name, glm::vec4 core, glm::vec4 rim) {
    engine::SceneObject& orb = engine::World::Current().CreateObject(name, &parent);
    orb.SetActive(false);
    MeshBuilder gem;
    glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, kHoverHeight, 0.0f));
    gem.Sphere(kGemRadius, core, at, 6, 4);
    gem.Torus(kGemRadius * 1.25f, kGemRadius * 0.18f, rim, at);
    auto& renderer = orb.AddComponent<engine::MeshRenderer>(gem.Build(), engine::Material(glm::vec4(1.0f)));
    renderer.material.SetColor("_EmissionColor", core * 0.6f);
    renderer.blobShadow = true;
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
