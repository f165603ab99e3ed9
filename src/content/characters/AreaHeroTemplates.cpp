// Figures, headgear and weapons per skin, clips with their events, bars and effects of the bomber,
// havoc, spear guy and tank, and the models of their bombs, smoke and dust. Every blast shows
// its reach on the ground: a ring at its radius and a wave of sparks running out to it.
#include "content/characters/AreaHeroTemplates.h"

#include "battlefield/projectiles/BombController.h"
#include "battlefield/projectiles/HavocProjectileContoller.h"
#include "battlefield/projectiles/ShotSkinLooks.h"
#include "characters/base/CharacterRenderer.h"
#include "characters/heroes/BomberController.h"
#include "characters/heroes/HavocController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/heroes/SpearGuyController.h"
#include "characters/heroes/TankController.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/FigureLook.h"
#include "content/characters/HeroFigure.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/rigs/BipedRig.h"
#include "engine/data/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace rw {

namespace {

using engine::SceneObject;

constexpr float kTankAgentRadius = 0.6f;
constexpr int kSkinCount = 2;
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr float kGoldGlow = 0.25f;
constexpr glm::vec3 kFlatOnGround{-90.0f, 0.0f, 0.0f}; // turns an effect's circle plane onto the ground
constexpr float kGroundLift = 0.06f;                   // metres, keeps ground marks above the grass

// Spear guy: its attack points run outward along the spear, enough for the longest upgraded spear.
constexpr int kSpearPoints = 6;
constexpr float kSpearFirstPoint = 0.9f; // metres ahead of the hero
constexpr float kSpearPointStep = 0.8f;
constexpr float kSpearLength = 1.7f;
// Bomber: mini bombs for the highest upgrade level.
constexpr int kMiniBombs = 4;
constexpr float kTntExplosionSeconds = 0.9f;
// Shots.
constexpr int32_t kBombsReady = 10;
constexpr int32_t kBombLimit = 100;
constexpr int32_t kSmokeReady = 6;
constexpr int32_t kSmokeLimit = 60;
constexpr int32_t kDustReady = 8;
constexpr int32_t kDustLimit = 60;
constexpr float kBombRange = 2.2f;   // metres of the lobbed bomb's blast
constexpr float kBombFlight = 0.55f; // seconds to the landing point
constexpr float kBombLinger = 0.6f;  // seconds the spent bomb stays
constexpr float kSmokeFade = 1.0f;   // seconds a smoke puff lives

constexpr glm::vec4 kFireOrange{1.0f, 0.55f, 0.15f, 1.0f};
constexpr glm::vec4 kFireYellow{1.0f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 kWarningRed{1.0f, 0.3f, 0.15f, 1.0f};
constexpr glm::vec4 kToxicGreen{0.55f, 1.0f, 0.3f, 1.0f};
constexpr glm::vec4 kDustBrown{0.78f, 0.66f, 0.48f, 0.9f};

// --- ground marks and effects

// A glowing ring of `radius` lying on the ground under `parent`.
SceneObject& GroundRing(SceneObject& parent, const char* name, float radius, glm::vec4 colour) {
    SceneObject& ring = engine::World::Current().CreateObject(name, &parent);
    ring.SetLocalPosition({0.0f, kGroundLift, 0.0f});
    content::MeshBuilder mesh;
    mesh.Torus(radius, 0.06f, colour, glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 0.3f, 1.0f)), 28, 5);
    auto& renderer = ring.AddComponent<engine::MeshRenderer>(mesh.Build(), engine::Material(glm::vec4(1.0f)));
    renderer.material.SetColor(engine::Material::kEmission, colour * 0.8f);
    return ring;
}

// A see-through disc of `radius` on the ground: the area a blast will cover.
SceneObject& GroundFill(SceneObject& parent, const char* name, float radius, glm::vec4 colour) {
    SceneObject& fill = engine::World::Current().CreateObject(name, &parent);
    fill.SetLocalPosition({0.0f, kGroundLift * 0.5f, 0.0f});
    content::MeshBuilder mesh;
    mesh.Disc(radius, glm::vec4(1.0f), glm::mat4(1.0f), 28);
    auto& renderer = fill.AddComponent<engine::MeshRenderer>(mesh.Build(), engine::Material(colour));
    renderer.material.SetBlend(engine::BlendMode::Transparent);
    return fill;
}

engine::ParticleSystem& ParticlesOf(CharacterEffect& effect) {
    return *effect.Owner().GetComponent<engine::ParticleSystem>();
}

// A wave of sparks running flat over the ground from the centre out to `radius`.
engine::ParticleSystem& BlastWave(SceneObject& parent, const char* name, float radius, glm::vec4 colour,
                                  float seconds) {
    const float lifetime = seconds * 0.7f;
    CharacterEffect& effect = characterEffect(parent, name, seconds, false, {0.0f, 0.2f, 0.0f},
                                              {.color = colour,
                                               .burst = 70,
                                               .speed = radius / lifetime,
                                               .size = 0.35f,
                                               .lifetime = lifetime,
                                               .radius = 0.1f});
    effect.Owner().SetLocalEulerAngles(kFlatOnGround);
    engine::ParticleSystem& particles = ParticlesOf(effect);
    particles.shape.shape = engine::EmitShape::Circle;
    particles.main.startSpeed = {radius / lifetime * 0.9f, radius / lifetime};
    return particles;
}

