// Mr Mucus, the skeleton archer, the mucus glob and the slime puddle.
#include "content/characters/RangedEnemyTemplates.h"

#include "battlefield/projectiles/MucusController.h"
#include "battlefield/projectiles/SlimeFloorController.h"
#include "characters/enemies/MrMucusController.h"
#include "characters/enemies/SkeletonGoldArcherController.h"
#include "content/characters/EnemyParts.h"
#include "content/characters/FigureLook.h"
#include "content/kit/rigs/BipedRig.h"
#include "engine/scene/World.h"

namespace rw {

namespace {
// Shared by Mr Mucus's accent, drip and throat sac and by the flying glob, so a change here
// recolours the spitter and his shot together.
constexpr glm::vec4 kMucus{0.55f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 kHat{0.14f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec4 kHatBand{0.55f, 0.15f, 0.2f, 1.0f};
constexpr glm::vec4 kGoldBone{0.82f, 0.68f, 0.32f, 1.0f};
constexpr glm::vec4 kBowWood{0.4f, 0.24f, 0.14f, 1.0f};
constexpr glm::vec4 kSocketGlow{0.95f, 0.3f, 0.1f, 1.0f};
constexpr glm::vec3 kHandShot{0.0f, 1.1f, 0.7f}; // where a shot waits before it flies, metres
constexpr float kArcherGlowScale = 0.85f;        // the archer is slighter than the skeleton king

// The glob's flight: seconds, lingering, units per second; it pierces one hero.
constexpr float kGlobSeconds = 1.6f;
constexpr float kGlobSpeed = 11.0f;
constexpr int32_t kGlobPierce = 1;
// The puddle: radius in units, damage per bite, seconds it lasts.
constexpr int32_t kPuddleRadius = 2;
constexpr int32_t kPuddleDamage = 4;
constexpr float kPuddleSeconds = 5.0f;
constexpr int32_t kGlobsReady = 30, kGlobLimit = 300;
constexpr int32_t kPuddlesReady = 8, kPuddleLimit = 60;

// The socket hangs from the figure's root and not from a hand, so arm clips do not move the
// waiting shot. Each call creates another child, so a template calls it once.
engine::SceneObject& ShotSocket(engine::SceneObject& figure) {
    engine::SceneObject& socket = engine::World::Current().CreateObject("ShotSocket", &figure);
    socket.SetLocalPosition(kHandShot);
    return socket;
}

// A top hat with a band, a drip under the nose and a bulging throat sac.
void AddMucusDetails(const Rig& rig, const BipedProportions& body) {
    // Both parts are looked up before any piece is made: a rig that lacks either one gets no
    // details at all instead of half a set.
    engine::SceneObject* head = rig.Part("Head");
    engine::SceneObject* torso = rig.Part("Torso");
    if (!head || !torso) return;
    const float h = body.headSize;
    // Crown and band are children of the brim, so moving the brim moves the whole hat. In head
    // sizes, the crown's middle is 0.3 above the brim's and its half height 0.275, so it starts at
    // 0.025, inside the brim's half thickness of 0.03, and no gap shows.
    engine::SceneObject& brim = figurePiece(*head, "HatBrim", {0.0f, h * 0.95f, 0.0f},
                                            glm::vec3(h * 0.95f, h * 0.06f, h * 0.95f), kHat, PieceShape::Block);
    figurePiece(brim, "HatCrown", {0.0f, h * 0.3f, 0.0f}, glm::vec3(h * 0.6f, h * 0.55f, h * 0.6f), kHat,
                PieceShape::Block);
    // Slightly wider than the crown, 0.62 against 0.6 head sizes; at the same width or less the
    // band would not stand out from the crown's sides.
    figurePiece(brim, "HatBand", {0.0f, h * 0.08f, 0.0f}, glm::vec3(h * 0.62f, h * 0.1f, h * 0.62f), kHatBand,
                PieceShape::Block);
    figurePiece(*head, "Drip", {0.0f, h * 0.25f, h * 0.5f}, glm::vec3(h * 0.14f, h * 0.28f, h * 0.14f), kMucus,
                PieceShape::Ball, 0.3f);
    // With a torso depth of 0.4 the sac's middle lies 0.16 forward and its half depth is 0.1, so
    // it reaches 0.26, past the 0.2 of half the torso's depth.
    figurePiece(*torso, "ThroatSac", {0.0f, body.torsoHeight * 0.8f, body.torsoDepth * 0.4f},
                glm::vec3(body.torsoWidth * 0.55f, body.torsoHeight * 0.4f, body.torsoDepth * 0.5f), kMucus * 1.1f);
}

// Glowing sockets, a hood, a bow in the left hand and a quiver on the back.
void AddArcherDetails(const Rig& rig, const BipedProportions& body) {
    engine::SceneObject* head = rig.Part("Head");
    engine::SceneObject* bowHand = rig.Part("HandL");
    engine::SceneObject* torso = rig.Part("Torso");
    if (!head || !bowHand || !torso) return;
    const float h = body.headSize;
    glowingSockets(*head, h, kSocketGlow);
    // Set back by 0.12 head sizes, the hood reaches only 0.475 - 0.12 = 0.355 forward of the
    // head's middle, which keeps it off the glowing sockets.
    figurePiece(*head, "Hood", {0.0f, h * 0.7f, -h * 0.12f}, glm::vec3(h * 1.08f, h * 0.9f, h * 0.95f),
                {0.22f, 0.16f, 0.28f, 1.0f});
    // The side sign flips both the offset and the tilt, so the outer ends of the two limbs lean
    // the same way and form a bow; with one tilt for both they would be parallel sticks.
    for (float side : {-1.0f, 1.0f})
        figurePiece(*bowHand, "Limb", {0.0f, side * 0.3f, 0.08f}, glm::vec3(0.06f, 0.5f, 0.06f), kBowWood,
                    PieceShape::Stick)
            .SetLocalEulerAngles({side * 20.0f, 0.0f, 0.0f});
    figurePiece(*bowHand, "String", {0.0f, 0.0f, -0.02f}, glm::vec3(0.02f, 0.95f, 0.02f), {0.9f, 0.88f, 0.8f, 1.0f},
                PieceShape::Stick);
    // Negative z is the back: 0.6 of the torso's depth puts the quiver's middle beyond the half
    // depth, so it is not buried in the body.
    figurePiece(*torso, "Quiver", {0.15f, body.torsoHeight * 0.6f, -body.torsoDepth * 0.6f},
                glm::vec3(0.16f, 0.5f, 0.16f), {0.4f, 0.22f, 0.12f, 1.0f}, PieceShape::Stick)
        .SetLocalEulerAngles({-15.0f, 0.0f, 20.0f});
}
} // namespace

engine::SceneObject& mrMucusTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "MrMucus");
    // The same proportions go to the rig, the details and the clips, so a size changed here keeps
    // all three in step.
    const BipedProportions body{.headSize = 0.85f,
                                .torsoHeight = 0.5f,
                                .torsoWidth = 0.55f,
                                .torsoDepth = 0.4f,
                                .armLength = 0.42f,
                                .armThickness = 0.15f,
                                .handSize = 0.18f,
                                .legLength = 0.4f,
                                .legThickness = 0.16f,
                                .weaponSocket = false};
    const FigureLook look{.name = "MrMucus",
                          .body = {0.32f, 0.42f, 0.14f, 1.0f},
                          .head = {0.46f, 0.6f, 0.18f, 1.0f},
                          .limbs = {0.28f, 0.36f, 0.12f, 1.0f},
                          .eyes = {0.95f, 0.3f, 0.15f, 1.0f},
                          .accent = kMucus,
                          .forms = {{"Head", PieceShape::Ball}}};
    Rig rig = bipedRig(figure, body, figureDresser(look));
    // Needs the finished rig, because it finds the head and torso by name.
    AddMucusDetails(rig, body);
    auto& spitter = enemyBehaviour<MrMucusController>(figure, bipedClips(body, enemyRangedEvents()),
                                                      {.kind = ObjectType::MrMucus,
                                                       .agentRadius = 0.42f,
                                                       .strikePoint = {0.0f, 0.8f, 1.0f},
                                                       .footprintHalf = {0.32f, 0.3f},
                                                       .shadowPart = biped::kTorso},
                                                      settings);
    // This names a pool kind, not a template; the matching entry comes from
    // enemyLeftoverPoolEntries.
    spitter.projectileType = ObjectType::MucusProjectile;
    spitter.projectileParent = ShotSocket(figure);
    return figure;
}

engine::SceneObject& skeletonArcherTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "SkeletonArcher");
    const BipedProportions body{.headSize = 0.68f,
                                .torsoHeight = 0.55f,
                                .torsoWidth = 0.46f,
                                .torsoDepth = 0.28f,
                                .armLength = 0.5f,
                                .armThickness = 0.11f,
                                .handSize = 0.15f,
                                .legLength = 0.5f,
                                .legThickness = 0.13f,
                                .weaponSocket = false};
    // One bone colour in three strengths sets head, torso and limbs apart.
    const FigureLook look{.name = "SkeletonArcher",
                          .body = kGoldBone * 0.9f,
                          .head = kGoldBone,
                          .limbs = kGoldBone * 0.85f,
                          .eyes = kSocketGlow,
                          .accent = kBowWood};
    Rig rig = bipedRig(figure, body, figureDresser(look));
    AddArcherDetails(rig, body);
    // The agent radius and footprint that Mr Mucus sets are left out here, so the defaults apply.
    auto& archer = enemyBehaviour<SkeletonGoldArcherController>(
        figure, bipedClips(body, enemyRangedEvents()),
        {.kind = ObjectType::SkeletonArcher, .strikePoint = {0.0f, 0.8f, 1.0f}, .shadowPart = biped::kTorso}, settings);
    // The same kind the hero Archer shoots, with its entry in shotPoolEntries, so a change to that
    // arrow's template reaches this enemy too.
    archer.projectileType = ObjectType::Arrow;
    archer.projectileParent = ShotSocket(figure);
    archer.LevelUpParticle = levelUpGlow(figure, 1.0f, kArcherGlowScale);
    return figure;
}

