// The boss templates: figures from the kit's boss, floater and blob rigs, an "Ulti" state that
// picks one clip per ulti by the "Ulti" float, and the warnings each ability shows.
#include "content/characters/BossTemplates.h"

#include "characters/enemies/AbdominationController.h"
#include "characters/enemies/BossControllers.h"
#include "characters/enemies/SkeletonBossController.h"
#include "content/characters/EnemyParts.h"
#include "content/characters/FigureLook.h"
#include "content/characters/RangedEnemyTemplates.h"
#include "content/kit/rigs/BlobRig.h"
#include "content/kit/rigs/BossRig.h"
#include "content/kit/rigs/FloaterRig.h"
#include "content/kit/rigs/QuadrupedRig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/TuningLoader.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <stdexcept>
#include <string>

namespace rw {

namespace {
// Local name for the colour the enemies share for danger; the glow style below takes it too, so a
// change to kEnemyWarning reaches the bosses' glows.
constexpr glm::vec4 kWarning = kEnemyWarning;
constexpr float kBossBarHeight = 4.2f; // metres over the boss
constexpr float kBossEffects = 1.6f;   // a boss's puffs and embers against an ordinary enemy's
// The abomination's whole figure is scaled by this, so a size meant in world units must be divided
// by it before it goes on a child of the figure, as the splash discs are.
constexpr float kAbominationScale = 2.2f;
// By those numbers a throw at 0 s lands at 2 s, while the next ones come at 1.3 s and 2.6 s, so
// two lobs overlap at most and a third mark is left to spare.
constexpr int kLobMarks = 3; // throws whose lobs may be in the air at once: each lands 2 s after it, clips last 1.3 s
constexpr float kVolleyLaneWidth = 1.2f;        // world units: a glob hits the heroes whose footprint it passes through
constexpr float kSummonMarkRadius = 0.8f;       // world units round a minion's landing spot
constexpr float kBuffMarkMargin = 0.8f;         // world units the self-buff's ring stands out from the body
// The two footprints are named because each is used twice, for the body's footprint and for the
// radius of the self-buff ring, and the two uses must agree.
constexpr glm::vec2 kKingFootprint{0.9f, 0.7f}; // half sizes, metres: the skeleton king's
constexpr glm::vec2 kDemonFootprint{1.0f, 1.0f};

const EffectStyle kWarningGlow{
    .color = kWarning, .rate = 30.0f, .speed = 0.2f, .size = 0.5f, .lifetime = 0.6f, .radius = 1.0f};
// One burst of 30 with gravity, where the glow above and the beam below are fed at a steady rate
// instead.
const EffectStyle kImpact{
    .color = {0.55f, 0.45f, 0.35f, 1.0f}, .burst = 30, .speed = 5.0f, .size = 0.4f, .lifetime = 0.5f, .gravity = 0.5f};
const EffectStyle kLaserBeam{
    .color = {1.0f, 0.25f, 0.2f, 1.0f}, .rate = 80.0f, .speed = 8.0f, .size = 0.3f, .lifetime = 0.4f, .radius = 0.3f};
// A clip of `seconds` that winds the body up and firing `events` at the given seconds.
std::shared_ptr<engine::AnimationClip> UltiClip(const char* name, const char* part, float seconds,
                                                const std::vector<std::pair<const char*, float>>& events) {
    // The pose keys sit at fractions of the length, so one wind-up fits every ulti. For the 2 s
    // fan the part tilts to -20 at 0.6 s, to 15 at 1.2 s and is level again at 2 s.
    auto clip = std::make_shared<engine::AnimationClip>(name, seconds, false);
    clip->Key(part, engine::Channel::Rotation, 0.0f, {0.0f, 0.0f, 0.0f});
    clip->Key(part, engine::Channel::Rotation, seconds * 0.3f, {-20.0f, 0.0f, 0.0f});
    clip->Key(part, engine::Channel::Rotation, seconds * 0.6f, {15.0f, 0.0f, 0.0f});
    // Ends in the pose it began with, so leaving the clip at its end does not leave the part
    // tilted.
    clip->Key(part, engine::Channel::Rotation, seconds, {0.0f, 0.0f, 0.0f});
    // Events carry absolute seconds, not fractions: changing a clip's length moves the pose keys
    // but leaves the events where they were. The names are plain strings, so a misspelt one still
    // compiles.
    for (const auto& [event, at] : events)
        clip->Event(event, at);
    return clip;
}

// One ulti of a boss. Its place in the list given to BossAnimator, not its name, is the number
// that selects it.
struct UltiClipSpec {
    const char* name;
    float seconds;
    std::vector<std::pair<const char*, float>> events;
};

// Adds the "Ulti" state to the figure's ordinary clips and puts the finished controller on the
// figure. `part` is the rig part that the wind-up rotates, so it has to be a name that the
// figure's rig uses.
engine::Animator& BossAnimator(engine::SceneObject& figure, const FigureClips& clips, const char* part,
                               const std::vector<UltiClipSpec>& ultis) {
    auto controller = figureController(clips);
    std::vector<engine::BlendPoint> points;
    // Entry i sits at blend value i: in the spider's list 0 is Brood, 1 is Pounce and 2 is Stomp.
    // Reordering or inserting an entry therefore changes which ability a number plays, and whoever
    // sets the "Ulti" float must follow.
    for (size_t i = 0; i < ultis.size(); ++i)
        points.push_back({static_cast<float>(i), UltiClip(ultis[i].name, part, ultis[i].seconds, ultis[i].events)});
    controller->AddBlendState("Ulti", "Ulti", points);
    // Until something sets the float, the state plays the first entry of the list.
    controller->SetFloatDefault("Ulti", 0.0f);
    return figure.AddComponent<engine::Animator>(controller);
}

// The melee events shared by the five bosses; each template passes them to its own rig's clip
// builder.
FigureEvents BossMelee() {
    FigureEvents events;
    events.attack = {
        {"PlayAttackStartSound", 0.1f}, {"ApplyAttackEvent", FigureEvents::kStrike}, {"CanChangeAnimation", 0.98f}};
    // No skill events: the abilities of these bosses are fired from the "Ulti" clips instead.
    events.skill = {};
    return events;
}

// The eye bosses' clips. The fan's lanes show from the start and turn with the boss toward the
// squad; the volley waits 0.6 s after the turn has ended, time enough to step out of a lane. The
// spiral's reach shows from the start and the spiral waits long enough to leave the push's disc
// from under the boss at the squad's speed.
UltiClipSpec FanClip() {
    // The turn starts at 0.1 s and the throw comes at 1.4 s, so with the 0.6 s wait the turn has
    // to be over by 0.8 s. A longer turn needs a later throw. The release at 1.95 s falls just
    // inside the 2 s clip, so that it fires before the clip runs out.
    return {"Fan",
            2.0f,
            {{"WarnFanEvent", 0.0f},
             {"RotateToPlayer", 0.1f},
             {"ThrowProjectileEvent", 1.4f},
             {"CanChangeAnimation", 1.95f}}};
}
// The warning stands for 1.5 s before the movement starts. That gap is the heroes' time to leave
// the disc, so a larger push reach calls for a later second event.
UltiClipSpec SpiralClip() {
    return {
        "Spiral", 2.1f, {{"WarnSpiralEvent", 0.0f}, {"SpiralMovementRoutine", 1.5f}, {"CanChangeAnimation", 2.05f}}};
}
// Unlike the fan and the spiral, the laser has no warning event of its own: one event at 0.2 s
// starts the whole ability, which has until 2.3 s before the boss is released.
UltiClipSpec LaserClip() {
    return {"Laser", 2.4f, {{"LaserUlti", 0.2f}, {"CanChangeAnimation", 2.3f}}};
}

// Gives a rigged and animated figure its body, controller and health bar, in that order, since the
// controller is built on the variables that the body returns. The caller gets the controller back
// to fill in the fields of its own abilities.
template <class Controller>
Controller& BossBehaviour(engine::SceneObject& figure, ObjectType kind, engine::Animator& animator, float agentRadius,
                          glm::vec3 strikePoint, glm::vec2 footprintHalf, const char* shadowPart) {
    // Read once and handed to both the body and the controller, so the two work from the same
    // numbers. A kind missing from the table throws here, before the body is made.
    const EnemyBossSettings settings = bossSettings(kind);
    EnemyVariables& variables = enemyBody(figure, animator,
                                          {.kind = kind,
                                           .agentRadius = agentRadius,
                                           .avoidancePriority = kBossAvoidancePriority,
                                           .strikePoint = strikePoint,
                                           .footprintHalf = footprintHalf,
                                           .shadowPart = shadowPart,
                                           .effectScale = kBossEffects},
                                          settings);
    auto& controller = enemyController<Controller>(figure, variables);
    controller.enemyBossSettings = settings;
    controller.HealthSlider = enemyHealthBar(figure, kBossBarHeight);
    return controller;
}
// The warm-red lane a charge shows before it runs, as wide as the sweep that hits along it.
engine::SceneObject& ChargeLane(engine::SceneObject& figure) {
    // The visible lane is a child of this holder, so the holder can be switched, moved or
    // stretched without touching the lane's own placement. The sweep reaches to both sides of the
    // path, hence twice the reach for the width. The length is not set here, unlike that of the
    // volley lanes.
    engine::SceneObject& lane = engine::World::Current().CreateObject("LaunchIndicator", &figure);
    warningLane(lane, "Line", 2.0f * BossControllers::kChargeSweepReach, glm::vec3(0.0f));
    lane.SetActive(false);
    return lane;
}

// One warm-red lane from `parent`'s origin, turned `yaw` degrees off its forward, `reach` long: the
// path of one glob.
void VolleyLane(engine::SceneObject& parent, float yaw, float reach) {
    // The turn sits on a pivot at the start of the lane, so the lane swings round the mouth and
    // not round its own middle.
    engine::SceneObject& pivot = engine::World::Current().CreateObject("Spoke", &parent);
    pivot.SetLocalEulerAngles({0.0f, yaw, 0.0f});
    // The lane is stretched about its centre, so it is pushed forward by half its length: a reach
    // of 10 puts the centre at 5 and covers 0 to 10. The offset and the scale below must use the
    // same reach.
    engine::SceneObject& lane = warningLane(pivot, "Lane", kVolleyLaneWidth, {0.0f, 0.0f, reach * 0.5f});
    lane.SetLocalScale({1.0f, 1.0f, reach});
}

// The fan volley's lanes from under the mouth, one per glob, as the boss faces when it fires.
void FanWarning(engine::SceneObject& figure, BossControllers& boss, glm::vec3 mouthAt) {
    // A child of the figure, so the lanes turn with the boss while it aims.
    engine::SceneObject& fan = engine::World::Current().CreateObject("FanWarning", &figure);
    // Takes the mouth's place over the ground but drops its height, so the lanes lie at the
    // figure's feet and not in the air.
    fan.SetLocalPosition({mouthAt.x, 0.0f, mouthAt.z});
    // The lanes are made once, from the count at this moment, so EyeProjectileCount must be set
    // before this call. The angles come from the controller's own FanAngle, which keeps the lanes
    // from drifting away from its fan.
    for (int i = 0; i < boss.EyeProjectileCount; ++i)
        VolleyLane(fan, BossControllers::FanAngle(i, boss.EyeProjectileCount), mucusGlobReach());
    fan.SetActive(false);
    boss.fanWarning = fan;
}

// The spiral's reach: the disc round the boss that its push throws the heroes out of, and the lane
// of each of its globs from under the mouth.
void SpiralWarning(engine::SceneObject& figure, BossControllers& boss, glm::vec3 mouthAt) {
    // Holds both the disc and the spokes, so one switch shows or hides the whole warning.
    engine::SceneObject& spiral = engine::World::Current().CreateObject("SpiralWarning", &figure);
    warningDisc(spiral, "Push", BossControllers::kSpiralPushReach, glm::vec3(0.0f));
    // The disc is centred on the boss but the globs start at the mouth, so the spokes need a
    // parent of their own, moved forward to it.
    engine::SceneObject& spokes = engine::World::Current().CreateObject("Spokes", &spiral);
    spokes.SetLocalPosition({mouthAt.x, 0.0f, mouthAt.z});
    // EyeSpiralCount must be set before this call, for the same reason as the fan's count.
    for (int i = 0; i < boss.EyeSpiralCount; ++i)
        VolleyLane(spokes, BossControllers::SpiralAngle(i, boss.EyeSpiralCount), mucusGlobReach());
    spiral.SetActive(false);
    boss.spiralWarning = spiral;
}

// The summons' landing spots, each a modest ring round its spawn point.
void SummonWarning(engine::SceneObject& figure, BossControllers& boss) {
    // Rings and spawn points are both children of the figure, so a point's local position can be
    // used for its ring unchanged, and the two stay together as the boss moves.
    engine::SceneObject& marks = engine::World::Current().CreateObject("SummonWarning", &figure);
    // Fill spawnPositions before calling this: points added later get no ring, and an empty list
    // leaves a warning that shows nothing.
    for (const auto& point : boss.spawnPositions)
        noticeRing(marks, "Landing", kSummonMarkRadius, point->LocalPosition());
    marks.SetActive(false);
    boss.summonWarning = marks;
}

// A modest ring round the boss's feet while it winds up its self-buff.
void BuffWarning(engine::SceneObject& figure, BossControllers& boss, glm::vec2 footprintHalf) {
    // Measured from the longer half side, so the ring clears the body all round: the king's 0.9 by
    // 0.7 gives 0.9 + 0.8 = 1.7, and the demon's 1.0 gives 1.8.
    float radius = std::max(footprintHalf.x, footprintHalf.y) + kBuffMarkMargin;
    engine::SceneObject& ring = noticeRing(figure, "BuffWarning", radius, glm::vec3(0.0f));
    ring.SetActive(false);
    boss.buffWarning = ring;
}

// The mouth a floating boss fires from, with its laser beam, and the warm-red lane the laser
// shows on the ground before it burns.
void LaserMouth(engine::SceneObject& figure, BossControllers& boss, glm::vec3 mouthAt) {
    // One socket serves as the origin for both kinds of projectile and carries the beam, so moving
    // it moves them together.
    engine::SceneObject& socket = engine::World::Current().CreateObject("Mouth", &figure);
    socket.SetLocalPosition(mouthAt);
    boss.projectileParent = socket;
    boss.EyeprojectileParent = socket;
    boss.UltiParticle = characterEffect(socket, "Laser", 1.4f, false, {}, kLaserBeam);
    // Lies on the figure and not on the socket, which keeps it on the ground; it starts at the
    // boss's origin and, by the same half-length offset as a volley lane, ends at the laser's
    // length.
    engine::SceneObject& lane = warningLane(figure, "LaserLane", BossControllers::kLaserThickness,
                                            {0.0f, 0.0f, BossControllers::kLaserLength * 0.5f});
    lane.SetLocalScale({1.0f, 1.0f, BossControllers::kLaserLength});
    lane.SetActive(false);
    boss.laserWarning = lane;
}
} // namespace

// The key is the enumerator's own name, so an entry in the table must be spelt exactly as in
// ObjectType, odd spellings included.
EnemyBossSettings bossSettings(ObjectType kind) {
    auto table = engine::TuningLoader().Load<std::map<std::string, EnemyBossSettings>>("Bosses.json");
    auto found = table.find(std::string(engine::EnumName(kind)));
    // Stops the building of the template with the boss's name in the message, where a lookup with
    // [] would quietly hand back default settings.
    if (found == table.end())
        throw std::runtime_error(fmt::format("Bosses.json: no entry for the boss {}", engine::EnumName(kind)));
    return found->second;
}

// Builds in a fixed order, as the other bosses do: figure, rig, animator, controller, then the
// warnings and sockets that the controller points to. Its ultis are 0 Summon, 1 Slam, 2 Rock and 3
// Charge.
engine::SceneObject& skeletonBossTemplate(engine::SceneObject& parent) {
    engine::SceneObject& figure = enemyFigure(parent, "SkeletonBoss");
    // The same proportions go to the rig and to the clips, so the animation fits the limbs it
    // moves.
    const BossProportions body{};
    const FigureLook look{.name = "SkeletonBoss",
                          .body = {0.72f, 0.7f, 0.62f, 1.0f},
                          .head = {0.78f, 0.76f, 0.68f, 1.0f},
                          .limbs = {0.64f, 0.62f, 0.55f, 1.0f},
                          .eyes = {1.0f, 0.3f, 0.1f, 1.0f},
                          .accent = {0.6f, 0.45f, 0.1f, 1.0f}};
    Rig rig = bossRig(figure, body, figureDresser(look));
    // Extra pieces hang on a rig part, and are left out if the rig has no part of that name.
    if (engine::SceneObject* head = rig.Part("Head"))
        for (float x : {-0.3f, 0.0f, 0.3f}) // a rusty crown
            figurePiece(*head, "Crown", {x, 1.05f, 0.0f}, glm::vec3(0.22f, 0.4f, 0.22f), look.accent,
                        PieceShape::Spike);
    // Summon does two things: both warnings appear at once, then the minions come at 0.6 s and the
    // self-buff at 0.7 s. Slam leaves 1.1 s between its marker and the blow. Rock makes, aims and
    // throws in that order, with 2.2 s from the start of the aim to the throw.
    engine::Animator& animator =
        BossAnimator(figure, bossClips(body, BossMelee()), biped::kTorso,
                     {{"Summon",
                       1.6f,
                       {{"WarnSummonEvent", 0.0f},
                        {"WarnBuffEvent", 0.0f},
                        {"SpawnUnitsEvent", 0.6f},
                        {"BuffHimSelfEvent", 0.7f},
                        {"CanChangeAnimation", 1.55f}}},
                      {"Slam", 1.8f, {{"SpawnIndicator", 0.2f}, {"GroundSlam", 1.3f}, {"CanChangeAnimation", 1.75f}}},
                      // The throw waits a second after the marker has settled, time enough to step off it.
                      {"Rock",
                       3.0f,
                       {{"CreateRock", 0.1f},
                        {"StartAimTargetEvent", 0.2f},
                        {"ThrowObjectEvent", 2.4f},
                        {"CanChangeAnimation", 2.95f}}},
                      {"Charge", 1.0f, {{"LaunchTargetEvent", 0.1f}}}}); // the charge itself releases the boss
    auto& boss = BossBehaviour<SkeletonBossController>(figure, ObjectType::SkeletonBoss, animator, 0.9f,
                                                       {0.0f, 1.0f, 1.6f}, kKingFootprint, biped::kTorso);
    boss.spawnEnemyType = ObjectType::Skeleton;
    // Two points ahead at the sides and one behind. As children of the figure they turn with the
    // king, so "ahead" follows his facing.
    for (glm::vec3 at : {glm::vec3(-3.0f, 0.0f, 2.0f), glm::vec3(3.0f, 0.0f, 2.0f), glm::vec3(0.0f, 0.0f, -3.0f)}) {
        engine::SceneObject& point = engine::World::Current().CreateObject("SummonPoint", &figure);
        point.SetLocalPosition(at);
        boss.spawnPositions.emplace_back(point);
    }
    // Has to come after the loop above, which fills the points it marks.
    SummonWarning(figure, boss);
    BuffWarning(figure, boss, kKingFootprint);
    boss.buffSpeed = 4.0f;
    boss.buffDamage = 24;
    // The charge covers 14 units in 0.9 s, about 15.6 units a second; changing the distance or the
    // time alone changes the speed, and with it the chance to dodge.
    boss.launchRotationDuration = 2.0f;
    boss.launchMoveDistance = 14.0f;
    boss.launchMoveDuration = 0.9f;
    boss.launchIndicator = ChargeLane(figure);
    engine::SceneObject& socket = engine::World::Current().CreateObject("RockSocket", &figure);
    socket.SetLocalPosition({0.0f, 2.5f, 0.6f});
    boss.projectileParent = socket;
    boss.handParent = rig.Part("HandR");
    engine::SceneObject& rock =
        figurePiece(socket, "Rock", {}, glm::vec3(0.012f), {0.45f, 0.4f, 0.36f, 1.0f}, PieceShape::Block);
    // Hidden before it is handed over, so the model of the rock does not show above the boss.
    rock.SetActive(false);
    boss.projectileTemplate = rock;
    // Drawn at kRockReach, a constant of the controller and not a number of its own, so marker and
    // rule change together.
    engine::SceneObject& marker = warningDisc(figure, "AimMarker", BossControllers::kRockReach, glm::vec3(0.0f));
    marker.SetActive(false);
    // The glow belongs to the marker, so it comes and goes with it.
    characterEffect(marker, "Glow", 1.6f, true, {}, kWarningGlow);
    boss.indicatorTemplate = marker;
    boss.projectileImpact = characterEffect(figure, "RockImpact", 0.5f, false, {}, kImpact);
    return figure;
}

engine::SceneObject& eyeBossTemplate(engine::SceneObject& parent) {
    engine::SceneObject& figure = enemyFigure(parent, "Eye");
    // The numbers further down depend on these: the hover height of 2.0 is also the height of the
    // strike point and the mouth, and half the body size, 1.1, is the footprint. Change them
    // together.
    const FloaterProportions body{.bodySize = 2.2f, .hoverHeight = 2.0f, .eyes = 1, .eyeSize = 1.1f};
    const FigureLook look{.name = "Eye",
                          .body = {0.3f, 0.12f, 0.38f, 1.0f},
                          .head = {0.3f, 0.12f, 0.38f, 1.0f},
                          .limbs = {0.22f, 0.08f, 0.3f, 1.0f},
                          .eyes = {1.0f, 0.85f, 0.25f, 1.0f},
                          .accent = {0.6f, 0.2f, 0.5f, 1.0f},
                          .forms = {{"Body", PieceShape::Ball}}};
    Rig rig = floaterRig(figure, body, figureDresser(look));
    if (engine::SceneObject* torso = rig.Part("Body"))
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) { // a ring of tendrils
            engine::SceneObject& tendril = figurePiece(*torso, "Tendril", {0.0f, -1.0f, 0.0f},
                                                       glm::vec3(0.25f, 1.2f, 0.25f), look.limbs, PieceShape::Spike);
            // Tipped 150 degrees, 30 short of upside down, so the spikes hang and splay outwards;
            // the quarter turns of yaw spread them evenly.
            tendril.SetLocalEulerAngles({150.0f, yaw, 0.0f});
        }
    FigureEvents melee = BossMelee();
    // Ultis here: 0 Fan, 1 Spiral, 2 Laser.
    engine::Animator& animator =
        BossAnimator(figure, floaterClips(body, melee), floater::kBody, {FanClip(), SpiralClip(), LaserClip()});
    auto& boss = BossBehaviour<BossControllers>(figure, ObjectType::Eye, animator, 1.2f, {0.0f, 2.0f, 1.8f},
                                                {1.1f, 1.1f}, floater::kBody);
    boss.EyeProjectileControllerType = ObjectType::MucusProjectile;
    // Both counts are set before the warnings below are built, which make one lane for each glob:
    // five for the fan and eight for the spiral.
    boss.EyeProjectileCount = 5;
    boss.EyeSpiralCount = 8;
    // One constant for the socket and both warnings, so the lanes start under the point the globs
    // leave from. At 1.4 ahead it lies just outside the body's half size of 1.1.
    constexpr glm::vec3 kMouth{0.0f, 2.0f, 1.4f};
    LaserMouth(figure, boss, kMouth);
    FanWarning(figure, boss, kMouth);
    SpiralWarning(figure, boss, kMouth);
    return figure;
}