// A blast: a fireball and the wave running out to `radius` (world metres); with `ring`, also a
// ring flashing at the radius, drawn under a parent of size `parentScale`. Particles fly at world
// speeds whatever the parent's size; meshes grow with it.
engine::ParticleSystem& Explosion(SceneObject& parent, const char* name, float radius, float seconds, bool ring,
                                  float parentScale = 1.0f) {
    CharacterEffect& fireball = characterEffect(parent, name, seconds, false, {0.0f, 0.4f, 0.0f},
                                                {.color = kFireOrange,
                                                 .burst = 40,
                                                 .speed = 3.0f,
                                                 .size = 0.55f,
                                                 .lifetime = seconds * 0.6f,
                                                 .gravity = -0.2f,
                                                 .radius = 0.4f});
    SceneObject& blast = fireball.Owner();
    engine::ParticleSystem& wave = BlastWave(blast, "Wave", radius, kFireYellow, seconds);
    wave.Owner().SetActive(true); // it plays with its parent
    if (ring) GroundRing(blast, "Reach", radius / parentScale, kFireOrange).SetLocalPosition({0.0f, -0.35f, 0.0f});
    return ParticlesOf(fireball);
}

// --- figures

struct KindLook {
    ObjectType kind;
    ObjectType big;
    FigureLook look;
    BipedProportions body;
    Costume second; // what the second skin wears besides its headgear
    float bigScale = kHeroBigScale;
};

FigureLook Look(const char* name, glm::vec4 body, glm::vec4 head, glm::vec4 limbs, glm::vec4 accent,
                glm::vec4 eyes = {0.1f, 0.1f, 0.12f, 1.0f}) {
    return {.name = name, .body = body, .head = head, .limbs = limbs, .eyes = eyes, .accent = accent};
}

const KindLook& BomberLook() {
    static const KindLook k{
        ObjectType::Bomber,
        ObjectType::BomberBig,
        Look("Bomber", {0.18f, 0.3f, 0.72f, 1}, kHeroSkinTone, {0.95f, 0.55f, 0.15f, 1}, {0.25f, 0.25f, 0.28f, 1}),
        // Round and stocky: a barrel of a body on short legs.
        {.headSize = 0.84f,
         .torsoHeight = 0.62f,
         .torsoWidth = 0.82f,
         .torsoDepth = 0.62f,
         .legLength = 0.36f,
         .legThickness = 0.27f,
         .heft = 1.05f},
        // Demolition crew: a high-visibility orange vest under the hard hat, a tool belt.
        {{1.0f, 0.5f, 0.08f, 1}, {0.22f, 0.22f, 0.26f, 1}, CostumePiece::Belt}};
    return k;
}

const KindLook& HavocLook() {
    static const KindLook k{ObjectType::Havoc,
                            ObjectType::HavocBig,
                            Look("Havoc", {0.42f, 0.16f, 0.58f, 1}, {0.5f, 0.56f, 0.5f, 1}, {0.2f, 0.16f, 0.24f, 1},
                                 {0.45f, 0.85f, 0.25f, 1}, {0.55f, 1.0f, 0.35f, 1}),
                            // Lanky: long arms and legs under a masked head.
                            {.headSize = 0.76f,
                             .torsoHeight = 0.6f,
                             .torsoWidth = 0.56f,
                             .torsoDepth = 0.4f,
                             .armLength = 0.58f,
                             .armThickness = 0.17f,
                             .legLength = 0.52f,
                             .legThickness = 0.2f},
                            // Neon punk: black leathers with pink spiked shoulders under the pink crest.
                            {{0.14f, 0.13f, 0.17f, 1}, {1.0f, 0.25f, 0.7f, 1}, CostumePiece::Pauldrons}};
    return k;
}

const KindLook& SpearGuyLook() {
    static const KindLook k{
        ObjectType::SpearGuy,
        ObjectType::SpearGuyBig,
        Look("SpearGuy", {0.82f, 0.18f, 0.14f, 1}, kHeroSkinTone, {0.95f, 0.78f, 0.62f, 1}, {0.6f, 0.42f, 0.22f, 1}),
        // Tall and upright, a head smaller than most.
        {.headSize = 0.72f,
         .torsoHeight = 0.68f,
         .torsoWidth = 0.6f,
         .torsoDepth = 0.42f,
         .armLength = 0.55f,
         .legLength = 0.56f,
         .legThickness = 0.22f},
        // Silver guard: a steel-grey tunic with a royal blue cape under the silver helmet.
        {{0.72f, 0.75f, 0.82f, 1}, {0.2f, 0.35f, 0.9f, 1}, CostumePiece::Cape}};
    return k;
}