engine::SceneObject& mucusGlobTemplate(engine::SceneObject& parent) {
    engine::SceneObject& object = engine::World::Current().CreateObject("MucusProjectile", &parent);
    // Switched off before the component and pieces are added, so nothing is attached to an active
    // object.
    object.SetActive(false);
    auto& glob = object.AddComponent<MucusController>();
    // The cast assigns only the inherited flight part, in the order seconds, lingering, speed,
    // attack type. The first three are plain floats, so a swapped pair would still compile.
    static_cast<ProjectileSettings&>(glob.mucusSettings) = {kGlobSeconds, 0.0f, kGlobSpeed, AttackType::Default};
    glob.mucusSettings.PiercingCount = kGlobPierce;
    engine::SceneObject& body = figurePiece(object, "Glob", {}, glm::vec3(0.38f), kMucus, PieceShape::Ball, 0.55f);
    // The trail spans 0.1 to 0.5 behind the centre and the glob's radius is 0.19, so the two
    // overlap and look like one drop.
    figurePiece(body, "Trail", {0.0f, 0.0f, -0.3f}, glm::vec3(0.22f, 0.22f, 0.4f), kMucus * 0.8f, PieceShape::Ball,
                0.4f);
    // A marker too small to notice, placed 0.2 ahead, just past the glob's front at 0.19.
    glob.attackPosition = figurePiece(object, "Tip", {0.0f, 0.0f, 0.2f}, glm::vec3(0.01f), kMucus);
    return object;
}

