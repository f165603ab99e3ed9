// Figures, hats per skin, staves, clips with their events, bars and effects of the two mages and
// the necromancer; the skeleton it raises; the fireball, ice ball and necromancer bolt; the snow storm.
#include "content/characters/MageTemplates.h"

#include "battlefield/projectiles/FireballController.h"
#include "battlefield/projectiles/HealerBulletController.h"
#include "battlefield/projectiles/IceballController.h"
#include "battlefield/projectiles/ShotSkinLooks.h"
#include "characters/base/CharacterRenderer.h"
#include "characters/heroes/FireMageController.h"
#include "characters/heroes/IceMageController.h"
#include "characters/heroes/NecromancerController.h"
#include "characters/heroes/NecromancerSkeletonController.h"
#include "characters/heroes/PlayerVariables.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/FigureLook.h"
#include "content/characters/HeroFigure.h"
#include "content/characters/HeroPieces.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/rigs/BipedRig.h"
#include "content/kit/rigs/ClipKeys.h"
#include "engine/animation/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <string>

namespace rw {

namespace {

constexpr int32_t kShotsReady = 20;
constexpr int32_t kShotLimit = 200;
constexpr int32_t kStormsReady = 2; // one per ice mage on the field
constexpr int32_t kStormLimit = 4;
constexpr int32_t kSkeletonsReady = 6;
constexpr int32_t kSkeletonLimit = 60; // far beyond what a squad raises between two chapters
constexpr int kSkinCount = 2;
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr float kGoldGlow = 0.25f;
constexpr glm::vec4 kWood{0.5f, 0.32f, 0.16f, 1.0f};
constexpr float kStaffLength = 1.6f; // metres, held upright in the right hand
constexpr float kOrbGlow = 0.7f;

// Embers that rise from the fire mage's feet while its trail burns; left behind in the world.
const EffectStyle kFlames{.color = {1.0f, 0.42f, 0.08f, 1.0f},
                          .rate = 55.0f,
                          .speed = 1.1f,
                          .size = 0.34f,
                          .lifetime = 0.8f,
                          .gravity = -0.35f,
                          .radius = 0.45f};
const EffectStyle kUlti{
    .color = {0.6f, 0.85f, 1.0f, 1.0f}, .rate = 30.0f, .speed = 1.6f, .size = 0.22f, .lifetime = 0.5f, .radius = 0.7f};

// What sets one mage apart at a glance: robe colours, the hat of each skin and what tops its staff.
struct MageLook {
    ObjectType kind;
    ObjectType big;
    FigureLook look;
    BipedProportions body;
    glm::vec4 hat[kSkinCount];
    glm::vec4 orb[kSkinCount]; // the staff's head, glowing in the skin's colour
    PieceShape orbShape;
    ObjectType shot;
    Costume second; // what the second skin wears besides its hat and staff head
};

FigureLook Look(const char* name, glm::vec4 body, glm::vec4 head, glm::vec4 limbs) {
    return {.name = name, .body = body, .head = head, .limbs = limbs, .accent = kWood};
}

const std::vector<MageLook>& Kinds() {
    static const std::vector<MageLook> kinds = {
        {ObjectType::FireMage,
         ObjectType::FireMageBig,
         Look("FireMage", {0.9f, 0.28f, 0.12f, 1}, kHeroSkinTone, {0.55f, 0.14f, 0.08f, 1}),
         {.headSize = 0.82f, .torsoWidth = 0.62f},
         {{0.85f, 0.2f, 0.1f, 1}, {0.2f, 0.16f, 0.18f, 1}},
         {{1.0f, 0.55f, 0.1f, 1}, {1.0f, 0.25f, 0.35f, 1}},
         PieceShape::Ball,
         ObjectType::Fire,
         // Ash robe: a charcoal robe under the dark hat, a rose-red scarf like its staff's glow.
         {{0.24f, 0.2f, 0.24f, 1}, {1.0f, 0.3f, 0.35f, 1}, CostumePiece::Scarf}},
        {ObjectType::IceMage,
         ObjectType::IceMageBig,
         Look("IceMage", {0.55f, 0.8f, 1.0f, 1}, kHeroSkinTone, {0.92f, 0.96f, 1.0f, 1}),
         {.headSize = 0.82f, .torsoWidth = 0.6f},
         {{0.3f, 0.55f, 0.95f, 1}, {0.95f, 0.97f, 1.0f, 1}},
         {{0.6f, 0.95f, 1.0f, 1}, {0.75f, 0.6f, 1.0f, 1}},
         PieceShape::Spike,
         ObjectType::Ice,
         // Violet frost: a violet robe under the white hat, a white belt.
         {{0.55f, 0.42f, 0.88f, 1}, {0.95f, 0.97f, 1.0f, 1}, CostumePiece::Belt}},
        {ObjectType::Necromancer,
         ObjectType::NecromancerBig,
         Look("Necromancer", {0.3f, 0.16f, 0.4f, 1}, {0.78f, 0.86f, 0.72f, 1}, {0.2f, 0.12f, 0.26f, 1}),
         {.headSize = 0.8f, .torsoWidth = 0.58f, .armThickness = 0.17f},
         {{0.22f, 0.12f, 0.3f, 1}, {0.12f, 0.12f, 0.14f, 1}},
         {{0.45f, 1.0f, 0.5f, 1}, {1.0f, 0.3f, 0.25f, 1}},
         PieceShape::Ball,
         ObjectType::NecroBullet,
         // Blood moon: a black robe under the black hood, a blood-red sash.
         {{0.14f, 0.13f, 0.16f, 1}, {0.82f, 0.12f, 0.12f, 1}, CostumePiece::Sash}},
    };
    return kinds;
}

// --- the mages' figures

FigureEvents EventsFor(ObjectType kind) {
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.15f}, {"CreateProjectile", 0.3f}, {"ThrowProjectileEvent", 0.55f}};
    // The bolt homes from the hand the moment it is made, so the throw alone makes it.
    if (kind == ObjectType::Necromancer)
        events.attack = {{"PlayAttackStartSound", 0.15f}, {"ThrowProjectileEvent", 0.55f}};
    switch (kind) {
    case ObjectType::FireMage:
        events.skill = {}; // the trail runs on the mage's own timer; the clip is never played
        break;
    case ObjectType::IceMage:
        // The storm ends the ultimate; the clip only lets the animation go.
        events.skill = {{"PlayUltiSound", 0.2f}, {"SkillEffect", 0.45f}, {"ResetAnimationEvent", 1.0f}};
        break;
    default:
        events.skill = {{"PlayUltiSound", 0.2f}, {"SkillEffect", 0.5f}, {"SkillDoneEvent", 1.0f}};
    }
    return events;
}

