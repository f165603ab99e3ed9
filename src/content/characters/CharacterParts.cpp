// Character template pieces.
#include "content/characters/CharacterParts.h"

#include "characters/base/Variables.h"
#include "content/characters/FigureLook.h"
#include "content/characters/FigureLookSync.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace rw {

namespace {
constexpr float kBarWidth = 140.0f; // canvas units; the hero base places its ticks for this width
constexpr float kBarHeight = 18.0f;
constexpr float kManaHeight = 8.0f;
constexpr float kTickWidth = 3.0f;
constexpr float kTickY = -10.5f;
constexpr glm::vec4 kBarBack{0.08f, 0.1f, 0.18f, 0.85f};
constexpr glm::vec4 kTrailColor{1.0f, 0.92f, 0.55f, 1.0f};
constexpr glm::vec4 kManaColor{0.3f, 0.65f, 1.0f, 1.0f};
constexpr glm::vec4 kTickColor{0.08f, 0.1f, 0.18f, 1.0f};
constexpr float kPixelsPerMetre = 0.01f; // world-space canvas units to metres
constexpr float kShadowScale = 1.3f;     // the shadow reaches a little past the body
// A hit's sparks: short and bright, pale gold so that they never read as danger's warm red, and
// sized from the body so that a boss's hit shows as plainly as a slime's.
constexpr float kHitBurstSeconds = 0.3f;
constexpr glm::vec4 kHitSparkColour{1.0f, 0.86f, 0.32f, 1.0f};
// A body 2 m high gets 14 sparks. hitSparks holds the count between the two limits below, so 0.5 m
// gives 6 rather than 3, and 3 m gives 16 rather than 21.
constexpr float kHitSparksPerMetre = 7.0f; // of body height
constexpr int kFewestHitSparks = 6;
constexpr int kMostHitSparks = 16;

engine::SceneObject& Rect(engine::SceneObject& parent, const char* name, glm::vec2 size, glm::vec2 position) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return object;
}

// Stretched over the whole of its parent's rect, so the parent alone sets its size. It takes no
// raycasts, so a bar's fill or back does not catch a click or touch.
engine::ui::Image& Fill(engine::SceneObject& parent, const char* name, glm::vec4 color) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, &parent);
    object.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& image = object.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::ui::Slider& Bar(engine::SceneObject& parent, const char* name, glm::vec2 size, glm::vec2 position,
                        glm::vec4 color, bool background) {
    engine::SceneObject& object = Rect(parent, name, size, position);
    if (background) Fill(object, "Back", kBarBack);
    engine::ui::Image& fill = Fill(object, "Fill", color);
    auto& slider = object.AddComponent<engine::ui::Slider>();
    slider.draggable = false;
    slider.interactable = false;
    slider.fillRect = fill.Owner().GetComponent<engine::ui::RectTransform>();
    return slider;
}
} // namespace

// A burst and a rate may be given together. The particle system and the CharacterEffect receive
// the same duration and loop flag; changing one alone would let them end at different moments.
CharacterEffect& characterEffect(engine::SceneObject& parent, const std::string& name, float seconds, bool loop,
                                 glm::vec3 localPosition, const EffectStyle& style) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, &parent);
    object.SetLocalPosition(localPosition);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.main.duration = seconds;
    particles.main.looping = loop;
    particles.main.playOnAwake = false;
    // Each range runs from a fraction of the style's value up to that value: a lifetime of 0.5
    // gives 0.35 to 0.5 seconds, so the style states maxima, not averages.
    particles.main.startLifetime = {style.lifetime * 0.7f, style.lifetime};
    particles.main.startSpeed = {style.speed * 0.6f, style.speed};
    particles.main.startSize = {style.size * 0.7f, style.size};
    particles.main.startColor = style.color;
    particles.main.gravityModifier = style.gravity;
    particles.emission.rateOverTime = style.rate;
    if (style.burst > 0) particles.emission.bursts = {{0.0f, style.burst}};
    particles.shape.radius = style.radius;
    particles.colorOverLifetime.enabled = true; // every particle fades out
    particles.colorOverLifetime.color.keys = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    auto& effect = object.AddComponent<CharacterEffect>();
    effect.duration = seconds;
    effect.loop = loop;
    object.SetActive(false);
    return effect;
}

engine::SceneObject& attackPoint(engine::SceneObject& figure, glm::vec3 localPosition) {
    engine::SceneObject& point = engine::World::Current().CreateObject("AttackPoint", &figure);
    point.SetLocalPosition(localPosition);
    return point;
}

// The corners run round the edge, so neighbours in the list are neighbours on the ground; swapping
// two would cross the outline. They are appended, so a second call for the same variables would
// add four more.
void footprint(engine::SceneObject& figure, Variables& variables, float halfWidth, float halfDepth) {
    const glm::vec3 corners[] = {{-halfWidth, 0.0f, -halfDepth},
                                 {halfWidth, 0.0f, -halfDepth},
                                 {halfWidth, 0.0f, halfDepth},
                                 {-halfWidth, 0.0f, halfDepth}};
    for (const glm::vec3& corner : corners) {
        engine::SceneObject& object = engine::World::Current().CreateObject("Corner", &figure);
        object.SetLocalPosition(corner);
        variables.Corners.emplace_back(object);
    }
}

