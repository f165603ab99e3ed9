// The mushroom hero's template.
#include "content/characters/HeroTemplates.h"

#include "characters/base/CharacterRenderer.h"
#include "characters/heroes/MushroomController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/heroes/ShadowMushroomController.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/FigureLook.h"
#include "content/characters/HeroFigure.h"
#include "content/kit/rigs/BipedRig.h"
#include "engine/scene/World.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

namespace rw {

namespace {
constexpr glm::vec4 kCrownGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr float kCrownGlow = 0.2f;
constexpr int kCrownPoints = 5;
constexpr glm::vec4 kEyeDark{0.12f, 0.08f, 0.1f, 1.0f};
constexpr glm::vec4 kGlint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kGlintGlow = 0.5f;
constexpr glm::vec4 kCheek{1.0f, 0.55f, 0.55f, 1.0f};
constexpr float kShadowScale = 0.9f; // a shadow stands a little smaller than its hero
constexpr glm::vec4 kShadowTint{0.35f, 0.22f, 0.5f, 1.0f};
constexpr float kShadowGlow = 0.15f;
constexpr int kShadowPoints = 4; // the most shadows the merged card ever asks for
constexpr glm::vec3 kShadowPointOffsets[kShadowPoints] = {
    {-1.6f, 0.0f, -0.6f}, {1.6f, 0.0f, -0.6f}, {-1.0f, 0.0f, -1.8f}, {1.0f, 0.0f, -1.8f}};

// A stubby mushroom with a face under a huge cap.
BipedProportions MushroomBody() {
    return {.headSize = 0.9f,
            .torsoHeight = 0.5f,
            .torsoWidth = 0.6f,
            .torsoDepth = 0.5f,
            .armLength = 0.38f,
            .armThickness = 0.2f,
            .handSize = 0.22f,
            .legLength = 0.3f,
            .legThickness = 0.26f,
            .weaponSocket = true,
            .heft = 1.1f};
}

FigureLook MushroomLook() {
    return {.name = "Mushroom",
            .body = {0.98f, 0.93f, 0.8f, 1.0f}, // cream stem
            .head = {1.0f, 0.86f, 0.72f, 1.0f}, // warm face
            .limbs = {0.96f, 0.88f, 0.72f, 1.0f},
            .eyes = {0.12f, 0.08f, 0.1f, 1.0f},
            .accent = {0.62f, 0.38f, 0.18f, 1.0f}}; // a wooden club
}

struct CapColors {
    glm::vec4 cap;
    glm::vec4 spots;
};

// A point on the surface of a ball of `size` centred at the origin, along `direction`.
glm::vec3 OnBall(glm::vec3 direction, glm::vec3 size) {
    return glm::normalize(direction) * size * 0.5f;
}

// A cap with spots over the head; a skin is one such cap. The merged form wears a crown of points.
engine::SceneObject& Cap(engine::SceneObject& head, const char* name, CapColors colors, float headSize, bool crown) {
    const glm::vec3 capSize{headSize * 1.55f, headSize * 0.8f, headSize * 1.55f};
    engine::SceneObject& cap = figurePiece(head, name, {0.0f, headSize * 1.12f, 0.0f}, capSize, colors.cap);
    const glm::vec3 spotSize{headSize * 0.3f, headSize * 0.16f, headSize * 0.3f};
    const glm::vec3 spots[] = {{0.0f, 1.0f, 0.0f},  {0.8f, 0.5f, 0.45f},   {-0.75f, 0.55f, 0.5f},
                               {0.1f, 0.5f, -0.9f}, {-0.5f, 0.45f, -0.7f}, {0.55f, 0.4f, -0.6f}};
    for (const glm::vec3& direction : spots)
        figurePiece(cap, "Spot", OnBall(direction, capSize), spotSize, colors.spots);
    if (crown)
        for (int i = 0; i < kCrownPoints; ++i) {
            float angle = glm::two_pi<float>() * static_cast<float>(i) / kCrownPoints;
            glm::vec3 at = OnBall({std::sin(angle) * 0.45f, 1.0f, std::cos(angle) * 0.45f}, capSize);
            figurePiece(cap, "CrownPoint", at + glm::vec3(0.0f, headSize * 0.12f, 0.0f),
                        glm::vec3(headSize * 0.16f, headSize * 0.32f, headSize * 0.16f), kCrownGold, PieceShape::Spike,
                        kCrownGlow);
        }
    return cap;
}

// Two big eyes with a glint and rosy cheeks: the face under the cap.
void Face(engine::SceneObject& head, float headSize) {
    const float front = headSize * 0.44f;
    for (float side : {-1.0f, 1.0f}) {
        engine::SceneObject& eye =
            figurePiece(head, "Eye", {side * headSize * 0.17f, headSize * 0.55f, front},
                        glm::vec3(headSize * 0.14f, headSize * 0.22f, headSize * 0.08f), kEyeDark);
        figurePiece(eye, "Glint", {headSize * 0.02f, headSize * 0.05f, headSize * 0.04f}, glm::vec3(headSize * 0.06f),
                    kGlint, PieceShape::Ball, kGlintGlow);
        figurePiece(head, "Cheek", {side * headSize * 0.3f, headSize * 0.38f, front * 0.92f},
                    glm::vec3(headSize * 0.14f, headSize * 0.08f, headSize * 0.05f), kCheek);
    }
}

// The frost cap's costume: an icy vest and a blue scarf.
constexpr Costume kFrostCostume{{0.72f, 0.88f, 1.0f, 1.0f}, {0.2f, 0.45f, 0.95f, 1.0f}, CostumePiece::Scarf};

void AddSkins(HeroFigure& f, const BipedProportions& body, bool big) {
    const CapColors looks[] = {
        {{0.92f, 0.16f, 0.14f, 1.0f}, {1.0f, 1.0f, 0.96f, 1.0f}}, // the classic red cap
        {{0.2f, 0.45f, 0.95f, 1.0f}, {0.75f, 0.95f, 1.0f, 1.0f}}, // a frosty blue one
    };
    const char* names[] = {"CapClassic", "CapFrost"};
    for (int i = 0; i < 2; ++i) {
        std::vector<engine::Ref<engine::SceneObject>> parts{Cap(*f.head, names[i], looks[i], body.headSize, big)};
        if (i > 0)
            for (auto& part : heroCostume(f, body, kFrostCostume))
                parts.push_back(part);
        addHeroSkin(
            f, std::move(parts),
            &characterEffect(*f.root, std::string("Spin") + names[i], 0.6f, true, {0.0f, 0.6f, 0.0f},
                             {.color = looks[i].cap, .rate = 40.0f, .speed = 3.0f, .size = 0.2f, .radius = 0.8f}));
    }
}

// The mushroom figure with its clips, bars, effects and skins, named `name`; the caller adds the behaviour.
HeroFigure MushroomFigure(engine::SceneObject& parent, const char* name, bool big, ObjectType kind,
                          const PlayeerSettings& settings) {
    const BipedProportions body = MushroomBody();
    FigureLook look = MushroomLook();
    look.name = name;
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.15f}, {"ApplyAttackEvent", FigureEvents::kStrike}};
    events.skill = {}; // the spin loops; its hits come from the hero's own timer
    HeroFigure f =
        heroFigure(parent, {.look = look, .body = body, .events = events, .kind = kind, .big = big}, settings);
    heroStrikePoint(f);
    Face(*f.head, body.headSize);
    AddSkins(f, body, big);
    finishHeroFigure(f);
    return f;
}

