// The heroes' bars, standard effects and the mark on the ground that tells them from the horde.
#include "content/characters/HeroPieces.h"

#include "characters/heroes/PlayerVariables.h"
#include "content/characters/CharacterParts.h"
#include "content/kit/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace rw {

namespace {
const EffectStyle kHeroBurst{
    .color = {1.0f, 0.95f, 0.6f, 1.0f}, .burst = 26, .speed = 4.0f, .size = 0.3f, .lifetime = 0.6f, .gravity = 0.6f};
const EffectStyle kDust{
    .color = {0.8f, 0.72f, 0.58f, 0.8f}, .rate = 16.0f, .speed = 0.8f, .size = 0.22f, .lifetime = 0.4f, .radius = 0.2f};
const EffectStyle kHeal{
    .color = {0.4f, 1.0f, 0.45f, 1.0f}, .burst = 16, .speed = 1.5f, .size = 0.2f, .lifetime = 0.7f, .gravity = -0.3f};
// A power buff (the Drummer's beat, a war cry): embers streaming up round the hero over a ring of
// gold light at its feet, bright enough to pick out a buffed hero in a crowd. Gold-orange, never the
// warm red that marks danger.
const EffectStyle kPower{.color = {1.0f, 0.66f, 0.1f, 1.0f},
                         .rate = 44.0f,
                         .speed = 2.0f,
                         .size = 0.3f,
                         .lifetime = 0.85f,
                         .gravity = -0.6f,
                         .radius = 0.6f};
constexpr glm::vec4 kPowerLight{1.0f, 0.5f, 0.05f, 0.9f}; // deep orange: it stays orange over grass and sand
constexpr float kPowerGlowRadius = 1.4f;                  // metres: the pool of light round a small hero's feet
constexpr float kPowerRingRadius = 0.85f;
constexpr float kPowerRingTube = 0.09f;
constexpr float kPowerLightDrop = 0.46f; // metres from the aura's middle down to the ground
const EffectStyle kSpeed{
    .color = {1.0f, 0.9f, 0.3f, 1.0f}, .rate = 18.0f, .speed = 1.0f, .size = 0.18f, .lifetime = 0.4f, .radius = 0.5f};
// A thin bright ring at the feet: cool blue, apart from the squad ring's warm white and danger's red.
constexpr glm::vec4 kMarkColour{0.3f, 0.82f, 1.0f, 1.0f};
constexpr float kMarkRadius = 0.62f; // units, just outside a small hero's feet
constexpr float kMarkTube = 0.07f;
constexpr float kMarkLift = 0.04f; // over the ground's paths, under the squad ring's edge
constexpr int kMarkSegments = 16;
// A soft pool of the mark's light round the ring, so that a hero reads at a glance in a dark horde.
constexpr float kMarkGlowRadius = 0.95f;
constexpr float kMarkGlowStrength = 0.5f;
constexpr float kMarkGlowLight = 0.6f; // of the mark's colour: the glow is lit from within

engine::MeshPtr MarkMesh() {
    static const engine::MeshPtr mesh = [] {
        content::MeshBuilder b;
        b.Torus(kMarkRadius, kMarkTube, kMarkColour, content::Place({}, {}, {1.0f, 0.2f, 1.0f}), kMarkSegments, 3);
        return b.Build();
    }();
    return mesh;
}

engine::MeshPtr MarkGlowMesh() {
    static const engine::MeshPtr mesh = [] {
        content::MeshBuilder b;
        b.Glow(kMarkGlowRadius, glm::vec4(glm::vec3(kMarkColour), kMarkGlowStrength));
        return b.Build();
    }();
    return mesh;
}

// Every hero's copy shares the one mesh, so the whole squad's marks are a single draw (and their
// glows another).
void heroMark(engine::SceneObject& figure) {
    engine::SceneObject& mark = engine::World::Current().CreateObject("HeroMark", &figure);
    mark.SetLocalPosition({0.0f, kMarkLift, 0.0f});
    mark.AddComponent<engine::MeshRenderer>(MarkMesh(), engine::Material(glm::vec4(1.0f)));
    engine::SceneObject& glow = engine::World::Current().CreateObject("HeroGlow", &mark);
    auto& light = glow.AddComponent<engine::MeshRenderer>(MarkGlowMesh(), engine::Material(glm::vec4(1.0f)));
    light.material.SetBlend(engine::BlendMode::Transparent);
    light.material.SetColor(engine::Material::kEmission, kMarkColour * kMarkGlowLight);
}

// The aura's light on the ground: a soft glow and a bright ring, shown and hidden with the aura.
void powerLight(engine::SceneObject& aura) {
    engine::SceneObject& light = engine::World::Current().CreateObject("PowerLight", &aura);
    light.SetLocalPosition({0.0f, kMarkLift - kPowerLightDrop, 0.0f});
    content::MeshBuilder b;
    b.Glow(kPowerGlowRadius, kPowerLight, glm::mat4(1.0f), 20);
    b.Torus(kPowerRingRadius, kPowerRingTube, kPowerLight, content::Place({}, {}, {1.0f, 0.2f, 1.0f}), 20, 3);
    auto& renderer = light.AddComponent<engine::MeshRenderer>(b.Build(), engine::Material(glm::vec4(1.0f)));
    // Blended, not added: added light vanishes on snow and sand, a tint shows on every land.
    renderer.material.SetBlend(engine::BlendMode::Transparent);
    renderer.material.SetColor(engine::Material::kEmission, kPowerLight);
}

} // namespace

void heroBars(PlayerVariables& variables, engine::SceneObject& figure) {
    OverheadBars bars = overheadBars(figure, {});
    variables.HealthSlider = bars.health;
    variables.DamageSlider = bars.damage;
    variables.ManaSlider = bars.mana;
    variables.segementParent = bars.ticks;
    variables.segemet = bars.tick;
}

void heroEffects(PlayerVariables& variables, engine::SceneObject& figure) {
    variables.DeadParticle = characterEffect(figure, "DeathBurst", 0.8f, false, {0.0f, 0.6f, 0.0f}, kHeroBurst);
    variables.RunParticle = characterEffect(figure, "RunDust", 0.5f, true, {}, kDust);
    variables.HealingParticle = characterEffect(figure, "HealSparkles", 0.8f, false, {0.0f, 1.0f, 0.0f}, kHeal);
    variables.PowerParticle = characterEffect(figure, "PowerAura", 1.0f, true, {0.0f, kPowerLightDrop, 0.0f}, kPower);
    powerLight(variables.PowerParticle->Owner());
    variables.SpeedParticle = characterEffect(figure, "SpeedTrail", 1.0f, true, {0.0f, 0.5f, 0.0f}, kSpeed);
    heroMark(figure);
}

} // namespace rw