const KindLook& TankLook() {
    static const KindLook k{
        ObjectType::Tank,
        ObjectType::TankBig,
        // A royal-blue surcoat over steel: a hero's colour, where all-grey armour read as a knight of the horde.
        Look("Tank", {0.22f, 0.4f, 0.86f, 1}, kHeroSkinTone, {0.5f, 0.55f, 0.64f, 1}, {0.3f, 0.3f, 0.34f, 1}),
        // A wall: broad, deep chest, thick limbs, a small head sunk between the shoulders.
        {.headSize = 0.7f,
         .torsoHeight = 0.78f,
         .torsoWidth = 1.08f,
         .torsoDepth = 0.78f,
         .armLength = 0.52f,
         .armThickness = 0.3f,
         .handSize = 0.3f,
         .legLength = 0.4f,
         .legThickness = 0.34f,
         .heft = 1.25f},
        // Crimson warlord: a red surcoat with gold shoulders under the red horned helmet.
        {{0.72f, 0.14f, 0.12f, 1}, {1.0f, 0.78f, 0.2f, 1}, CostumePiece::Pauldrons},
        TankController::kBigScale};
    return k;
}

HeroFigure BuildFigure(SceneObject& parent, const KindLook& k, bool big, const PlayeerSettings& settings,
                       const FigureEvents& events, float agentRadius = kHeroAgentRadius) {
    return heroFigure(parent,
                      {.look = k.look,
                       .body = k.body,
                       .events = events,
                       .kind = big ? k.big : k.kind,
                       .big = big,
                       .bigScale = k.bigScale,
                       .agentRadius = agentRadius},
                      settings);
}

// The Big form's mark on its headgear: a small crown of gold points on top.
void GoldCrown(SceneObject& hat, float top, float headSize) {
    constexpr int kPoints = 3;
    for (int i = 0; i < kPoints; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 0.16f * headSize;
        const float tall = i == 1 ? 0.36f : 0.26f;
        figurePiece(hat, "CrownPoint", {x, top + tall * headSize * 0.4f, 0.0f},
                    glm::vec3(0.14f, tall, 0.14f) * headSize, kGold, PieceShape::Spike, kGoldGlow);
    }
}

// The parts of skin `index`: its headgear and what else it holds, and the second skin's costume.
std::vector<engine::Ref<SceneObject>> SkinParts(HeroFigure& f, const KindLook& k, int index,
                                                std::vector<engine::Ref<SceneObject>> parts) {
    if (index > 0)
        for (auto& part : heroCostume(f, k.body, k.second))
            parts.push_back(part);
    return parts;
}

// The havoc's crest in each skin; its smoke canisters take the same colour.
constexpr glm::vec4 kHavocCrests[kSkinCount] = {{0.55f, 1.0f, 0.2f, 1}, {1.0f, 0.25f, 0.7f, 1}};

// --- bomber

struct BomberSkin {
    glm::vec4 hat, trim, tnt, band;
};
constexpr BomberSkin kBomberSkins[kSkinCount] = {
    {{0.9f, 0.15f, 0.12f, 1}, {0.2f, 0.2f, 0.22f, 1}, {0.88f, 0.14f, 0.1f, 1}, {0.95f, 0.85f, 0.3f, 1}},
    {{1.0f, 0.8f, 0.1f, 1}, {0.95f, 0.95f, 0.9f, 1}, {0.16f, 0.16f, 0.2f, 1}, {1.0f, 0.3f, 0.15f, 1}},
};

// A bundle of three sticks tied with a band, or a round black bomb for the second skin.
SceneObject& TntLook(SceneObject& parent, const BomberSkin& skin, int index, float size) {
    SceneObject& look = engine::World::Current().CreateObject(index == 0 ? "TntBundle" : "TntBall", &parent);
    if (index == 0) {
        for (float x : {-0.22f, 0.0f, 0.22f})
            figurePiece(look, "Stick", {x * size, 0.35f * size, 0.0f}, glm::vec3(0.22f, 0.7f, 0.22f) * size, skin.tnt,
                        PieceShape::Stick);
        figurePiece(look, "Band", {0.0f, 0.35f * size, 0.0f}, glm::vec3(0.72f, 0.12f, 0.28f) * size, skin.band,
                    PieceShape::Block);
    } else {
        figurePiece(look, "Ball", {0.0f, 0.35f * size, 0.0f}, glm::vec3(0.7f) * size, skin.tnt, PieceShape::Ball);
        figurePiece(look, "Band", {0.0f, 0.35f * size, 0.0f}, glm::vec3(0.74f, 0.1f, 0.74f) * size, skin.band,
                    PieceShape::Ball);
    }
    figurePiece(look, "Wick", {0.0f, 0.78f * size, 0.0f}, glm::vec3(0.05f, 0.22f, 0.05f) * size, {0.9f, 0.85f, 0.7f, 1},
                PieceShape::Stick);
    look.SetActive(false);
    return look;
}

