// The shared pieces of the enemy templates.
#include "content/characters/EnemyParts.h"

#include "characters/base/CharacterRenderer.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/FigureLook.h"
#include "engine/scene/World.h"

namespace rw {

namespace {
constexpr glm::vec4 kSlowTint{0.55f, 0.8f, 1.0f, 1.0f};
constexpr glm::vec4 kBurnTint{1.0f, 0.5f, 0.25f, 1.0f};
constexpr float kCreateShotAt = 0.3f; // of the attack clip: the shot appears in hand during the wind-up
constexpr float kFrostHeight = 0.8f;  // metres, at the template's own scale
constexpr float kStarsHeight = 1.6f;

// A dark puff at death, warm-red embers while one rises from the ground (danger is marked before
// it strikes), frost, stun stars and electric sparks; all grow with the body.
EffectStyle DeathSmoke(float scale) {
    return {.color = {0.35f, 0.3f, 0.4f, 0.9f},
            .burst = static_cast<int>(22.0f * scale),
            .speed = 3.0f * scale,
            .size = 0.45f * scale,
            .lifetime = 0.6f,
            .gravity = -0.2f};
}
EffectStyle SpawnEmbers(float scale) {
    return {.color = {1.0f, 0.3f, 0.15f, 1.0f},
            .rate = 40.0f * scale,
            .speed = 1.5f,
            .size = 0.18f * scale,
            .lifetime = 0.5f,
            .gravity = -0.4f,
            .radius = 0.6f * scale};
}
EffectStyle Frost(float scale) {
    return {.color = {0.75f, 0.9f, 1.0f, 1.0f},
            .rate = 14.0f,
            .speed = 0.6f,
            .size = 0.14f * scale,
            .lifetime = 0.7f,
            .gravity = 0.2f,
            .radius = 0.5f * scale};
}
EffectStyle Stars(float scale) {
    return {.color = {1.0f, 0.9f, 0.3f, 1.0f},
            .rate = 10.0f,
            .speed = 0.8f,
            .size = 0.16f * scale,
            .lifetime = 0.5f,
            .radius = 0.3f * scale};
}
EffectStyle Sparks(float scale) {
    return {.color = {0.5f, 0.8f, 1.0f, 1.0f}, .burst = 14, .speed = 5.0f, .size = 0.12f * scale, .lifetime = 0.25f};
}

void AddEffects(engine::SceneObject& figure, EnemyVariables& variables, float scale) {
    variables.DeadParticle = characterEffect(figure, "DeathBurst", 0.7f, false, {}, DeathSmoke(scale));
    variables.SpawnParticle = characterEffect(figure, "SpawnGlow", 0.6f, false, {}, SpawnEmbers(scale));
    variables.SnowParticle =
        characterEffect(figure, "Frost", 1.0f, true, {0.0f, kFrostHeight * scale, 0.0f}, Frost(scale));
    variables.StunParticle =
        characterEffect(figure, "StunStars", 1.0f, true, {0.0f, kStarsHeight * scale, 0.0f}, Stars(scale));
    variables.ElectricParticle =
        characterEffect(figure, "Sparks", 0.4f, false, {0.0f, kFrostHeight * scale, 0.0f}, Sparks(scale));
}
} // namespace

engine::SceneObject& enemyFigure(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& figure = engine::World::Current().CreateObject(name, &parent);
    figure.SetActive(false);
    return figure;
}

void glowingSockets(engine::SceneObject& head, float h, glm::vec4 colour) {
    constexpr float kEmberGlow = 0.6f;
    for (float x : {-0.2f, 0.2f})
        figurePiece(head, "Socket", {x * h, h * 0.58f, h * 0.45f}, glm::vec3(h * 0.24f, h * 0.22f, h * 0.1f), colour,
                    PieceShape::Ball, kEmberGlow);
}

CharacterEffect& levelUpGlow(engine::SceneObject& figure, float height, float scale) {
    constexpr float kGlowSeconds = 0.7f;
    const EffectStyle glow{.color = {1.0f, 0.85f, 0.3f, 1.0f},
                           .burst = static_cast<int>(30.0f * scale),
                           .speed = 3.0f * scale,
                           .size = 0.35f * scale,
                           .lifetime = kGlowSeconds,
                           .gravity = -0.6f};
    return characterEffect(figure, "LevelUpGlow", kGlowSeconds, false, {0.0f, height, 0.0f}, glow);
}

FigureEvents enemyMeleeEvents() {
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.1f}, {"ApplyAttackEvent", FigureEvents::kStrike}};
    events.skill = {};
    return events;
}

FigureEvents enemyRangedEvents() {
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.1f},
                     {"CreateProjectile", kCreateShotAt},
                     {"ThrowProjectileEvent", FigureEvents::kStrike}};
    events.skill = {};
    return events;
}

EnemyVariables& enemyBody(engine::SceneObject& figure, engine::Animator& animator, const EnemyBody& body,
                          const EnemySettings& settings) {
    auto& agent = characterAgent(figure, body.agentRadius, body.avoidancePriority);
    auto& variables = figure.AddComponent<EnemyVariables>();
    variables.ObjectType = body.kind;
    variables.EnemySettings = settings;
    variables.Animator = animator;
    variables.NavigationAgent = agent;
    auto& renderer = figure.AddComponent<CharacterRenderer>();
    renderer.material = bodyMaterial(figure.Name());
    variables.MeshRenderer = renderer;
    bodyLook(figure, renderer, body.shadowPart);
    variables.HitColor = hitFlashMaterial();
    variables.SlowColor = kSlowTint;
    variables.BurnColor = kBurnTint;
    variables.AttackPositions.emplace_back(attackPoint(figure, body.strikePoint));
    footprint(figure, variables, body.footprintHalf.x, body.footprintHalf.y);
    AddEffects(figure, variables, body.effectScale);
    return variables;
}

engine::ui::Slider& enemyHealthBar(engine::SceneObject& figure, float height) {
    constexpr glm::vec4 kEnemyHealth{0.9f, 0.25f, 0.2f, 1.0f};
    OverheadBars bars = overheadBars(figure, {.health = kEnemyHealth, .mana = false, .height = height});
    return *bars.health;
}

engine::SceneObject& groundMark(engine::SceneObject& parent, const char* name, glm::vec3 size) {
    engine::SceneObject& mark =
        figurePiece(parent, name, {0.0f, 0.05f, 0.0f}, size, kEnemyWarning, PieceShape::Ball, 0.6f);
    mark.SetActive(false);
    return mark;
}

} // namespace rw