// 1.6 seconds at 11 units per second gives 17.6 units. It uses the constants the template flies
// by, so the reach follows any change to them.
float mucusGlobReach() {
    return kGlobSeconds * kGlobSpeed;
}

engine::SceneObject& slimePuddleTemplate(engine::SceneObject& parent) {
    engine::SceneObject& object = engine::World::Current().CreateObject("SlimeFloor", &parent);
    object.SetActive(false);
    auto& floor = object.AddComponent<SlimeFloorController>();
    floor.slimeFloorSettings = {kPuddleRadius, kPuddleDamage, kPuddleSeconds};
    // Pool and bubbles sit under this separate child so that scaling it resizes them together and
    // leaves the root alone. The pool is 2 across, radius 1, so a scale of 2 makes it 4 across.
    engine::SceneObject& scaled = engine::World::Current().CreateObject("Puddle", &object);
    figurePiece(scaled, "Pool", {0.0f, 0.03f, 0.0f}, glm::vec3(2.0f, 0.03f, 2.0f), {0.3f, 0.62f, 0.25f, 0.9f},
                PieceShape::Ball, 0.25f);
    // Both bubbles stay well inside the unit radius, the farther one ending near 0.64, and top out
    // at 0.1, above the pool's surface at 0.045.
    for (glm::vec3 at : {glm::vec3(0.45f, 0.05f, 0.2f), glm::vec3(-0.35f, 0.05f, -0.4f)})
        figurePiece(scaled, "Bubble", at, glm::vec3(0.22f, 0.1f, 0.22f), {0.45f, 0.8f, 0.35f, 1.0f}, PieceShape::Ball,
                    0.35f);
    floor.FloorParent = scaled;
    return object;
}

// Every call builds a fresh pair of inactive templates under the given parent.
std::vector<ObjectPool::Pool> enemyLeftoverPoolEntries(engine::SceneObject& templates) {
    return {
        {ObjectType::MucusProjectile, mucusGlobTemplate(templates), kGlobsReady, kGlobLimit},
        {ObjectType::SlimeFloor, slimePuddleTemplate(templates), kPuddlesReady, kPuddleLimit},
    };
}

} // namespace rw