engine::SceneObject& spiderTemplate(engine::SceneObject& parent) {
    engine::SceneObject& figure = enemyFigure(parent, "Spider");
    const QuadrupedProportions body{.bodyLength = 2.4f,
                                    .bodyHeight = 1.1f,
                                    .bodyWidth = 2.0f,
                                    .legLength = 1.1f,
                                    .legThickness = 0.28f,
                                    .headSize = 1.0f,
                                    .tailLength = 0.0f,
                                    .heft = 1.6f};
    const FigureLook look{.name = "Spider",
                          .body = {0.2f, 0.16f, 0.22f, 1.0f}, // soot black
                          .head = {0.26f, 0.18f, 0.26f, 1.0f},
                          .limbs = {0.16f, 0.12f, 0.18f, 1.0f},
                          .eyes = {1.0f, 0.25f, 0.15f, 1.0f},
                          .accent = {0.75f, 0.2f, 0.15f, 1.0f},
                          .forms = {{"Body", PieceShape::Ball}, {"Head", PieceShape::Ball}}};
    Rig rig = quadrupedRig(figure, body, figureDresser(look));
    if (engine::SceneObject* torso = rig.Part("Body")) {
        // Four extra legs and a red hourglass on the back make the silhouette read as a spider.
        for (float side : {-1.0f, 1.0f})
            for (float z : {-0.2f, 0.35f}) {
                // Placed along the body by its length: -0.2 and 0.35 of 2.4 give z of -0.48 and
                // 0.84. At 1.2 to the side the leg's middle is just beyond the half width of 1.0.
                engine::SceneObject& leg = figurePiece(*torso, "ExtraLeg", {side * 1.2f, -0.1f, z * body.bodyLength},
                                                       glm::vec3(1.4f, 0.22f, 0.22f), look.limbs, PieceShape::Stick);
                // Mirrored by side, so the outer end of the leg droops on both flanks.
                leg.SetLocalEulerAngles({0.0f, 0.0f, side * -30.0f});
            }
        // At 0.55 of the height, 0.605, it stands slightly proud of the back, which is at half the
        // height, 0.55.
        figurePiece(*torso, "Hourglass", {0.0f, body.bodyHeight * 0.55f, -0.2f}, glm::vec3(0.5f, 0.1f, 0.8f),
                    look.accent, PieceShape::Block, 0.4f);
    }
    // Ultis here: 0 Brood, 1 Pounce, 2 Stomp. Pounce has no CanChangeAnimation, like the king's
    // charge, because the launch ends it. It turns to its target at 0.05 s, before the launch at
    // 0.2 s.
    engine::Animator& animator = BossAnimator(
        figure, quadrupedClips(body, BossMelee()), quadruped::kBody,
        {{"Brood",
          1.4f,
          {{"WarnSummonEvent", 0.0f},
           {"RotateWolfToPlayer", 0.1f},
           {"SpawnUnitsEvent", 0.7f},
           {"CanChangeAnimation", 1.35f}}},
         {"Pounce", 1.0f, {{"RotateWolfToPlayer", 0.05f}, {"LaunchTargetEvent", 0.2f}}},
         {"Stomp", 1.8f, {{"SpawnIndicator", 0.2f}, {"GroundSlam", 1.3f}, {"CanChangeAnimation", 1.75f}}}});
    auto& boss = BossBehaviour<BossControllers>(figure, ObjectType::Spider, animator, 1.3f, {0.0f, 0.8f, 2.0f},
                                                {1.3f, 1.4f}, quadruped::kBody);
    boss.spawnEnemyType = ObjectType::Dog;
    for (glm::vec3 at : {glm::vec3(-3.0f, 0.0f, 0.0f), glm::vec3(3.0f, 0.0f, 0.0f)}) {
        engine::SceneObject& point = engine::World::Current().CreateObject("SummonPoint", &figure);
        point.SetLocalPosition(at);
        boss.spawnPositions.emplace_back(point);
    }
    // Called once both points are in the list, so each gets its ring.
    SummonWarning(figure, boss);
    boss.launchRotationDuration = 1.6f;
    // 16 units in 0.8 s is 20 units a second, the fastest charge of the three bosses that have
    // one.
    boss.launchMoveDistance = 16.0f;
    boss.launchMoveDuration = 0.8f; // a pounce slow enough for the squad beside its lane to step off it
    boss.launchIndicator = ChargeLane(figure);
    return figure;
}