engine::ParticleSystem& FuseSparks(SceneObject& parent, glm::vec3 at, float size, bool playOnShow) {
    CharacterEffect& fuse = characterEffect(
        parent, "Fuse", 1.0f, true, at,
        {.color = kFireYellow, .rate = 70.0f, .speed = 1.8f, .size = 0.24f * size, .lifetime = 0.3f, .radius = 0.05f});
    engine::ParticleSystem& sparks = ParticlesOf(fuse);
    sparks.main.playOnAwake = playOnShow;
    fuse.Owner().SetActive(playOnShow);
    return sparks;
}

void BuildTnt(BomberController& bomber, SceneObject& figure, float radius, float figureScale) {
    SceneObject& carrier = engine::World::Current().CreateObject("TntBomb", &figure);
    carrier.SetLocalPosition(BomberController::kRestPosition);
    bomber.bombParent = carrier;
    for (int i = 0; i < kSkinCount; ++i)
        bomber.bombVisuals.emplace_back(TntLook(carrier, kBomberSkins[i], i, 1.0f));
    // It burns from the moment it is shown, in the hand and in flight.
    bomber.bombFuse = FuseSparks(carrier, {0.0f, 0.9f, 0.0f}, 1.0f, true);
    // The marker under the fuse's landing spot: the blast's reach in warm red, sparks inside it.
    const float reach = radius / figureScale; // the carrier keeps the hero's size when thrown
    CharacterEffect& marker = characterEffect(
        carrier, "TntIndicator", 1.5f, true, {},
        {.color = kWarningRed, .rate = 30.0f, .speed = 0.0f, .size = 0.3f, .lifetime = 0.6f, .radius = reach});
    SceneObject& indicator = marker.Owner();
    ParticlesOf(marker).shape.shape = engine::EmitShape::Circle;
    indicator.SetLocalEulerAngles(kFlatOnGround);
    SceneObject& flat = engine::World::Current().CreateObject("Flat", &indicator);
    flat.SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // back upright, so that the marks lie on the ground
    GroundRing(flat, "Reach", reach, kWarningRed);
    GroundFill(flat, "Area", reach, {1.0f, 0.3f, 0.15f, 0.22f});
    bomber.tntIndicator = ParticlesOf(marker);
    bomber.tntExplosion = Explosion(carrier, "TntExplosion", radius, kTntExplosionSeconds, true, figureScale);
    carrier.SetActive(false);
}

void BuildMiniBombs(BomberController& bomber, SceneObject& figure, float figureScale) {
    for (int m = 0; m < kMiniBombs; ++m) {
        SecondLevelUltiParts mini;
        SceneObject& carrier = engine::World::Current().CreateObject("MiniBomb", &figure);
        carrier.SetLocalPosition(BomberController::kRestPosition);
        for (int i = 0; i < kSkinCount; ++i)
            mini.bomb.emplace_back(TntLook(carrier, kBomberSkins[i], 1, 0.55f));
        mini.parent = carrier;
        mini.fuse = FuseSparks(carrier, {0.0f, 0.5f, 0.0f}, 0.6f, false);
        mini.explosion = Explosion(carrier, "MiniExplosion", BomberController::kMiniRadius, 0.7f, true, figureScale);
        carrier.SetActive(false);
        bomber.SecondLevelUlti.push_back(std::move(mini));
    }
}

SceneObject& BomberTemplate(SceneObject& parent, bool big, const PlayeerSettings& settings) {
    const KindLook& k = BomberLook();
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.15f}, {"CreateProjectile", 0.3f}, {"ThrowProjectileEvent", 0.55f}};
    events.skill = {{"ThrowProjectileEvent", 0.45f}}; // the TNT; the throw ends the ultimate
    HeroFigure f = BuildFigure(parent, k, big, settings, events);
    SceneObject& figure = *f.root;
    heroStrikePoint(f);
    const float headSize = k.body.headSize;
    // A satchel of bombs on the back, and goggles pushed up on the brow.
    figurePiece(*f.rig.Part("Torso"), "Satchel", {0.0f, 0.3f, -0.38f}, {0.55f, 0.5f, 0.3f}, {0.55f, 0.36f, 0.2f, 1},
                PieceShape::Block);
    for (float side : {-1.0f, 1.0f})
        figurePiece(*f.head, "Goggle", {side * headSize * 0.2f, headSize * 0.72f, headSize * 0.42f},
                    glm::vec3(headSize * 0.24f, headSize * 0.2f, headSize * 0.1f), {0.4f, 0.85f, 1.0f, 1},
                    PieceShape::Ball, 0.3f);
    const glm::vec3 hatSize = glm::vec3(1.08f, 0.42f, 1.08f) * headSize;
    for (int i = 0; i < kSkinCount; ++i) {
        const BomberSkin& s = kBomberSkins[i];
        SceneObject& hat = figurePiece(*f.head, i == 0 ? "Beanie" : "HardHat", {0.0f, headSize * 0.98f, 0.0f}, hatSize,
                                       s.hat, PieceShape::Ball);
        figurePiece(hat, "Cuff", {0.0f, -hatSize.y * 0.3f, 0.0f},
                    glm::vec3(hatSize.x * 1.04f, hatSize.y * 0.35f, hatSize.z * 1.04f), s.trim, PieceShape::Ball);
        if (big) GoldCrown(hat, hatSize.y * 0.45f, headSize);
        CharacterEffect& ulti =
            characterEffect(figure, i == 0 ? "UltiSparks" : "UltiSparksSecond", 1.0f, true, {0.0f, 1.2f, 0.0f},
                            {.color = s.band, .rate = 24.0f, .speed = 1.2f, .size = 0.2f});
        addHeroSkin(f, SkinParts(f, k, i, {engine::Ref<SceneObject>(hat)}), &ulti);
    }
    // A bomb in the right hand at rest: the shot itself waits in front of the chest.
    figurePiece(f.Holder(), "HandBomb", {0.0f, -0.05f, 0.05f}, glm::vec3(0.26f), {0.16f, 0.16f, 0.2f, 1},
                PieceShape::Ball);
    SceneObject& hand = heroHand(f);
    finishHeroFigure(f);
    auto& bomber = figure.AddComponent<BomberController>();
    bomber.playerVariables = *f.variables;
    bomber.projectileType = ObjectType::Bomb;
    bomber.projectileParent = hand;
    const float scale = big ? k.bigScale : 1.0f;
    BuildTnt(bomber, figure, settings.buffCircleValue, scale);
    BuildMiniBombs(bomber, figure, scale);
    return figure;
}