// A hat per skin: the fire mage's tall pointed hat, the ice mage's brimmed one with a crystal, the
// necromancer's deep hood. The Big form's is trimmed with gold.
engine::SceneObject& Hat(engine::SceneObject& head, const char* name, const MageLook& k, int skin, float size,
                         bool big) {
    const glm::vec4 colour = k.hat[skin];
    engine::SceneObject* hat = nullptr;
    float bandAt = 0.0f;
    if (k.kind == ObjectType::Necromancer) {
        hat =
            &figurePiece(head, name, {0.0f, size * 0.62f, -size * 0.1f}, glm::vec3(1.22f, 1.15f, 1.2f) * size, colour);
        figurePiece(*hat, "HoodTip", {0.0f, size * 0.35f, -size * 0.45f}, glm::vec3(0.45f, 0.6f, 0.45f) * size, colour,
                    PieceShape::Spike);
        bandAt = -size * 0.3f;
    } else {
        hat = &figurePiece(head, name, {0.0f, size * 1.25f, 0.0f}, glm::vec3(0.85f, 1.2f, 0.85f) * size, colour,
                           PieceShape::Spike);
        glm::vec4 brim = k.kind == ObjectType::IceMage ? glm::vec4(0.95f, 0.98f, 1.0f, 1) : colour * 0.8f;
        brim.a = 1.0f;
        figurePiece(*hat, "Brim", {0.0f, -size * 0.55f, 0.0f}, glm::vec3(1.5f, 0.12f, 1.5f) * size, brim);
        if (k.kind == ObjectType::IceMage)
            figurePiece(*hat, "Crystal", {0.0f, -size * 0.25f, size * 0.42f}, glm::vec3(0.22f, 0.3f, 0.12f) * size,
                        k.orb[skin], PieceShape::Spike, kOrbGlow);
        bandAt = -size * 0.42f;
    }
    if (big)
        figurePiece(*hat, "GoldBand", {0.0f, bandAt, 0.0f}, glm::vec3(0.9f, 0.16f, 0.9f) * size, kGold,
                    PieceShape::Ball, kGoldGlow);
    return *hat;
}