engine::SceneObject& eyeDemonTemplate(engine::SceneObject& parent) {
    engine::SceneObject& figure = enemyFigure(parent, "EyeDemon");
    // The hover height of 1.8 returns as the height of the strike point and the mouth, and half
    // the body size is kDemonFootprint's 1.0.
    const FloaterProportions body{.bodySize = 2.0f, .hoverHeight = 1.8f, .eyes = 1, .eyeSize = 0.9f};
    const FigureLook look{.name = "EyeDemon",
                          .body = {0.55f, 0.12f, 0.12f, 1.0f}, // hellfire red
                          .head = {0.55f, 0.12f, 0.12f, 1.0f},
                          .limbs = {0.35f, 0.08f, 0.1f, 1.0f},
                          .eyes = {1.0f, 0.9f, 0.3f, 1.0f},
                          .accent = {0.95f, 0.55f, 0.15f, 1.0f},
                          .forms = {{"Body", PieceShape::Ball}}};
    Rig rig = floaterRig(figure, body, figureDresser(look));
    if (engine::SceneObject* torso = rig.Part("Body"))
        for (float side : {-1.0f, 1.0f}) { // great curled horns and bat wings
            engine::SceneObject& horn = figurePiece(*torso, "Horn", {side * 0.7f, 1.1f, 0.0f},
                                                    glm::vec3(0.35f, 1.0f, 0.35f), look.accent, PieceShape::Spike);
            // The sign follows the side, so both horns lean outwards; the wings below are mirrored
            // the same way.
            horn.SetLocalEulerAngles({0.0f, 0.0f, side * -25.0f});
            engine::SceneObject& wing = figurePiece(*torso, "Wing", {side * 1.5f, 0.3f, -0.3f},
                                                    glm::vec3(1.6f, 1.0f, 0.08f), look.limbs, PieceShape::Block);
            wing.SetLocalEulerAngles({0.0f, side * 25.0f, side * 15.0f});
        }
    // Ultis here: 0 Fan, 1 Rage, 2 Charge, 3 Laser. The laser is 3 for this boss but 2 for the
    // eye, so ulti numbers cannot be carried over from one boss to another. Charge again has no
    // release event.
    engine::Animator& animator = BossAnimator(
        figure, floaterClips(body, BossMelee()), floater::kBody,
        {FanClip(),
         {"Rage", 1.0f, {{"WarnBuffEvent", 0.0f}, {"BuffHimSelfEvent", 0.5f}, {"CanChangeAnimation", 0.95f}}},
         {"Charge", 1.0f, {{"LaunchTargetEvent", 0.1f}}},
         LaserClip()});
    auto& boss = BossBehaviour<BossControllers>(figure, ObjectType::EyeDemon, animator, 1.2f, {0.0f, 1.8f, 2.2f},
                                                kDemonFootprint, floater::kBody);
    boss.EyeProjectileControllerType = ObjectType::MucusProjectile;
    // Set before FanWarning, which makes three lanes from it. This boss has no spiral, so it gets
    // neither a spiral count nor a spiral warning.
    boss.EyeProjectileCount = 3;
    BuffWarning(figure, boss, kDemonFootprint);
    boss.buffSpeed = 4.5f;
    boss.buffDamage = 32;
    boss.launchRotationDuration = 2.0f;
    boss.launchMoveDistance = 14.0f;
    boss.launchMoveDuration = 0.8f;
    boss.launchIndicator = ChargeLane(figure);
    constexpr glm::vec3 kMouth{0.0f, 1.8f, 1.3f};
    LaserMouth(figure, boss, kMouth);
    FanWarning(figure, boss, kMouth);
    return figure;
}

