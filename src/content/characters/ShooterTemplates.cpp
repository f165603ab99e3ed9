// Figures, headgear per skin, weapons, clips with their events, bars and effects of the shooting
// and support heroes, and the shots' models.
#include "content/characters/ShooterTemplates.h"

#include "battlefield/projectiles/ArrowController.h"
#include "battlefield/projectiles/BulletController.h"
#include "battlefield/projectiles/CrossbowArrowController.h"
#include "battlefield/projectiles/ElectricController.h"
#include "battlefield/projectiles/HealerBulletController.h"
#include "battlefield/projectiles/ShotSkinLooks.h"
#include "characters/base/CharacterRenderer.h"
#include "characters/heroes/ArcherController.h"
#include "characters/heroes/CrossbowController.h"
#include "characters/heroes/HealBufferController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/heroes/PowerBufferController.h"
#include "characters/heroes/SoldierController.h"
#include "characters/heroes/SpeedBufferController.h"
#include "characters/heroes/ZeusController.h"
#include "content/characters/CharacterParts.h"
#include "content/characters/FigureLook.h"
#include "content/characters/HeroFigure.h"
#include "content/kit/rigs/BipedRig.h"
#include "engine/data/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

#include <functional>
#include <string>

namespace rw {

namespace {

constexpr int32_t kShotsReady = 20;
constexpr int32_t kShotLimit = 200;
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr float kGoldGlow = 0.25f;
constexpr int kSkinCount = 2;

// The effects' looks: bursts for one-off moments, streams for states that last.
const EffectStyle kHeal{
    .color = {0.4f, 1.0f, 0.45f, 1.0f}, .burst = 16, .speed = 1.5f, .size = 0.2f, .lifetime = 0.7f, .gravity = -0.3f};
const EffectStyle kUlti{
    .color = {0.6f, 0.85f, 1.0f, 1.0f}, .rate = 30.0f, .speed = 1.6f, .size = 0.22f, .lifetime = 0.5f, .radius = 0.7f};
const EffectStyle kFlash{
    .color = {1.0f, 0.9f, 0.5f, 1.0f}, .burst = 8, .speed = 3.0f, .size = 0.15f, .lifetime = 0.15f, .radius = 0.1f};
const EffectStyle kRing{
    .color = {0.5f, 1.0f, 0.7f, 1.0f}, .burst = 40, .speed = 5.0f, .size = 0.25f, .lifetime = 0.6f, .radius = 0.3f};
const EffectStyle kShock{
    .color = {1.0f, 0.8f, 0.3f, 1.0f}, .burst = 40, .speed = 7.0f, .size = 0.3f, .lifetime = 0.5f, .radius = 0.3f};

// What sets one hero kind apart at a glance: colours, build, headgear and what it carries.
struct HeroKindLook {
    ObjectType kind;
    ObjectType big;
    FigureLook look;
    BipedProportions body;
    glm::vec4 hat[kSkinCount]; // the default and the second skin
    PieceShape hatShape;
    glm::vec3 hatSize; // in head sizes
    glm::vec4 carried; // the weapon or instrument
    glm::vec3 carriedSize;
    PieceShape carriedShape;
    ObjectType shot;
    Costume second; // what the second skin wears besides its headgear
};

FigureLook Look(const char* name, glm::vec4 body, glm::vec4 head, glm::vec4 limbs, glm::vec4 accent) {
    return {.name = name, .body = body, .head = head, .limbs = limbs, .accent = accent};
}

const HeroKindLook& ArcherLook() {
    static const HeroKindLook k{
        ObjectType::Archer,
        ObjectType::ArcherBig,
        Look("Archer", {0.2f, 0.62f, 0.25f, 1}, kHeroSkinTone, {0.45f, 0.3f, 0.16f, 1}, {0.6f, 0.4f, 0.2f, 1}),
        {.headSize = 0.78f, .torsoWidth = 0.55f},
        {{0.15f, 0.5f, 0.2f, 1}, {0.55f, 0.15f, 0.6f, 1}},
        PieceShape::Spike,
        {0.9f, 0.7f, 0.9f},
        {0.55f, 0.35f, 0.15f, 1},
        {0.08f, 0.9f, 0.08f},
        PieceShape::Stick,
        ObjectType::Arrow,
        // Violet hood: a violet tunic and a dark violet cape.
        {{0.45f, 0.18f, 0.55f, 1}, {0.28f, 0.1f, 0.36f, 1}, CostumePiece::Cape}};
    return k;
}

const HeroKindLook& CrossbowManLook() {
    static const HeroKindLook k{
        ObjectType::CrossbowMan,
        ObjectType::CrossbowManBig,
        Look("CrossbowMan", {0.55f, 0.3f, 0.15f, 1}, kHeroSkinTone, {0.35f, 0.22f, 0.12f, 1}, {0.4f, 0.4f, 0.45f, 1}),
        {.headSize = 0.8f, .torsoWidth = 0.7f, .heft = 1.1f},
        {{0.7f, 0.15f, 0.12f, 1}, {0.2f, 0.2f, 0.25f, 1}},
        PieceShape::Block,
        {1.0f, 0.35f, 1.0f},
        {0.35f, 0.35f, 0.4f, 1},
        {0.7f, 0.12f, 0.5f},
        PieceShape::Block,
        ObjectType::CrossbowArrow,
        // Night watch: a slate tunic and a red scarf under the black cap.
        {{0.22f, 0.24f, 0.32f, 1}, {0.85f, 0.15f, 0.15f, 1}, CostumePiece::Scarf}};
    return k;
}

const HeroKindLook& SoldierLook() {
    static const HeroKindLook k{
        ObjectType::Soldier,
        ObjectType::SoldierBig,
        Look("Soldier", {0.35f, 0.45f, 0.25f, 1}, kHeroSkinTone, {0.25f, 0.32f, 0.18f, 1}, {0.2f, 0.2f, 0.22f, 1}),
        {.headSize = 0.76f, .torsoWidth = 0.72f, .torsoDepth = 0.5f},
        {{0.3f, 0.4f, 0.2f, 1}, {0.85f, 0.85f, 0.9f, 1}},
        PieceShape::Ball,
        {1.1f, 0.55f, 1.1f},
        {0.15f, 0.15f, 0.18f, 1},
        {0.14f, 0.16f, 0.8f},
        PieceShape::Block,
        ObjectType::Bullet,
        // Snow camouflage: white fatigues under the white helmet, a grey field pack.
        {{0.88f, 0.9f, 0.93f, 1}, {0.5f, 0.55f, 0.6f, 1}, CostumePiece::Pack}};
    return k;
}

const HeroKindLook& ZeusLook() {
    static const HeroKindLook k{
        ObjectType::Zeus,
        ObjectType::ZeusBig,
        Look("Zeus", {0.95f, 0.95f, 1.0f, 1}, kHeroSkinTone, {0.85f, 0.85f, 0.95f, 1}, {1.0f, 0.9f, 0.3f, 1}),
        {.headSize = 0.85f, .torsoHeight = 0.65f},
        {{0.95f, 0.95f, 1.0f, 1}, {0.4f, 0.6f, 1.0f, 1}},
        PieceShape::Ball,
        {1.05f, 0.75f, 1.05f},
        {1.0f, 0.9f, 0.2f, 1},
        {0.1f, 0.8f, 0.1f},
        PieceShape::Spike,
        ObjectType::Electric,
        // Storm lord: a deep blue robe under the blue crown with a golden cape.
        {{0.22f, 0.32f, 0.82f, 1}, {1.0f, 0.8f, 0.22f, 1}, CostumePiece::Cape}};
    return k;
}

const HeroKindLook& HealerLook() {
    static const HeroKindLook k{
        ObjectType::Healer,
        ObjectType::HealerBig,
        Look("Healer", {1.0f, 0.95f, 0.98f, 1}, kHeroSkinTone, {0.95f, 0.7f, 0.8f, 1}, {0.3f, 0.85f, 0.6f, 1}),
        {.headSize = 0.82f, .torsoWidth = 0.6f},
        {{1.0f, 0.55f, 0.7f, 1}, {0.45f, 0.85f, 0.65f, 1}},
        PieceShape::Block,
        {0.7f, 0.9f, 0.7f},
        {0.3f, 0.9f, 0.6f, 1},
        {0.08f, 1.0f, 0.08f},
        PieceShape::Stick,
        ObjectType::HealerBullet,
        // Herbalist: a leaf-green smock under the green cap, a satchel strap across it.
        {{0.5f, 0.8f, 0.45f, 1}, {0.55f, 0.36f, 0.2f, 1}, CostumePiece::Sash}};
    return k;
}

const HeroKindLook& DrummerLook() {
    static const HeroKindLook k{
        ObjectType::Drummer,
        ObjectType::DrummerBig,
        Look("Drummer", {0.85f, 0.2f, 0.2f, 1}, kHeroSkinTone, {0.95f, 0.85f, 0.3f, 1}, {0.95f, 0.85f, 0.6f, 1}),
        {.headSize = 0.8f, .torsoWidth = 0.75f, .torsoDepth = 0.6f, .heft = 1.1f},
        {{0.15f, 0.2f, 0.6f, 1}, {0.9f, 0.9f, 0.9f, 1}},
        PieceShape::Block,
        {0.8f, 1.0f, 0.8f},
        {0.95f, 0.85f, 0.6f, 1},
        {0.55f, 0.35f, 0.55f},
        PieceShape::Block,
        ObjectType::HealerBullet,
        // Parade: a white jacket under the white shako, gold shoulder boards.
        {{0.95f, 0.95f, 0.98f, 1}, {1.0f, 0.8f, 0.2f, 1}, CostumePiece::Pauldrons}};
    return k;
}

const HeroKindLook& GrawlyCoatLook() {
    static const HeroKindLook k{
        ObjectType::GrawlyCoat,
        ObjectType::GrawlyCoatBig,
        Look("GrawlyCoat", {0.5f, 0.35f, 0.22f, 1}, {0.62f, 0.45f, 0.3f, 1}, {0.42f, 0.3f, 0.2f, 1},
             {0.9f, 0.9f, 0.85f, 1}),
        {.headSize = 0.9f, .torsoWidth = 0.85f, .torsoDepth = 0.7f, .legThickness = 0.3f, .heft = 1.2f},
        {{0.45f, 0.3f, 0.2f, 1}, {0.9f, 0.9f, 0.95f, 1}},
        PieceShape::Ball,
        {0.35f, 0.35f, 0.35f},
        {0.9f, 0.9f, 0.85f, 1},
        {0.3f, 0.3f, 0.3f},
        PieceShape::Spike,
        ObjectType::HealerBullet,
        // Polar coat: white fur and a blue scarf.
        {{0.93f, 0.94f, 0.98f, 1}, {0.2f, 0.5f, 0.92f, 1}, CostumePiece::Scarf}};
    return k;
}

const std::vector<HeroKindLook>& Kinds() {
    static const std::vector<HeroKindLook> kinds = {ArcherLook(), CrossbowManLook(), SoldierLook(),   ZeusLook(),
                                                    HealerLook(), DrummerLook(),     GrawlyCoatLook()};
    return kinds;
}

FigureEvents EventsFor(ObjectType kind) {
    FigureEvents events;
    events.attack = {{"PlayAttackStartSound", 0.15f}, {"CreateProjectile", 0.3f}, {"ThrowProjectileEvent", 0.55f}};
    if (kind == ObjectType::Healer) events.attack = {{"PlayAttackStartSound", 0.15f}, {"CreateProjectile", 0.55f}};
    if (kind == ObjectType::Drummer || kind == ObjectType::GrawlyCoat)
        events.attack = {{"PlayAttackStartSound", 0.15f}, {"ApplyAttackEvent", FigureEvents::kStrike}};
    // The Archer's ultimate is a volley of fast throws, ended by its clip.
    if (kind == ObjectType::Archer)
        events.skill = {{"ThrowProjectileEvent", 0.2f},
                        {"ThrowProjectileEvent", 0.45f},
                        {"ThrowProjectileEvent", 0.7f},
                        {"SkillDoneEvent", 1.0f}};
    if (kind == ObjectType::Healer) events.skill = {{"SkillEffect", 0.5f}, {"SkillDoneEvent", 1.0f}};
    // Buffers end their buff by their own timer; the clip only lets the hold go.
    if (kind == ObjectType::Drummer || kind == ObjectType::GrawlyCoat)
        events.skill = {{"SkillEffect", 0.4f}, {"ResetAnimationEvent", 1.0f}};
    // The crossbow, Soldier and Zeus ultimates run on their own timers or at once.
    if (kind == ObjectType::CrossbowMan || kind == ObjectType::Soldier || kind == ObjectType::Zeus) events.skill = {};
    return events;
}

// The crown of a pointed hood, in head sizes, and how far below the point's middle it sits, in the point's heights.
constexpr glm::vec3 kCrownSize{1.08f, 0.55f, 1.08f};
constexpr float kCrownDrop = 0.25f;

// A headgear per skin, the second with its costume: the Big form's headgear is trimmed with gold.
void AddSkins(HeroFigure& f, const HeroKindLook& k, bool big) {
    const char* names[kSkinCount] = {"HatDefault", "HatSecond"};
    const float headSize = k.body.headSize;
    for (int i = 0; i < kSkinCount; ++i) {
        engine::SceneObject& hat =
            figurePiece(*f.head, names[i], {0.0f, headSize * 1.0f, 0.0f}, k.hatSize * headSize, k.hat[i], k.hatShape);
        if (k.hatShape == PieceShape::Spike)
            // A pointed hood needs a crown under its point: the bare cone's rim cut across the face.
            figurePiece(hat, "Crown", {0.0f, -k.hatSize.y * headSize * kCrownDrop, 0.0f}, kCrownSize * headSize,
                        k.hat[i], PieceShape::Ball);
        if (big)
            // A rounded band hugs round and square headgear alike, where a flat plate stuck out
            // past a round hat's rim as a square tray.
            figurePiece(hat, "GoldBand", {0.0f, -k.hatSize.y * headSize * 0.35f, 0.0f},
                        glm::vec3(k.hatSize.x * 1.06f, 0.12f, k.hatSize.z * 1.06f) * headSize, kGold, PieceShape::Ball,
                        kGoldGlow);
        std::vector<engine::Ref<engine::SceneObject>> parts{hat};
        if (i > 0)
            for (auto& part : heroCostume(f, k.body, k.second))
                parts.push_back(part);
        addHeroSkin(f, std::move(parts),
                    &characterEffect(*f.root, std::string("Ulti") + names[i], 1.0f, true, {0.0f, 0.6f, 0.0f}, kUlti));
    }
}

void AddDrones(SoldierController& soldier, engine::SceneObject& figure, bool big) {
    const int drones = big ? SoldierController::kMaxDrones : 2;
    for (int i = 0; i < drones; ++i) {
        float side = (i % 2 == 0) ? -1.0f : 1.0f;
        glm::vec3 at{side * (0.9f + 0.3f * static_cast<float>(i / 2)), 2.0f + 0.25f * static_cast<float>(i / 2), 0.0f};
        engine::SceneObject& drone = figurePiece(figure, "Drone", at, {0.35f, 0.15f, 0.35f}, {0.3f, 0.3f, 0.35f, 1});
        figurePiece(drone, "Rotor", {0.0f, 0.12f, 0.0f}, {0.6f, 0.03f, 0.08f}, {0.8f, 0.8f, 0.85f, 1},
                    PieceShape::Block);
        drone.SetActive(false);
        DroneSettings settings;
        settings.Drone = drone;
        settings.AttackParticle = characterEffect(drone, "DroneFlash", 0.15f, false, {}, kFlash);
        settings.AttackPosition = drone;
        soldier.Drones.push_back(settings);
    }
}

engine::SceneObject& ArrowTemplate(engine::SceneObject& templates);

// Zeus's nova is an instant: a flat ring of sparks that runs out over its reach and is gone. The
// ring lives in the nova's frame, which the hero scales to the reach at every nova, so the one
// burst fits any reach; nothing of it stays drawn between novas.
engine::SceneObject& NovaRing(engine::SceneObject& figure) {
    engine::SceneObject& nova = engine::World::Current().CreateObject("Nova", &figure);
    nova.SetLocalPosition({0.0f, 0.1f, 0.0f});
    nova.SetLocalScale(0.0f);
    return nova;
}

// The skins' ultimate effect of Zeus: a one-off burst in the nova's frame instead of a stream.
void NovaBursts(PlayerVariables& variables, engine::SceneObject& nova) {
    constexpr float kSeconds = 0.45f;    // the ring's run out to the reach
    constexpr float kReachShare = 0.95f; // of the reach the sparks travel, in the nova's frame
    constexpr float kSparkSize = 0.08f;  // in the nova's frame: about a third of a unit at a usual reach
    for (CharacterSkins& skin : variables.CharacterSkins) {
        if (!skin.UltiParticle) continue;
        engine::SceneObject& burst = skin.UltiParticle->Owner();
        burst.SetParent(&nova, false);
        burst.SetLocalPosition(glm::vec3(0.0f));
        burst.SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // the emitting circle lies flat
        skin.UltiParticle->loop = false;
        skin.UltiParticle->duration = kSeconds;
        auto* sparks = burst.GetComponent<engine::ParticleSystem>();
        if (!sparks) continue;
        sparks->main.looping = false;
        sparks->main.duration = kSeconds;
        sparks->main.simulationSpace = engine::SimulationSpace::Local;
        sparks->main.startLifetime = {kSeconds, kSeconds};
        sparks->main.startSpeed = {kReachShare / kSeconds * 0.85f, kReachShare / kSeconds};
        sparks->main.startSize = {kSparkSize * 0.7f, kSparkSize};
        sparks->emission.rateOverTime = 0.0f;
        sparks->emission.bursts = {{0.0f, 72}};
        sparks->shape.shape = engine::EmitShape::Circle;
        sparks->shape.radius = 0.05f;
    }
    variables.UltiParticle = variables.CharacterSkins.empty() ? nullptr : variables.CharacterSkins.front().UltiParticle;
}

PlayerController& AddBehaviour(engine::SceneObject& figure, const HeroKindLook& k, bool big,
                               engine::SceneObject& hand) {
    auto ranged = [&](RangedPlayerController& hero) -> PlayerController& {
        hero.projectileType = k.shot;
        hero.projectileParent = hand;
        return hero;
    };
    switch (k.kind) {
    case ObjectType::Archer: {
        auto& hero = figure.AddComponent<ArcherController>();
        // The tutorials' arrows are clones of one carried along, not pool members.
        engine::SceneObject& tutorialArrow = ArrowTemplate(figure);
        tutorialArrow.SetActive(false);
        hero.spawnProjectile = tutorialArrow.GetComponent<ArrowController>();
        return ranged(hero);
    }
    case ObjectType::CrossbowMan: {
        auto& hero = figure.AddComponent<CrossbowController>();
        hero.muzzleFx = characterEffect(hand, "MuzzleFlash", 0.15f, false, {}, kFlash);
        return ranged(hero);
    }
    case ObjectType::Soldier: {
        auto& hero = figure.AddComponent<SoldierController>();
        AddDrones(hero, figure, big);
        return ranged(hero);
    }
    case ObjectType::Zeus: {
        auto& hero = figure.AddComponent<ZeusController>();
        hero.NovaParent = NovaRing(figure);
        return ranged(hero);
    }
    case ObjectType::Healer: {
        auto& hero = figure.AddComponent<HealBufferController>();
        hero.projectileParent = hand;
        hero.standartParticle = characterEffect(figure, "HealRing", 0.8f, false, {0.0f, 0.3f, 0.0f}, kRing);
        hero.buffedParticle = characterEffect(figure, "HealRingBright", 0.8f, false, {0.0f, 0.3f, 0.0f}, kHeal);
        return hero;
    }
    case ObjectType::Drummer: {
        auto& hero = figure.AddComponent<PowerBufferController>();
        hero.drummerExplosion = characterEffect(figure, "DrumShock", 0.6f, false, {0.0f, 0.3f, 0.0f}, kShock).Owner();
        return hero;
    }
    default: {
        auto& hero = figure.AddComponent<SpeedBufferController>();
        hero.grawlyGhostMat = bodyMaterial("Ghost");
        return hero;
    }
    }
}

engine::SceneObject& HeroTemplate(engine::SceneObject& parent, const HeroKindLook& k, bool big,
                                  const PlayeerSettings& settings) {
    HeroFigure f = heroFigure(
        parent, {.look = k.look, .body = k.body, .events = EventsFor(k.kind), .kind = big ? k.big : k.kind, .big = big},
        settings);
    heroStrikePoint(f);
    figurePiece(f.Holder(), "Carried", glm::vec3(0.0f), k.carriedSize, k.carried, k.carriedShape);
    engine::SceneObject& hand = heroHand(f);
    AddSkins(f, k, big);
    finishHeroFigure(f);
    PlayerController& hero = AddBehaviour(*f.root, k, big, hand);
    hero.playerVariables = *f.variables;
    if (auto* zeus = dynamic_cast<ZeusController*>(&hero); zeus && zeus->NovaParent)
        NovaBursts(*f.variables, *zeus->NovaParent);
    return *f.root;
}

// --- shots

ProjectileSettings Flight(float seconds, float speed, float linger, AttackType type = AttackType::Default) {
    return {seconds, linger, speed, type};
}

template <class Settings> void SetFlight(Settings& settings, const ProjectileSettings& flight) {
    static_cast<ProjectileSettings&>(settings) = flight;
}

engine::SceneObject& ShotObject(engine::SceneObject& templates, const char* name) {
    engine::SceneObject& shot = engine::World::Current().CreateObject(name, &templates);
    return shot;
}

engine::SceneObject& ArrowTemplate(engine::SceneObject& templates) {
    engine::SceneObject& object = ShotObject(templates, "Arrow");
    auto& arrow = object.AddComponent<ArrowController>();
    SetFlight(arrow.arrowSettings, Flight(1.2f, 16.0f, 1.5f));
    arrow.arrowSettings.PiercingCount = 1;
    // The violet hood shoots violet arrows, and its ultimate's arrows glow violet instead of gold.
    const glm::vec4 shafts[kSkinCount] = {{0.6f, 0.4f, 0.2f, 1}, {0.55f, 0.2f, 0.6f, 1}};
    const glm::vec4 glows[kSkinCount] = {kGold, {0.8f, 0.45f, 1.0f, 1}};
    for (int i = 0; i < kSkinCount; ++i) {
        engine::SceneObject& plain =
            figurePiece(object, "Shaft", {}, {0.06f, 0.06f, 0.7f}, shafts[i], PieceShape::Stick);
        figurePiece(plain, "Tip", {0.0f, 0.0f, 0.38f}, {0.1f, 0.1f, 0.16f}, {0.8f, 0.8f, 0.85f, 1}, PieceShape::Spike);
        engine::SceneObject& glowing =
            figurePiece(object, "UltiShaft", {}, {0.1f, 0.1f, 0.9f}, glows[i], PieceShape::Stick, kGoldGlow * 2.0f);
        arrow.arrowSkins.emplace_back(plain);
        arrow.projectileSkins.emplace_back(glowing);
        plain.SetActive(false);
        glowing.SetActive(false);
    }
    arrow.SetSkin(0);
    arrow.attackPosition = figurePiece(object, "TipPoint", {0.0f, 0.0f, 0.4f}, glm::vec3(0.01f), kGold);
    return object;
}

engine::SceneObject& BoltTemplate(engine::SceneObject& templates) {
    engine::SceneObject& object = ShotObject(templates, "CrossbowArrow");
    auto& bolt = object.AddComponent<CrossbowArrowController>();
    SetFlight(bolt.arrowSettings, Flight(0.9f, 18.0f, 1.0f));
    bolt.arrowSettings.PiercingCount = 2;
    // The night watch's bolts are red like its scarf, its ultimate's a deep crimson.
    const glm::vec4 looks[kSkinCount] = {{0.35f, 0.35f, 0.4f, 1}, {0.8f, 0.25f, 0.2f, 1}};
    const glm::vec4 strongLooks[kSkinCount] = {{1.0f, 0.5f, 0.2f, 1}, {0.95f, 0.12f, 0.22f, 1}};
    for (int i = 0; i < kSkinCount; ++i) {
        engine::SceneObject& plain = figurePiece(object, "Bolt", {}, {0.08f, 0.08f, 0.5f}, looks[i], PieceShape::Block);
        engine::SceneObject& strong =
            figurePiece(object, "UltiBolt", {}, {0.12f, 0.12f, 0.6f}, strongLooks[i], PieceShape::Spike, 0.4f);
        bolt.ultiProjectileSkins.emplace_back(plain);
        bolt.projectileSkins.emplace_back(strong);
        plain.SetActive(false);
        strong.SetActive(false);
    }
    bolt.SetSkin(0);
    return object;
}

engine::SceneObject& BulletTemplate(engine::SceneObject& templates) {
    engine::SceneObject& object = ShotObject(templates, "Bullet");
    auto& bullet = object.AddComponent<BulletController>();
    SetFlight(bullet.bulletSettings, Flight(0.8f, 22.0f, 0.0f));
    // A brass tracer, or an icy one for the snow camouflage.
    const glm::vec4 tracers[kSkinCount] = {{1.0f, 0.85f, 0.3f, 1}, {0.7f, 0.88f, 1.0f, 1}};
    for (int i = 0; i < kSkinCount; ++i)
        bullet.projectileSkins.emplace_back(
            figurePiece(object, "Slug", {}, {0.09f, 0.09f, 0.22f}, tracers[i], PieceShape::Ball, 0.5f));
    bullet.SetSkin(0);
    return object;
}

engine::SceneObject& LightningTemplate(engine::SceneObject& templates) {
    engine::SceneObject& object = ShotObject(templates, "Electric");
    auto& bolt = object.AddComponent<ElectricController>();
    SetFlight(bolt.electricSettings, Flight(0.5f, 0.0f, 0.25f, AttackType::Electric));
    bolt.electricSettings.LightningCount = 3;
    bolt.electricSettings.BreakingRange = 0.6f;
    bolt.electricSettings.BreakingRadius = 0.25f;
    bolt.electricSettings.AttackRange = 4.0f;
    // Pale blue lightning, or golden like the storm lord's cape.
    const glm::vec4 colours[kSkinCount] = {{0.7f, 0.85f, 1.0f, 1}, {1.0f, 0.78f, 0.2f, 1}};
    for (int i = 0; i < kSkinCount; ++i) {
        engine::SceneObject& look = engine::World::Current().CreateObject("Line", &object);
        auto& line = look.AddComponent<engine::LineRenderer>();
        line.SetWidth(0.12f);
        line.SetColor(colours[i]);
        line.blend = engine::BlendMode::Additive;
        bolt.projectileSkins.emplace_back(line);
    }
    bolt.SetSkin(0);
    return object;
}

engine::SceneObject& HomingTemplate(engine::SceneObject& templates) {
    engine::SceneObject& object = ShotObject(templates, "HealerBullet");
    auto& bolt = object.AddComponent<HealerBulletController>();
    SetFlight(bolt.bulletSettings, Flight(0.08f, 0.0f, 0.0f));
    // A mint orb, or a leaf-green one for the herbalist.
    const glm::vec4 orbs[kSkinCount] = {{0.5f, 1.0f, 0.7f, 1}, {0.7f, 0.95f, 0.3f, 1}};
    auto& looks = object.AddComponent<ShotSkinLooks>();
    for (int i = 0; i < kSkinCount; ++i)
        looks.skins.push_back({figurePiece(object, "Orb", {}, glm::vec3(0.25f), orbs[i], PieceShape::Ball, 0.7f)});
    looks.SetSkin(0);
    return object;
}

} // namespace

std::vector<ObjectType> shooterHeroKinds() {
    std::vector<ObjectType> kinds;
    for (const HeroKindLook& k : Kinds())
        kinds.push_back(k.kind);
    return kinds;
}

std::vector<ObjectPool::Pool> shooterHeroPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning) {
    std::vector<ObjectPool::Pool> entries;
    for (const HeroKindLook& k : Kinds())
        addHeroPoolEntries(
            entries, k.kind, tuning, templates,
            [&k](engine::SceneObject& parent, bool big, const PlayeerSettings& settings) -> engine::SceneObject& {
                return HeroTemplate(parent, k, big, settings);
            });
    return entries;
}

std::vector<ObjectPool::Pool> shotPoolEntries(engine::SceneObject& templates) {
    return {
        {ObjectType::Arrow, ArrowTemplate(templates), kShotsReady, kShotLimit},
        {ObjectType::CrossbowArrow, BoltTemplate(templates), kShotsReady, kShotLimit},
        {ObjectType::Bullet, BulletTemplate(templates), kShotsReady, kShotLimit},
        {ObjectType::Electric, LightningTemplate(templates), kShotsReady, kShotLimit},
        {ObjectType::HealerBullet, HomingTemplate(templates), kShotsReady, kShotLimit},
    };
}

} // namespace rw