// --- havoc

SceneObject& HavocTemplate(SceneObject& parent, bool big, const PlayeerSettings& settings) {
    const KindLook& k = HavocLook();
    FigureEvents events;
    // One event makes and throws the smoke: its fuse starts at the set-up and lasts the lob.
    events.attack = {{"PlayAttackStartSound", 0.15f}, {"ThrowProjectileEvent", 0.55f}};
    events.skill = {{"PlayUltiSound", 0.05f}}; // the trail ends by the hero's own timer
    HeroFigure f = BuildFigure(parent, k, big, settings, events);
    SceneObject& figure = *f.root;
    heroStrikePoint(f);
    const float headSize = k.body.headSize;
    // A gas mask's snout and filter, and a smoke canister in the hand.
    SceneObject& snout = figurePiece(*f.head, "Snout", {0.0f, headSize * 0.32f, headSize * 0.48f},
                                     glm::vec3(headSize * 0.36f, headSize * 0.3f, headSize * 0.26f),
                                     {0.25f, 0.25f, 0.28f, 1}, PieceShape::Ball);
    figurePiece(snout, "Filter", {0.0f, -headSize * 0.06f, headSize * 0.14f}, glm::vec3(headSize * 0.2f),
                {0.45f, 0.85f, 0.25f, 1}, PieceShape::Block);
    figurePiece(f.Holder(), "Canister", {0.0f, -0.1f, 0.05f}, {0.2f, 0.34f, 0.2f}, {0.45f, 0.85f, 0.25f, 1},
                PieceShape::Stick, 0.2f);
    const glm::vec4* crests = kHavocCrests;
    const glm::vec4 trails[kSkinCount] = {{0.55f, 1.0f, 0.3f, 0.8f}, {1.0f, 0.35f, 0.8f, 0.8f}};
    for (int i = 0; i < kSkinCount; ++i) {
        SceneObject& crest = engine::World::Current().CreateObject(i == 0 ? "Mohawk" : "MohawkPink", f.head);
        for (int spike = 0; spike < 4; ++spike) {
            const float z = (0.3f - 0.2f * static_cast<float>(spike)) * headSize;
            figurePiece(crest, "Spike", {0.0f, headSize * 1.05f, z}, glm::vec3(0.12f, 0.42f, 0.2f) * headSize,
                        crests[i], PieceShape::Spike);
        }
        if (big) GoldCrown(crest, headSize * 1.3f, headSize);
        // The trail: a haze that stays where the hero walked for as long as its points hurt.
        CharacterEffect& trail =
            characterEffect(figure, i == 0 ? "ToxicTrail" : "ToxicTrailPink", 1.0f, true, {0.0f, 0.3f, 0.0f},
                            {.color = trails[i],
                             .rate = 40.0f,
                             .speed = 0.3f,
                             .size = 0.7f,
                             .lifetime = HavocController::kPointLifetime,
                             .gravity = -0.02f,
                             .radius = 1.2f});
        addHeroSkin(f, SkinParts(f, k, i, {engine::Ref<SceneObject>(crest)}), &trail);
    }
    SceneObject& hand = heroHand(f);
    finishHeroFigure(f);
    auto& havoc = figure.AddComponent<HavocController>();
    havoc.playerVariables = *f.variables;
    havoc.projectileParent = hand;
    return figure;
}

// --- spear guy

