// The shared pieces of the enemy templates.
#include "content/characters/EnemyParts.h"

#include "characters/base/CharacterRenderer.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/FigureLook.h"
#include "content/kit/MeshBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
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
    // Count, speed and size follow the scale while the lifetime does not, so a big body's puff
    // also reaches further. The count is cut to a whole number: 0.7 gives 15, 1.5 gives 33.
    // Negative gravity lets the smoke rise.
    return {.color = {0.35f, 0.3f, 0.4f, 0.9f},
            .burst = static_cast<int>(22.0f * scale),
            .speed = 3.0f * scale,
            .size = 0.45f * scale,
            .lifetime = 0.6f,
            .gravity = -0.2f};
}
// A stream, not a burst: over the 0.6 s that AddEffects gives it, about 24 embers at scale 1.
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

// Frost and stun stars loop, so they go on until something stops them; the other three run once.
// Heights follow the scale: at 1.5 the frost sits at 1.2 m and the stars at 2.4, while death and
// spawn start at the figure's origin.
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

// Switched off before any component goes on, so that nothing on the figure runs while it is half
// built. It is returned still inactive.
engine::SceneObject& enemyFigure(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& figure = engine::World::Current().CreateObject(name, &parent);
    figure.SetActive(false);
    return figure;
}

// Everything is a multiple of h, so the face keeps its proportions: with h at 0.5 the sockets sit
// 0.1 to either side, 0.29 up and 0.225 forward along z.
void glowingSockets(engine::SceneObject& head, float h, glm::vec4 colour) {
    constexpr float kEmberGlow = 0.6f;
    for (float x : {-0.2f, 0.2f})
        figurePiece(head, "Socket", {x * h, h * 0.58f, h * 0.45f}, glm::vec3(h * 0.24f, h * 0.22f, h * 0.1f), colour,
                    PieceShape::Ball, kEmberGlow);
}

// The particles leave at once and live at most as long as the effect, so none is cut off while
// still visible.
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
    // Event names are plain strings, so a misspelt one passes the compiler; the times are
    // fractions of the attack clip.
    events.attack = {{"PlayAttackStartSound", 0.1f}, {"ApplyAttackEvent", FigureEvents::kStrike}};
    events.skill = {};
    return events;
}

// The shot must exist before it can be thrown, so kCreateShotAt has to stay earlier than kStrike.
FigureEvents enemyRangedEvents() {
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.1f},
                     {"CreateProjectile", kCreateShotAt},
                     {"ThrowProjectileEvent", FigureEvents::kStrike}};
    events.skill = {};
    return events;
}

// Expects the figure's meshes and animator to be in place, and adds the agent, variables and
// renderer itself, so run it once per figure. The health bar is not made here; enemyHealthBar adds
// it.
EnemyVariables& enemyBody(engine::SceneObject& figure, engine::Animator& animator, const EnemyBody& body,
                          const EnemySettings& settings) {
    auto& agent = characterAgent(figure, body.agentRadius, body.avoidancePriority);
    auto& variables = figure.AddComponent<EnemyVariables>();
    variables.ObjectType = body.kind;
    variables.EnemySettings = settings;
    variables.Animator = animator;
    variables.NavigationAgent = agent;
    auto& renderer = figure.AddComponent<CharacterRenderer>();
    // The material is asked for by the figure's name, so renaming a figure also changes what is
    // asked for.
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

namespace {
constexpr float kWarningWash = 0.55f;                       // opacity of the warned area
constexpr glm::vec4 kWarningEdge{1.0f, 0.82f, 0.4f, 1.0f};  // a hot, bright line round it
constexpr glm::vec4 kWarningRim{0.25f, 0.03f, 0.02f, 0.9f}; // and a dark one outside, for bright lands
constexpr float kWarningGlow = 0.6f;                        // of its own light, so that shade does not dull it
constexpr float kEdgeWidth = 0.14f;                         // world units
constexpr float kRimWidth = 0.08f;
constexpr glm::vec4 kNotice{1.0f, 0.74f, 0.28f, 0.85f}; // amber: seen, but not a strike
constexpr float kNoticeWidth = 0.1f;                    // world units
// Over the ground and its paths and patches, wherever an ability puts the warning down; the edge
// a hair above the wash.
constexpr float kWashLift = 0.06f;
// The 0.02 between the layers keeps them from flickering through each other.
constexpr float kEdgeLift = 0.08f;

// The meshes are built in white, so the colour given here alone sets the hue. The same colour at
// 0.6 goes into emission, (1, 0.82, 0.4) becoming (0.6, 0.492, 0.24), with alpha fixed at 1.
engine::MeshRenderer& Blended(engine::SceneObject& object, engine::MeshPtr mesh, glm::vec4 color) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>(std::move(mesh), engine::Material(color));
    renderer.blobShadow = false;
    renderer.material.SetBlend(engine::BlendMode::Transparent);
    renderer.material.SetColor(engine::Material::kEmission, glm::vec4(glm::vec3(color) * kWarningGlow, 1.0f));
    return renderer;
}

engine::SceneObject& WarningPart(engine::SceneObject& parent, const char* name, glm::vec3 at) {
    engine::SceneObject& part = engine::World::Current().CreateObject(name, &parent);
    part.SetLocalPosition(at);
    return part;
}

// Redder than the danger colour itself, so that the wash stays red over green and sand.
glm::vec4 Wash() {
    // Red is kept whole while green falls to 45 percent and blue to 60; kWarningWash takes the
    // place of the alpha.
    return {kEnemyWarning.r, kEnemyWarning.g * 0.45f, kEnemyWarning.b * 0.6f, kWarningWash};
}
} // namespace