// The staff with its glowing head; each skin has its own head, shown with its hat.
std::vector<engine::SceneObject*> Staff(engine::SceneObject& holder, const MageLook& k, bool big) {
    engine::SceneObject& staff =
        figurePiece(holder, "Staff", {0.0f, 0.45f, 0.0f}, {0.08f, kStaffLength, 0.08f}, kWood, PieceShape::Stick);
    const float orbSize = big ? 0.38f : 0.3f;
    std::vector<engine::SceneObject*> heads;
    for (int i = 0; i < kSkinCount; ++i) {
        engine::SceneObject& head = figurePiece(staff, "StaffHead", {0.0f, kStaffLength * 0.55f, 0.0f},
                                                glm::vec3(orbSize), k.orb[i], k.orbShape, kOrbGlow);
        if (k.kind == ObjectType::Necromancer) // a little skull: two dark eyes on the glowing ball
            for (float side : {-1.0f, 1.0f})
                figurePiece(head, "SkullEye", {side * orbSize * 0.2f, orbSize * 0.05f, orbSize * 0.4f},
                            glm::vec3(orbSize * 0.22f), {0.08f, 0.08f, 0.1f, 1});
        heads.push_back(&head);
    }
    if (big) // the merged form's staff wears a gold collar under its head
        figurePiece(staff, "Collar", {0.0f, kStaffLength * 0.42f, 0.0f}, {0.16f, 0.1f, 0.16f}, kGold, PieceShape::Block,
                    kGoldGlow);
    return heads;
}

// The merged form's richer robe: a cape down its back and gold-trimmed shoulders.
void BigRegalia(engine::SceneObject& torso, const MageLook& k, const BipedProportions& body) {
    glm::vec4 cape = k.hat[0] * 0.8f;
    cape.a = 1.0f;
    figurePiece(torso, "Cape", {0.0f, body.torsoHeight * 0.3f, -body.torsoDepth * 0.55f},
                {body.torsoWidth * 0.95f, body.torsoHeight * 1.3f, 0.12f}, cape);
    for (float side : {-1.0f, 1.0f})
        figurePiece(torso, "Shoulder", {side * body.torsoWidth * 0.5f, body.torsoHeight * 0.9f, 0.0f},
                    glm::vec3(0.24f, 0.14f, 0.24f), kGold, PieceShape::Ball, kGoldGlow);
}

void AddSkins(HeroFigure& f, const std::vector<engine::SceneObject*>& staffHeads, const MageLook& k, bool big) {
    const char* names[kSkinCount] = {"HatDefault", "HatSecond"};
    for (int i = 0; i < kSkinCount; ++i) {
        std::vector<engine::Ref<engine::SceneObject>> parts{Hat(*f.head, names[i], k, i, k.body.headSize, big),
                                                            *staffHeads[static_cast<size_t>(i)]};
        if (i > 0)
            for (auto& part : heroCostume(f, k.body, k.second))
                parts.push_back(part);
        EffectStyle glow = kUlti;
        glow.color = k.orb[i];
        if (k.kind == ObjectType::FireMage) glow = kFlames; // flames at its feet feed the trail
        addHeroSkin(f, std::move(parts),
                    &characterEffect(*f.root, std::string("Ulti") + names[i], 1.0f, true, {0.0f, 0.3f, 0.0f}, glow));
    }
}