// Formation points of the merged mushroom's shadows: a fan behind and beside it.
void AddStopPositions(MushroomController& mushroom, engine::SceneObject& figure) {
    for (int i = 0; i < kShadowPoints; ++i) {
        engine::SceneObject& point = engine::World::Current().CreateObject("ShadowPoint", &figure);
        point.SetLocalPosition(kShadowPointOffsets[i]);
        mushroom.stopPositions.emplace_back(point);
    }
}
} // namespace

engine::SceneObject& mushroomTemplate(engine::SceneObject& parent, bool big, const PlayeerSettings& settings) {
    HeroFigure f =
        MushroomFigure(parent, "Mushroom", big, big ? ObjectType::MushroomBig : ObjectType::Mushroom, settings);
    auto& mushroom = f.root->AddComponent<MushroomController>();
    mushroom.playerVariables = *f.variables;
    if (big) AddStopPositions(mushroom, *f.root);
    return *f.root;
}

engine::SceneObject& shadowMushroomTemplate(engine::SceneObject& parent, const PlayeerSettings& settings) {
    HeroFigure f = MushroomFigure(parent, "ShadowMushroom", false, ObjectType::ShadowMushroom, settings);
    f.root->SetLocalScale(kShadowScale);
    // A dusky violet veil over the whole figure tells a shadow from the hero at a glance.
    f.renderer->material = std::make_shared<const CharacterMaterial>(
        CharacterMaterial{.name = "ShadowMushroom", .color = kShadowTint, .emission = kShadowGlow});
    f.root->AddComponent<ShadowMushroomController>().playerVariables = *f.variables;
    return *f.root;
}

} // namespace rw