engine::SceneObject& abominationTemplate(engine::SceneObject& parent) {
    engine::SceneObject& figure = enemyFigure(parent, "Abdomination");
    const BlobProportions body{};
    const FigureLook look{.name = "Abdomination",
                          .body = {0.36f, 0.5f, 0.2f, 1.0f}, // bilious green
                          .head = {0.4f, 0.55f, 0.22f, 1.0f},
                          .limbs = {0.28f, 0.4f, 0.16f, 1.0f},
                          .eyes = {1.0f, 0.3f, 0.15f, 1.0f},
                          .accent = {0.5f, 0.3f, 0.45f, 1.0f},
                          .forms = {{"Body", PieceShape::Ball}}}; // a heap, not a crate
    Rig rig = blobRig(figure, body, figureDresser(look));
    if (engine::SceneObject* torso = rig.Part("Body")) {
        // A gaping maw, stubby arms and pustules give the heap its own silhouette.
        figurePiece(*torso, "Maw", {0.0f, body.height * 0.35f, body.width * 0.48f}, glm::vec3(0.55f, 0.22f, 0.1f),
                    {0.25f, 0.05f, 0.08f, 1.0f}, PieceShape::Block);
        for (float side : {-1.0f, 1.0f})
            figurePiece(*torso, "Arm", {side * body.width * 0.6f, body.height * 0.3f, 0.1f},
                        glm::vec3(0.22f, 0.4f, 0.22f), look.limbs, PieceShape::Ball);
        // These are fractions of the body's width and height, multiplied out below, so the
        // pustules stay on the heap if its proportions change.
        for (glm::vec3 at :
             {glm::vec3(-0.2f, 0.78f, -0.1f), glm::vec3(0.25f, 0.72f, 0.15f), glm::vec3(0.05f, 0.8f, -0.3f)})
            figurePiece(*torso, "Pustule", {at.x * body.width, at.y * body.height, at.z * body.width}, glm::vec3(0.16f),
                        look.accent, PieceShape::Ball, 0.3f);
    }
    // Children take on this scale as well, so the local numbers below come out 2.2 times as large
    // in the world.
    figure.SetLocalScale(kAbominationScale);
    // Ultis here: 0 Lob, 1 Rain. Rain fires the same event three times, 0.15 s apart, and then a
    // single fall event 0.3 s after the last; the list of pairs allows such repeats, which a map
    // keyed by name would not.
    engine::Animator& animator =
        BossAnimator(figure, blobClips(body, BossMelee()), blob::kBody,
                     {{"Lob", 1.3f, {{"AbdominationRangedAttack", 0.4f}, {"CanChangeAnimation", 1.25f}}},
                      {"Rain",
                       2.2f,
                       {{"AbdominationUlti", 0.2f},
                        {"AbdominationUlti", 0.35f},
                        {"AbdominationUlti", 0.5f},
                        {"AbdominationUltiFall", 0.8f},
                        {"CanChangeAnimation", 2.15f}}}});
    auto& boss = BossBehaviour<AbdominationController>(figure, ObjectType::Abdomination, animator, 1.2f,
                                                       {0.0f, 0.6f, 1.0f}, {0.7f, 0.7f}, blob::kBody);
    engine::SceneObject& mouth = engine::World::Current().CreateObject("Mouth", &figure);
    // With the figure's scale this is 2.2 units up and 1.32 ahead.
    mouth.SetLocalPosition({0.0f, 1.0f, 0.6f});
    boss.mouthPostion = mouth;
    // Three warnings, one for each AbdominationUlti event of the Rain clip; another shot there
    // needs another warning here.
    for (int i = 0; i < 3; ++i) {
        // The warning is the effect's own object, so the red disc shows exactly while it plays.
        CharacterEffect& warning = characterEffect(figure, "FallWarning", 1.5f, true, {}, kWarningGlow);
        // Shown detached at the figure's scale, so the disc covers exactly the splash.
        warningDisc(warning.Owner(), "Mark", AbdominationController::kSplashReach / kAbominationScale, glm::vec3(0.0f));
        boss.particles.emplace_back(warning);
    }
    // Same division as above: a splash of 2.2 units would get a local radius of 1, which the
    // figure's scale brings back to 2.2.
    for (int i = 0; i < kLobMarks; ++i) {
        engine::SceneObject& mark = warningDisc(
            figure, "LobWarning", AbdominationController::kSplashReach / kAbominationScale, glm::vec3(0.0f));
        // Unlike the fall warnings these are plain discs with no effect behind them, so they are
        // switched off by hand.
        mark.SetActive(false);
        boss.lobWarnings.emplace_back(mark);
    }
    return figure;
}