// The fire mage's ultimate: a burning ribbon left on the ground behind it.
engine::TrailRenderer& BurningTrail(engine::SceneObject& figure, bool big) {
    engine::SceneObject& object = engine::World::Current().CreateObject("BurningTrail", &figure);
    object.SetLocalPosition({0.0f, 0.12f, 0.0f});
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    trail.time = 2.2f;              // seconds a burning point lasts
    trail.minVertexDistance = 0.4f; // metres between burning points
    trail.startWidth = big ? 1.6f : 1.3f;
    trail.endWidth = 0.5f;
    trail.startColor = {1.0f, 0.5f, 0.08f, 0.95f};
    trail.endColor = {0.85f, 0.1f, 0.04f, 0.0f};
    trail.blend = engine::BlendMode::Transparent; // glowing on bright grass would wash out to yellow
    trail.SetEnabled(false);
    return trail;
}

PlayerController& AddBehaviour(engine::SceneObject& figure, const MageLook& k, bool big, engine::SceneObject& hand) {
    auto ranged = [&](RangedPlayerController& hero) -> PlayerController& {
        hero.projectileType = k.shot;
        hero.projectileParent = hand;
        return hero;
    };
    switch (k.kind) {
    case ObjectType::FireMage: {
        auto& hero = figure.AddComponent<FireMageController>();
        hero.trailRenderer = BurningTrail(figure, big);
        return ranged(hero);
    }
    case ObjectType::IceMage:
        return ranged(figure.AddComponent<IceMageController>());
    default:
        return ranged(figure.AddComponent<NecromancerController>());
    }
}

engine::SceneObject& MageTemplate(engine::SceneObject& parent, const MageLook& k, bool big,
                                  const PlayeerSettings& settings) {
    HeroFigure f = heroFigure(
        parent, {.look = k.look, .body = k.body, .events = EventsFor(k.kind), .kind = big ? k.big : k.kind, .big = big},
        settings);
    heroStrikePoint(f);
    std::vector<engine::SceneObject*> staffHeads = Staff(f.Holder(), k, big);
    if (big) BigRegalia(*f.rig.Part("Torso"), k, k.body);
    engine::SceneObject& hand = heroHand(f);
    AddSkins(f, staffHeads, k, big);
    finishHeroFigure(f);
    AddBehaviour(*f.root, k, big, hand).playerVariables = *f.variables;
    return *f.root;
}

// --- the skeleton

BipedProportions SkeletonBody() {
    return {.headSize = 0.72f,
            .torsoHeight = 0.5f,
            .torsoWidth = 0.46f,
            .torsoDepth = 0.3f,
            .armLength = 0.46f,
            .armThickness = 0.11f,
            .handSize = 0.15f,
            .legLength = 0.42f,
            .legThickness = 0.13f};
}

// Ribs, a grinning skull with green-lit sockets, and a notched short sword.
void Bones(const Rig& rig, const BipedProportions& body) {
    constexpr glm::vec4 kBone{0.93f, 0.9f, 0.8f, 1.0f};
    constexpr glm::vec4 kSocket{0.1f, 0.1f, 0.12f, 1.0f};
    constexpr glm::vec4 kSpirit{0.45f, 1.0f, 0.5f, 1.0f};
    engine::SceneObject& torso = *rig.Part("Torso");
    for (int i = 0; i < 3; ++i)
        figurePiece(torso, "Rib",
                    {0.0f, body.torsoHeight * (0.3f + 0.22f * static_cast<float>(i)), body.torsoDepth * 0.3f},
                    {body.torsoWidth * 1.1f, 0.05f, body.torsoDepth * 0.6f}, kBone, PieceShape::Block);
    engine::SceneObject& head = *rig.Part("Head");
    const float s = body.headSize;
    for (float side : {-1.0f, 1.0f}) {
        engine::SceneObject& socket = figurePiece(head, "Socket", {side * s * 0.2f, s * 0.55f, s * 0.42f},
                                                  glm::vec3(s * 0.24f, s * 0.24f, s * 0.1f), kSocket);
        figurePiece(socket, "Spirit", {0.0f, 0.0f, s * 0.05f}, glm::vec3(s * 0.09f), kSpirit, PieceShape::Ball, 0.9f);
    }
    // The necromancer's colours, so that a friend is never taken for one of the enemy's skeletons.
    constexpr glm::vec4 kSummoner{0.45f, 0.2f, 0.62f, 1.0f};
    figurePiece(head, "Cowl", {0.0f, s * 0.95f, -s * 0.05f}, glm::vec3(s * 1.05f, s * 0.5f, s * 1.05f), kSummoner);
    figurePiece(torso, "Scarf", {0.0f, body.torsoHeight * 0.95f, 0.0f},
                {body.torsoWidth * 1.15f, 0.12f, body.torsoDepth * 1.3f}, kSummoner);
    figurePiece(head, "Jaw", {0.0f, s * 0.12f, s * 0.12f}, glm::vec3(s * 0.62f, s * 0.18f, s * 0.6f), kBone,
                PieceShape::Block);
    if (engine::SceneObject* weapon = rig.Part("Weapon")) {
        engine::SceneObject& blade = figurePiece(*weapon, "Blade", {0.0f, 0.0f, 0.32f}, {0.1f, 0.04f, 0.6f},
                                                 {0.62f, 0.6f, 0.58f, 1}, PieceShape::Block);
        figurePiece(blade, "Guard", {0.0f, 0.0f, -0.28f}, {0.26f, 0.06f, 0.06f}, {0.45f, 0.3f, 0.18f, 1},
                    PieceShape::Block);
    }
}