// The thrust: a glowing line and sparks running forward from the hero's front over the attack
// points the ultimate sweeps at upgrade level 0; the merged form's upgrade scales it outward.
CharacterEffect& Thrust(SceneObject& figure, const char* name, glm::vec4 colour) {
    const float reach = kSpearFirstPoint + kSpearPointStep * static_cast<float>(SpearGuyController::kBasePoints - 1);
    CharacterEffect& thrust = characterEffect(figure, name, 0.3f, false, {0.0f, 0.7f, 0.4f}, {.color = colour});
    ParticlesOf(thrust).emission.rateOverTime = 0.0f; // the sparks are the child's
    CharacterEffect& sparks =
        characterEffect(thrust.Owner(), "Sparks", 0.3f, false, {0.0f, 0.0f, reach * 0.5f},
                        {.color = colour, .burst = 30, .speed = 0.6f, .size = 0.3f, .lifetime = 0.25f});
    sparks.Owner().SetActive(true); // it plays with its parent
    ParticlesOf(sparks).shape.shape = engine::EmitShape::Box;
    ParticlesOf(sparks).shape.boxSize = {0.5f, 0.4f, reach};
    SceneObject& line = figurePiece(thrust.Owner(), "Line", {0.0f, 0.0f, reach * 0.5f}, {0.18f, reach, 0.18f}, colour,
                                    PieceShape::Spike, 0.9f);
    line.SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // the cone's point ahead
    return thrust;
}

SceneObject& SpearGuyTemplate(SceneObject& parent, bool big, const PlayeerSettings& settings) {
    const KindLook& k = SpearGuyLook();
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.15f}, {"ApplyAttackEvent", FigureEvents::kStrike}};
    // The thrust sweeps from the leap's top to the landing.
    events.skill = {{"PlayUltiSound", 0.25f}, {"SkillEffect", 0.35f}, {"SkillDoneEvent", 0.9f}};
    HeroFigure f = BuildFigure(parent, k, big, settings, events);
    SceneObject& figure = *f.root;
    for (int i = 0; i < kSpearPoints; ++i)
        f.variables->AttackPositions.emplace_back(
            attackPoint(figure, {0.0f, 0.7f, kSpearFirstPoint + kSpearPointStep * static_cast<float>(i)}));
    const float headSize = k.body.headSize;
    // A round shield on the left arm.
    figurePiece(*f.rig.Part("HandL"), "Shield", {-0.08f, 0.0f, 0.05f}, {0.1f, 0.6f, 0.6f}, {0.85f, 0.62f, 0.22f, 1},
                PieceShape::Ball, 0.1f);
    struct Looks {
        glm::vec4 helmet, crest, shaft, tip, thrust;
    };
    const Looks looks[kSkinCount] = {
        {{0.86f, 0.62f, 0.22f, 1},
         {0.9f, 0.15f, 0.12f, 1},
         {0.55f, 0.36f, 0.18f, 1},
         {0.92f, 0.7f, 0.3f, 1},
         {1.0f, 0.85f, 0.4f, 1}},
        {{0.78f, 0.8f, 0.86f, 1},
         {0.2f, 0.4f, 0.95f, 1},
         {0.2f, 0.2f, 0.26f, 1},
         {0.85f, 0.9f, 1.0f, 1},
         {0.6f, 0.8f, 1.0f, 1}},
    };
    const glm::vec3 helmetSize = glm::vec3(1.06f, 0.7f, 1.06f) * headSize;
    for (int i = 0; i < kSkinCount; ++i) {
        const Looks& l = looks[i];
        SceneObject& helmet = figurePiece(*f.head, i == 0 ? "Helmet" : "HelmetSilver", {0.0f, headSize * 0.82f, 0.0f},
                                          helmetSize, l.helmet, PieceShape::Ball);
        figurePiece(helmet, "Crest", {0.0f, helmetSize.y * 0.55f, -helmetSize.z * 0.05f},
                    glm::vec3(0.14f, 0.5f, 0.9f) * headSize, l.crest, PieceShape::Block);
        if (big) GoldCrown(helmet, helmetSize.y * 0.45f, headSize);
        // The spear points forward from the hand; its depth grows with the upgrade.
        SceneObject& spear = engine::World::Current().CreateObject(i == 0 ? "Spear" : "SpearSilver", &f.Holder());
        SceneObject& shaft = figurePiece(spear, "Shaft", {0.0f, 0.0f, kSpearLength * 0.35f},
                                         {0.07f, kSpearLength, 0.07f}, l.shaft, PieceShape::Stick);
        shaft.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        SceneObject& tip = figurePiece(spear, "Tip", {0.0f, 0.0f, kSpearLength * 0.35f + kSpearLength * 0.55f},
                                       {0.16f, 0.32f, 0.16f}, l.tip, PieceShape::Spike, 0.2f);
        tip.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        addHeroSkin(f, SkinParts(f, k, i, {engine::Ref<SceneObject>(helmet), engine::Ref<SceneObject>(spear)}), nullptr)
            .Spear = spear;
    }
    bodyLook(figure, *f.renderer, biped::kTorso, heroHitFlashMaterial());
    // Made after the body's look, so that the thrust glows on its own and never flashes with a hit.
    for (int i = 0; i < kSkinCount; ++i)
        f.variables->CharacterSkins[i].UltiParticle =
            Thrust(figure, i == 0 ? "Thrust" : "ThrustSilver", looks[i].thrust);
    f.variables->UltiParticle = f.variables->CharacterSkins.front().UltiParticle;
    figure.AddComponent<SpearGuyController>().playerVariables = *f.variables;
    return figure;
}