engine::NavAgent& characterAgent(engine::SceneObject& figure, float radius, int avoidancePriority) {
    auto& agent = figure.AddComponent<engine::NavAgent>();
    agent.radius = radius;
    agent.avoidancePriority = avoidancePriority;
    agent.acceleration = 30.0f;  // figures start and stop briskly
    agent.angularSpeed = 720.0f; // and turn at once
    return agent;
}

engine::Animator& characterAnimator(engine::SceneObject& figure, const FigureClips& clips) {
    return figure.AddComponent<engine::Animator>(figureController(clips));
}

namespace {
// The figure's box as built, relative to where it stands.
engine::Bounds FigureBounds(engine::SceneObject& figure) {
    // Starting from a point at the origin, the box always contains the spot where the figure
    // stands, and a figure with no mesh yields a box of zero size.
    engine::Bounds box{glm::vec3(0.0f), glm::vec3(0.0f)};
    glm::vec3 origin = figure.Position();
    // True takes inactive pieces in as well; enemy figures are switched off while they are being
    // built.
    for (auto* renderer : figure.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::Bounds piece = renderer->WorldBounds();
        // Only the position is taken off, so the figure's own turn and scale still count in the
        // box.
        box.Encapsulate(piece.min - origin);
        box.Encapsulate(piece.max - origin);
    }
    return box;
}

// Measures the figure, then scales the sparks from its height: at 2 m they fly at up to 5 m/s and
// are up to 0.32 m in size. The meshes must already be in place, or the sparks come out at their
// smallest.
CharacterEffect& hitSparks(engine::SceneObject& figure) {
    engine::Bounds box = FigureBounds(figure);
    float height = std::max(box.Size().y, 0.5f);
    float reach = std::max(box.Extents().x, box.Extents().z);
    EffectStyle sparks{.color = kHitSparkColour,
                       .burst =
                           std::clamp(static_cast<int>(height * kHitSparksPerMetre), kFewestHitSparks, kMostHitSparks),
                       .speed = 3.0f + height,
                       .size = 0.16f + 0.08f * height,
                       .lifetime = 0.22f,
                       .gravity = 0.5f,
                       .radius = std::min(reach, height) * 0.4f};
    // Height comes from the box, but x and z stay at zero, so that a weapon or wing sticking out
    // to one side does not pull the burst off the body.
    glm::vec3 middle{0.0f, box.Center().y, 0.0f};
    CharacterEffect& burst = characterEffect(figure, "HitSparks", kHitBurstSeconds, false, middle, sparks);
    // Blended, not added: added light vanishes against a flashing body, sand and snow.
    burst.Owner().GetComponent<engine::ParticleSystem>()->blend = engine::BlendMode::Transparent;
    return burst;
}
} // namespace

// Call this after the figure's meshes are built: CollectParts and the spark measurement both work
// on what is there at that moment.
void bodyLook(engine::SceneObject& figure, CharacterRenderer& body, const char* shadowPart,
              CharacterMaterialPtr flash) {
    auto& sync = figure.AddComponent<FigureLookSync>();
    sync.body = body;
    sync.CollectParts();
    sync.hitBurst = hitSparks(figure);
    sync.hitFlash = std::move(flash);
    // A path that finds nothing, or a piece without a mesh renderer, passes silently, and no blob
    // shadow is set up here.
    if (engine::SceneObject* part = figure.Find(shadowPart))
        if (auto* renderer = part->GetComponent<engine::MeshRenderer>()) {
            renderer->blobShadow = true;
            renderer->shadowScale = kShadowScale;
        }
}

OverheadBars overheadBars(engine::SceneObject& figure, const BarStyle& style) {
    OverheadBars bars;
    engine::SceneObject& canvasObject = engine::World::Current().CreateObject("Bars", &figure);
    canvasObject.AddComponent<engine::ui::RectTransform>().sizeDelta = {kBarWidth, kBarHeight + kManaHeight};
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.mode = engine::ui::CanvasMode::WorldSpace;
    canvas.target = figure;
    canvas.worldOffset = {0.0f, style.height, 0.0f};
    canvasObject.SetLocalScale(kPixelsPerMetre);
    bars.canvas = &canvasObject;
    // The trail bar is made first and carries the back; health lies on the same rectangle without
    // one, since a back of its own would cover the trail.
    bars.damage = &Bar(canvasObject, "DamageBar", {kBarWidth, kBarHeight}, {0.0f, 0.0f}, kTrailColor, true);
    bars.health = &Bar(canvasObject, "HealthBar", {kBarWidth, kBarHeight}, {0.0f, 0.0f}, style.health, false);
    // Centred 13 units down, half of both heights: health spans -9 to 9 and mana -17 to -9, so
    // they meet without overlapping. Without mana the pointer stays null, which callers must
    // expect.
    if (style.mana)
        bars.mana = &Bar(canvasObject, "ManaBar", {kBarWidth, kManaHeight}, {0.0f, -(kBarHeight + kManaHeight) * 0.5f},
                         kManaColor, true);
    bars.ticks = &Rect(canvasObject, "Ticks", {kBarWidth, kBarHeight}, {0.0f, 0.0f});
    engine::SceneObject& tick = Rect(*bars.ticks, "Tick", {kTickWidth, kBarHeight * 0.6f}, {0.0f, kTickY});
    auto* tickRect = tick.GetComponent<engine::ui::RectTransform>();
    // Anchored to the middle of the left edge, so a tick's x counts from the start of the bar: 35
    // units is a quarter of its 140.
    tickRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    Fill(tick, "Mark", kTickColor);
    tick.SetActive(false);
    bars.tick = &tick;
    return bars;
}

} // namespace rw