// Green grave dust that swirls up where a skeleton rises.
void RiseDust(engine::SceneObject& figure) {
    engine::SceneObject& object = engine::World::Current().CreateObject("RiseDust", &figure);
    object.SetLocalPosition({0.0f, 0.1f, 0.0f});
    auto& dust = object.AddComponent<engine::ParticleSystem>();
    dust.main.duration = 0.7f;
    dust.main.looping = false;
    dust.main.playOnAwake = true; // every rise from the pool
    dust.main.startLifetime = {0.5f, 0.9f};
    dust.main.startSpeed = {1.0f, 2.4f};
    dust.main.startSize = {0.2f, 0.4f};
    dust.main.startColor = {0.5f, 1.0f, 0.55f, 0.9f};
    dust.main.gravityModifier = -0.2f;
    dust.emission.rateOverTime = 0.0f;
    dust.emission.bursts = {{0.0f, 30}};
    dust.shape.radius = 0.5f;
    dust.colorOverLifetime.enabled = true;
    dust.colorOverLifetime.color.keys = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
}

engine::SceneObject& SkeletonTemplate(engine::SceneObject& parent, const PlayeerSettings& settings) {
    constexpr float kChaseSpeed = 4.2f;                      // metres per second while it runs at an enemy
    constexpr float kAgentRadius = kHeroAgentRadius * 0.85f; // a little slighter than a hero
    constexpr int kHeroAvoidancePriority = 40;
    constexpr glm::vec3 kStrikePoint{0.0f, 0.7f, 0.9f};
    constexpr float kFootHalfWidth = 0.36f; // metres
    constexpr float kFootHalfDepth = 0.32f;
    engine::SceneObject& figure = engine::World::Current().CreateObject("NecroSkeleton", &parent);
    figure.SetActive(false);
    const BipedProportions body = SkeletonBody();
    FigureLook look{.name = "NecroSkeleton",
                    .body = {0.9f, 0.87f, 0.77f, 1},
                    .head = {0.96f, 0.94f, 0.86f, 1},
                    .limbs = {0.88f, 0.85f, 0.74f, 1},
                    .eyes = {0.45f, 1.0f, 0.5f, 1},
                    .accent = {0.6f, 0.6f, 0.58f, 1}};
    Rig rig = bipedRig(figure, body, figureDresser(look));
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.15f}, {"ApplyAttackEvent", FigureEvents::kStrike}};
    events.skill = {}; // a skeleton never charges an ultimate
    auto& animator = characterAnimator(figure, bipedClips(body, events));
    auto& agent = characterAgent(figure, kAgentRadius, kHeroAvoidancePriority);
    agent.speed = kChaseSpeed;
    auto& variables = figure.AddComponent<PlayerVariables>();
    variables.ObjectType = ObjectType::NecroSkeleton;
    variables.PlayerSettings = settings;
    variables.Animator = animator;
    variables.NavigationAgent = agent;
    auto& renderer = figure.AddComponent<CharacterRenderer>();
    renderer.material = bodyMaterial("NecroSkeleton");
    variables.MeshRenderer = renderer;
    variables.HitColor = heroHitFlashMaterial();
    variables.AttackPositions.emplace_back(attackPoint(figure, kStrikePoint));
    footprint(figure, variables, kFootHalfWidth, kFootHalfDepth);
    heroEffects(variables, figure);
    heroBars(variables, figure);
    Bones(rig, body);
    RiseDust(figure);
    CharacterSkins bones;
    bones.MeshRenderer = renderer;
    bones.Selected = true;
    variables.CharacterSkins.push_back(std::move(bones));
    bodyLook(figure, renderer, biped::kTorso, heroHitFlashMaterial());
    figure.AddComponent<NecromancerSkeletonController>().playerVariables = variables;
    return figure;
}