// --- tank

SceneObject& TankTemplate(SceneObject& parent, bool big, const PlayeerSettings& settings) {
    const KindLook& k = TankLook();
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.15f}, {"ApplyAttackEvent", FigureEvents::kStrike}};
    events.skill = {}; // the golden ultimate plays no clip
    HeroFigure f = BuildFigure(parent, k, big, settings, events, kTankAgentRadius);
    SceneObject& figure = *f.root;
    f.variables->AttackPositions.emplace_back(attackPoint(figure, {0.0f, 0.7f, 1.1f}));
    const float headSize = k.body.headSize;
    // A tower shield on the left arm and a mace in the right hand.
    figurePiece(*f.rig.Part("HandL"), "Shield", {-0.1f, 0.1f, 0.22f}, {0.16f, 1.0f, 0.8f}, {0.2f, 0.36f, 0.8f, 1},
                PieceShape::Block);
    figurePiece(*f.rig.Part("HandL"), "Boss", {-0.2f, 0.1f, 0.22f}, glm::vec3(0.24f), kGold, PieceShape::Ball,
                kGoldGlow);
    SceneObject& mace = figurePiece(f.Holder(), "Handle", {0.0f, -0.2f, 0.0f}, {0.1f, 0.6f, 0.1f},
                                    {0.45f, 0.3f, 0.18f, 1}, PieceShape::Stick);
    figurePiece(mace, "Head", {0.0f, -0.32f, 0.0f}, glm::vec3(0.36f), {0.3f, 0.3f, 0.34f, 1}, PieceShape::Ball);
    const glm::vec4 helmets[kSkinCount] = {{0.66f, 0.7f, 0.78f, 1}, {0.8f, 0.16f, 0.14f, 1}};
    const glm::vec4 horns[kSkinCount] = {{0.96f, 0.94f, 0.86f, 1}, kGold};
    const glm::vec3 helmetSize = glm::vec3(1.12f, 0.78f, 1.12f) * headSize;
    for (int i = 0; i < kSkinCount; ++i) {
        SceneObject& helmet = figurePiece(*f.head, i == 0 ? "Helmet" : "HelmetRed", {0.0f, headSize * 0.8f, 0.0f},
                                          helmetSize, helmets[i], PieceShape::Ball);
        for (float side : {-1.0f, 1.0f}) {
            SceneObject& horn = figurePiece(helmet, "Horn", {side * helmetSize.x * 0.52f, helmetSize.y * 0.25f, 0.0f},
                                            glm::vec3(0.18f, 0.5f, 0.18f) * headSize, horns[i], PieceShape::Spike);
            horn.SetLocalEulerAngles({0.0f, 0.0f, -side * 35.0f});
        }
        if (big) GoldCrown(helmet, helmetSize.y * 0.45f, headSize);
        CharacterEffect& aura =
            characterEffect(figure, i == 0 ? "GoldAura" : "GoldAuraRed", 1.0f, true, {0.0f, 0.8f, 0.0f},
                            {.color = kFireYellow,
                             .rate = 30.0f,
                             .speed = 1.0f,
                             .size = 0.26f,
                             .lifetime = 0.7f,
                             .gravity = -0.2f,
                             .radius = 0.9f});
        addHeroSkin(f, SkinParts(f, k, i, {engine::Ref<SceneObject>(helmet)}), &aura);
    }
    finishHeroFigure(f);
    auto& tank = figure.AddComponent<TankController>();
    tank.playerVariables = *f.variables;
    tank._goldMaterial = std::make_shared<const CharacterMaterial>(
        CharacterMaterial{.name = "TankGold", .color = {1.0f, 0.72f, 0.18f, 1.0f}, .emission = 0.2f});
    return figure;
}

// --- shots

SceneObject& BombTemplate(SceneObject& templates) {
    SceneObject& object = engine::World::Current().CreateObject("Bomb", &templates);
    auto& bomb = object.AddComponent<BombController>();
    bomb.bombSettings.MoveTime = kBombFlight;
    bomb.bombSettings.EndTime = kBombLinger;
    bomb.bombSettings.Range = kBombRange;
    bomb.bombSettings.JumpPower = 2.0f;
    // The model shows and hides with the flight; inside it, each skin's bomb in the colours of the
    // bomber's TNT: a red stick with a yellow band, or a black ball with a red one.
    SceneObject& model = engine::World::Current().CreateObject("Model", &object);
    auto& looks = object.AddComponent<ShotSkinLooks>();
    for (int i = 0; i < kSkinCount; ++i) {
        const BomberSkin& skin = kBomberSkins[i];
        SceneObject& look = i == 0 ? figurePiece(model, "Stick", {}, {0.26f, 0.5f, 0.26f}, skin.tnt, PieceShape::Stick)
                                   : figurePiece(model, "Ball", {}, glm::vec3(0.42f), skin.tnt, PieceShape::Ball);
        const glm::vec3 band = i == 0 ? glm::vec3(0.28f, 0.1f, 0.28f) : glm::vec3(0.44f, 0.08f, 0.44f);
        figurePiece(look, "Band", {}, band, skin.band, PieceShape::Ball, 0.3f);
        figurePiece(look, "Spark", {0.0f, i == 0 ? 0.3f : 0.26f, 0.0f}, glm::vec3(0.12f), kFireYellow, PieceShape::Ball,
                    1.0f);
        looks.skins.push_back({look});
    }
    looks.SetSkin(0);
    bomb.model = model;
    // The bomb scales its blast object to the range, which moves only where the sparks start.
    SceneObject& blast = engine::World::Current().CreateObject("Blast", &object);
    engine::ParticleSystem& fire = Explosion(blast, "Explosion", kBombRange, 0.5f, false);
    fire.Owner().SetActive(true);
    fire.main.playOnAwake = false;
    bomb.particleTransform = blast;
    bomb.particle = fire;
    return object;
}