// Builds the look of the blob alone, hidden from the start so that the template does not show in
// the scene.
engine::SceneObject& slimeBlobTemplate(engine::SceneObject& parent) {
    engine::SceneObject& blob = engine::World::Current().CreateObject("AbdoProjectile", &parent);
    blob.SetActive(false);
    figurePiece(blob, "Blob", {}, glm::vec3(0.8f), {0.45f, 0.65f, 0.2f, 1.0f}, PieceShape::Ball, 0.2f);
    return blob;
}

// Calling this builds the five templates under `templates`, in the order listed, so a second call
// would build a second set. Each one reads its settings on the way, so a boss missing from
// Bosses.json throws out of this call.
std::vector<ObjectPool::Pool> bossPoolEntries(engine::SceneObject& templates) {
    constexpr int32_t kBosses = 1;
    return {
        {ObjectType::SkeletonBoss, skeletonBossTemplate(templates), kBosses, 0},
        {ObjectType::Eye, eyeBossTemplate(templates), kBosses, 0},
        {ObjectType::Spider, spiderTemplate(templates), kBosses, 0},
        {ObjectType::EyeDemon, eyeDemonTemplate(templates), kBosses, 0},
        {ObjectType::Abdomination, abominationTemplate(templates), kBosses, 0},
    };
}

// Kept apart from the bosses' entries because the blob is a projectile with its own, larger count.
ObjectPool::Pool slimeBlobPoolEntry(engine::SceneObject& templates) {
    constexpr int32_t kBlobs = 12; // three lobs and three falls, twice over
    return {ObjectType::AbdoProjectile, slimeBlobTemplate(templates), kBlobs, 0};
}

} // namespace rw