// --- shots and the storm

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, glm::vec3 at = glm::vec3(0.0f)) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name, &parent);
    object.SetLocalPosition(at);
    return object;
}

// A looping stream of glowing specks left behind in the world as the shot flies.
engine::ParticleSystem& Wake(engine::SceneObject& shot, glm::vec4 colour, float size) {
    auto& wake = Child(shot, "Wake").AddComponent<engine::ParticleSystem>();
    wake.main.looping = true;
    wake.main.playOnAwake = true;
    wake.main.startLifetime = {0.25f, 0.45f};
    wake.main.startSpeed = {0.1f, 0.5f};
    wake.main.startSize = {size * 0.6f, size};
    wake.main.startColor = colour;
    wake.emission.rateOverTime = 45.0f;
    wake.shape.radius = 0.12f;
    wake.colorOverLifetime.enabled = true;
    wake.colorOverLifetime.color.keys = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    return wake;
}

// The glow of the mage's staff head in each skin: its shots burn in the same colour.
const glm::vec4* StaffGlows(ObjectType shot) {
    for (const MageLook& k : Kinds())
        if (k.shot == shot) return k.orb;
    return nullptr;
}

glm::vec4 Paler(glm::vec4 colour, float share) {
    return {glm::mix(glm::vec3(colour), glm::vec3(1.0f), share), colour.a};
}

glm::vec4 Faded(glm::vec4 colour, float alpha) {
    return {glm::vec3(colour), alpha};
}

// A glowing ball with a brighter heart and its wake: one skin's look of a round shot.
engine::SceneObject& GlowingShot(engine::SceneObject& shot, const char* name, float size, glm::vec4 colour,
                                 float wakeSize) {
    engine::SceneObject& look = Child(shot, name);
    engine::SceneObject& ball = figurePiece(look, "Ball", {}, glm::vec3(size), colour, PieceShape::Ball, 0.8f);
    figurePiece(ball, "Heart", {}, glm::vec3(size * 0.6f), Paler(colour, 0.7f), PieceShape::Ball, 1.0f);
    Wake(look, Faded(colour, 0.9f), wakeSize);
    return look;
}

// One look of a round shot per skin, in the staff's colours of the mage that fires it.
void GlowingShotSkins(engine::SceneObject& object, ObjectType shot, float size, float wakeSize) {
    const glm::vec4* glows = StaffGlows(shot);
    auto& looks = object.AddComponent<ShotSkinLooks>();
    for (int i = 0; i < kSkinCount; ++i)
        looks.skins.push_back({GlowingShot(object, i == 0 ? "Look" : "LookSecond", size, glows[i], wakeSize)});
    looks.SetSkin(0);
}

engine::SceneObject& FireballTemplate(engine::SceneObject& templates) {
    engine::SceneObject& object = Child(templates, "Fireball");
    auto& ball = object.AddComponent<FireballController>();
    static_cast<ProjectileSettings&>(ball.fireBallSettings) = {1.0f, 0.0f, 14.0f, AttackType::Fire};
    ball.fireBallSettings.BurnDuration = 3.0f;
    ball.fireBallSettings.BurnDamagePerSecond = 4;
    GlowingShotSkins(object, ObjectType::Fire, 0.36f, 0.22f);
    return object;
}