SceneObject& SmokeTemplate(SceneObject& templates) {
    SceneObject& object = engine::World::Current().CreateObject("HavocProjectile", &templates);
    auto& smoke = object.AddComponent<HavocProjectileContoller>();
    // The canister shows and hides with the fuse; inside it, each skin's canister in the colour of
    // the havoc's crest.
    SceneObject& canister = engine::World::Current().CreateObject("Canister", &object);
    auto& looks = object.AddComponent<ShotSkinLooks>();
    for (int i = 0; i < kSkinCount; ++i) {
        SceneObject& look =
            figurePiece(canister, "Look", {}, {0.26f, 0.4f, 0.26f}, kHavocCrests[i], PieceShape::Stick, 0.2f);
        figurePiece(look, "Cap", {0.0f, 0.22f, 0.0f}, glm::vec3(0.2f, 0.1f, 0.2f), {0.2f, 0.2f, 0.22f, 1},
                    PieceShape::Block);
        looks.skins.push_back({look});
    }
    looks.SetSkin(0);
    smoke.SmokeBomb = canister;
    // Scaled to the blast radius when it goes off: a cloud filling the radius and a ring at its edge.
    SceneObject& cloud = engine::World::Current().CreateObject("Smoke", &object);
    CharacterEffect& puff = characterEffect(cloud, "Cloud", 0.6f, false, {},
                                            {.color = {0.55f, 0.85f, 0.4f, 0.75f},
                                             .burst = 45,
                                             .speed = 0.4f,
                                             .size = 1.1f,
                                             .lifetime = kSmokeFade,
                                             .gravity = -0.05f,
                                             .radius = 1.0f});
    puff.Owner().SetActive(true);
    GroundRing(cloud, "Reach", 1.0f, kToxicGreen);
    smoke.SmokeParent = cloud;
    return object;
}

SceneObject& DustTemplate(SceneObject& templates) {
    SceneObject& object = engine::World::Current().CreateObject("DustParticle", &templates);
    CharacterEffect& dust = characterEffect(object, "Dust", 0.6f, false, {},
                                            {.color = kDustBrown,
                                             .burst = 60,
                                             .speed = TankController::kSlamRadius / 0.45f,
                                             .size = 0.55f,
                                             .lifetime = 0.5f,
                                             .radius = 0.2f});
    dust.Owner().SetActive(true);
    ParticlesOf(dust).shape.shape = engine::EmitShape::Circle;
    // The slam turns this object flat; the crack ring is turned back to lie on the ground.
    SceneObject& flat = engine::World::Current().CreateObject("Flat", &object);
    flat.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    GroundRing(flat, "Crack", TankController::kSlamRadius, {0.55f, 0.42f, 0.28f, 1.0f});
    return object;
}

using Build = SceneObject& (*)(SceneObject&, bool, const PlayeerSettings&);

struct KindBuild {
    ObjectType kind;
    Build build;
};

constexpr KindBuild kBuilds[] = {
    {ObjectType::Bomber, BomberTemplate},
    {ObjectType::Havoc, HavocTemplate},
    {ObjectType::SpearGuy, SpearGuyTemplate},
    {ObjectType::Tank, TankTemplate},
};

} // namespace

std::vector<ObjectType> areaHeroKinds() {
    std::vector<ObjectType> kinds;
    for (const KindBuild& k : kBuilds)
        kinds.push_back(k.kind);
    return kinds;
}

std::vector<ObjectPool::Pool> areaHeroPoolEntries(SceneObject& templates, const CharacterTuning& tuning) {
    std::vector<ObjectPool::Pool> entries;
    for (const KindBuild& k : kBuilds)
        addHeroPoolEntries(entries, k.kind, tuning, templates, k.build);
    return entries;
}

std::vector<ObjectPool::Pool> areaShotPoolEntries(SceneObject& templates) {
    return {
        {ObjectType::Bomb, BombTemplate(templates), kBombsReady, kBombLimit},
        {ObjectType::HavocProjectile, SmokeTemplate(templates), kSmokeReady, kSmokeLimit},
        {ObjectType::DustParticle, DustTemplate(templates), kDustReady, kDustLimit},
    };
}

} // namespace rw