engine::SceneObject& warningDisc(engine::SceneObject& parent, const char* name, float radius, glm::vec3 at) {
    engine::SceneObject& mark = WarningPart(parent, name, at);
    Blended(WarningPart(mark, "Wash", {0.0f, kWashLift, 0.0f}),
            content::MeshBuilder().Disc(radius, glm::vec4(1.0f), glm::mat4(1.0f), 28).Build(), Wash());
    // The ring is set in by half its width so that its outer side lands on the radius: at radius 2
    // it covers 1.86 to 2, and the rim below covers 2 to 2.08. The warned radius is therefore
    // where bright meets dark.
    Blended(WarningPart(mark, "Edge", {0.0f, kEdgeLift, 0.0f}),
            content::MeshBuilder()
                .Torus(radius - kEdgeWidth * 0.5f, kEdgeWidth * 0.5f, glm::vec4(1.0f), glm::mat4(1.0f), 28, 4)
                .Build(),
            kWarningEdge);
    Blended(WarningPart(mark, "Rim", {0.0f, kEdgeLift, 0.0f}),
            content::MeshBuilder()
                .Torus(radius + kRimWidth * 0.5f, kRimWidth * 0.5f, glm::vec4(1.0f), glm::mat4(1.0f), 28, 4)
                .Build(),
            kWarningRim);
    return mark;
}

// The lane is built one unit long, so its z scale is its length in units. Scaling x would widen
// the borders too; pass another width instead. There is no border across the ends, which
// stretching would thicken.
engine::SceneObject& warningLane(engine::SceneObject& parent, const char* name, float width, glm::vec3 at) {
    engine::SceneObject& lane = WarningPart(parent, name, at);
    Blended(WarningPart(lane, "Wash", {0.0f, kWashLift, 0.0f}),
            content::MeshBuilder().Plane({width, 1.0f}, glm::vec4(1.0f)).Build(), Wash());
    // The sides run the lane's length, so stretching it along z keeps their width.
    content::MeshBuilder edges, rims;
    for (float side : {-1.0f, 1.0f}) {
        // At width 2 the edges cover 0.86 to 1 on each side and the rims 1 to 1.08, as on the
        // disc. Both sides share one mesh, so a lane needs three renderers, not five.
        edges.Plane({kEdgeWidth, 1.0f}, glm::vec4(1.0f),
                    content::Place({side * (width - kEdgeWidth) * 0.5f, 0.0f, 0.0f}));
        rims.Plane({kRimWidth, 1.0f}, glm::vec4(1.0f), content::Place({side * (width + kRimWidth) * 0.5f, 0.0f, 0.0f}));
    }
    Blended(WarningPart(lane, "Edge", {0.0f, kEdgeLift, 0.0f}), edges.Build(), kWarningEdge);
    Blended(WarningPart(lane, "Rim", {0.0f, kEdgeLift, 0.0f}), rims.Build(), kWarningRim);
    return lane;
}

// There is no wash: the open middle and the amber ring set it apart from a strike warning. At
// radius 1.5 the ring covers 1.4 to 1.5 and the dark rim 1.5 to 1.58.
engine::SceneObject& noticeRing(engine::SceneObject& parent, const char* name, float radius, glm::vec3 at) {
    engine::SceneObject& mark = WarningPart(parent, name, at);
    Blended(WarningPart(mark, "Ring", {0.0f, kEdgeLift, 0.0f}),
            content::MeshBuilder()
                .Torus(radius - kNoticeWidth * 0.5f, kNoticeWidth * 0.5f, glm::vec4(1.0f), glm::mat4(1.0f), 24, 4)
                .Build(),
            kNotice);
    Blended(WarningPart(mark, "Rim", {0.0f, kEdgeLift, 0.0f}),
            content::MeshBuilder()
                .Torus(radius + kRimWidth * 0.5f, kRimWidth * 0.5f, glm::vec4(1.0f), glm::mat4(1.0f), 24, 4)
                .Build(),
            kWarningRim);
    return mark;
}

} // namespace rw