engine::SceneObject& IceballTemplate(engine::SceneObject& templates) {
    engine::SceneObject& object = Child(templates, "Iceball");
    auto& ball = object.AddComponent<IceballController>();
    static_cast<ProjectileSettings&>(ball.iceBallSettings) = {1.0f, 0.0f, 13.0f, AttackType::Ice};
    ball.iceBallSettings.IceDuration = 2.0f;
    ball.iceBallSettings.ultiRadius = 2.0f;
    ball.iceBallSettings.ultiTime = 1.5f;
    ball.model = Child(object, "Shard");
    ball.ulti = Child(object, "BigShard");
    ball.ulti->SetActive(false);
    // Each skin's shard, big shard and wake, in the frost of the mage's staff head.
    const glm::vec4* glows = StaffGlows(ObjectType::Ice);
    auto& looks = object.AddComponent<ShotSkinLooks>();
    for (int i = 0; i < kSkinCount; ++i) {
        const glm::vec4 frost = Paler(glows[i], 0.35f);
        engine::SceneObject& shard =
            figurePiece(*ball.model, "Look", {}, {0.26f, 0.26f, 0.42f}, frost, PieceShape::Ball, 0.6f);
        engine::SceneObject& big =
            figurePiece(*ball.ulti, "Look", {}, glm::vec3(0.5f), Paler(glows[i], 0.6f), PieceShape::Ball, 0.8f);
        engine::SceneObject& wake = Child(object, "WakeLook");
        Wake(wake, Faded(frost, 0.8f), 0.18f);
        looks.skins.push_back({shard, big, wake});
    }
    looks.SetSkin(0);
    // The freezing field, built for radius 1 and grown to its reach when it opens.
    engine::SceneObject& field = Child(object, "FreezeField");
    figurePiece(field, "Frost", {}, {2.0f, 0.15f, 2.0f}, {0.75f, 0.95f, 1.0f, 0.5f}, PieceShape::Ball, 0.5f);
    field.SetLocalScale(0.0f);
    ball.particleParent = field;
    auto& snow = Child(object, "FreezeBurst").AddComponent<engine::ParticleSystem>();
    snow.main.playOnAwake = false;
    snow.main.duration = 0.5f;
    snow.main.startColor = {0.9f, 0.97f, 1.0f, 1.0f};
    snow.main.startSpeed = {1.5f, 3.0f};
    snow.emission.rateOverTime = 0.0f;
    snow.emission.bursts = {{0.0f, 30}};
    ball.particle = snow;
    return object;
}

engine::SceneObject& NecroBoltTemplate(engine::SceneObject& templates) {
    engine::SceneObject& object = Child(templates, "NecroBullet");
    auto& bolt = object.AddComponent<HealerBulletController>();
    static_cast<ProjectileSettings&>(bolt.bulletSettings) = {0.07f, 0.0f, 0.0f, AttackType::Default};
    GlowingShotSkins(object, ObjectType::NecroBullet, 0.3f, 0.2f);
    return object;
}

// The snow storm: a frosty ring marking its reach, a spinning funnel of snow rings and falling flakes.
engine::SceneObject& SnowStormTemplate(engine::SceneObject& templates, float radius) {
    constexpr int kRings = 6;
    constexpr float kFunnelHeight = 2.6f;
    constexpr float kSpinSeconds = 0.9f; // one turn of the funnel
    engine::SceneObject& storm = Child(templates, "SnowStorm");
    content::MeshBuilder reach;
    reach.Torus(radius, 0.08f, {0.55f, 0.85f, 1.0f, 0.95f}, content::Place({0, 0.06f, 0}), 32);
    reach.Disc(radius, {0.45f, 0.75f, 1.0f, 0.3f}, content::Place({0, 0.04f, 0}), 32);
    auto& ring =
        Child(storm, "Reach").AddComponent<engine::MeshRenderer>(reach.Build(), engine::Material(glm::vec4(1.0f)));
    ring.material.SetColor("_EmissionColor", glm::vec4(0.4f, 0.6f, 0.8f, 1.0f));
    ring.material.SetBlend(engine::BlendMode::Transparent); // the ground shows through the ring
    content::MeshBuilder funnel;
    for (int i = 0; i < kRings; ++i) {
        const float t = static_cast<float>(i) / (kRings - 1);
        funnel.Torus((0.25f + 0.75f * t) * radius * 0.55f, 0.06f + 0.05f * t, {0.9f, 0.97f, 1.0f, 0.75f - 0.3f * t},
                     content::Place({0.08f * static_cast<float>(i % 3), 0.2f + kFunnelHeight * t, 0},
                                    {i % 2 ? 8.0f : -8.0f, 40.0f * static_cast<float>(i), 0}),
                     16);
    }
    engine::SceneObject& swirl = Child(storm, "Funnel");
    auto& funnelLook = swirl.AddComponent<engine::MeshRenderer>(funnel.Build(), engine::Material(glm::vec4(1.0f)));
    funnelLook.material.SetColor("_EmissionColor", glm::vec4(0.5f, 0.7f, 0.9f, 1.0f));
    funnelLook.material.SetBlend(engine::BlendMode::Transparent);
    auto spin = std::make_shared<engine::AnimationClip>("Spin", kSpinSeconds, true);
    ClipKeys(*spin).Rotate("Funnel", {{0.0f, {0, 0, 0}}, {0.5f, {0, 180, 0}}, {1.0f, {0, 360, 0}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Spin", spin);
    storm.AddComponent<engine::Animator>(controller);
    auto& flakes = Child(storm, "Flakes", {0, kFunnelHeight, 0}).AddComponent<engine::ParticleSystem>();
    flakes.main.looping = true;
    flakes.main.playOnAwake = true;
    flakes.main.startLifetime = {0.8f, 1.3f};
    flakes.main.startSpeed = {0.5f, 1.5f};
    flakes.main.startSize = {0.12f, 0.26f};
    flakes.main.startColor = {1.0f, 1.0f, 1.0f, 0.95f};
    flakes.main.gravityModifier = 0.25f;
    flakes.emission.rateOverTime = 70.0f;
    flakes.shape.radius = radius * 0.9f;
    flakes.blend = engine::BlendMode::Transparent;
    storm.SetActive(false);
    return storm;
}

} // namespace

std::vector<ObjectType> mageHeroKinds() {
    std::vector<ObjectType> kinds;
    for (const MageLook& k : Kinds())
        kinds.push_back(k.kind);
    return kinds;
}

std::vector<ObjectPool::Pool> mageHeroPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning) {
    std::vector<ObjectPool::Pool> entries;
    for (const MageLook& k : Kinds())
        addHeroPoolEntries(
            entries, k.kind, tuning, templates,
            [&k](engine::SceneObject& parent, bool big, const PlayeerSettings& settings) -> engine::SceneObject& {
                return MageTemplate(parent, k, big, settings);
            });
    return entries;
}

std::vector<ObjectPool::Pool> mageSummonPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning) {
    // Both forms of the ice mage raise a storm of the same reach.
    const float stormRadius = tuning.heroes.at("IceMage").buffCircleValue;
    return {
        {ObjectType::Fire, FireballTemplate(templates), kShotsReady, kShotLimit},
        {ObjectType::Ice, IceballTemplate(templates), kShotsReady, kShotLimit},
        {ObjectType::NecroBullet, NecroBoltTemplate(templates), kShotsReady, kShotLimit},
        {ObjectType::SnowStorm, SnowStormTemplate(templates, stormRadius), kStormsReady, kStormLimit},
        {ObjectType::NecroSkeleton, SkeletonTemplate(templates, tuning.heroes.at("NecroSkeleton")), kSkeletonsReady,
         kSkeletonLimit},
    };
}

std::vector<ObjectPool::Pool> magePoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning) {
    std::vector<ObjectPool::Pool> entries = mageHeroPoolEntries(templates, tuning);
    for (ObjectPool::Pool& entry : mageSummonPoolEntries(templates, tuning))
        entries.push_back(std::move(entry));
    return entries;
}

} // namespace rw
