// The fat man, the knight, the snakes and the slimes: figures from the kit's biped, quadruped and
// blob rigs, dressed so that each reads at a glance from the battle camera.
#include "content/characters/HordeTemplates.h"

#include "characters/enemies/SkeletonGoldController.h"
#include "characters/enemies/SlimeController.h"
#include "content/characters/EnemyParts.h"
#include "content/characters/FigureLook.h"
#include "content/kit/rigs/BipedRig.h"
#include "content/kit/rigs/BlobRig.h"
#include "content/kit/rigs/QuadrupedRig.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"

#include <array>
#include <string>

namespace rw {

namespace {
// Each template takes the same path: enemyFigure makes a named root, a kit rig is dressed from a
// FigureLook, detail functions hang pieces on rig parts found by name, and enemyBehaviour adds the
// controller with clips, body data and settings. Rig, details and clips of a figure must be given
// the same proportions, or pieces and motion no longer fit the limbs. Snakes and slimes are drawn
// from tables by grade or kind, while the fat man and the knight share their proportions with
// their mini-bosses. Mini-bosses end in Champion, which needs the finished controller.
constexpr glm::vec4 kSteel{0.62f, 0.64f, 0.7f, 1.0f};
constexpr glm::vec4 kDarkSteel{0.36f, 0.38f, 0.44f, 1.0f};
constexpr glm::vec4 kLeather{0.38f, 0.24f, 0.16f, 1.0f};
constexpr glm::vec4 kPlume{0.78f, 0.16f, 0.14f, 1.0f};
constexpr glm::vec4 kVisor{0.08f, 0.08f, 0.1f, 1.0f};
constexpr glm::vec4 kFang{0.95f, 0.93f, 0.85f, 1.0f};
constexpr glm::vec4 kTongue{0.85f, 0.15f, 0.2f, 1.0f};
constexpr glm::vec4 kSlimeCore{0.12f, 0.3f, 0.16f, 1.0f};

constexpr glm::vec4 kGold{0.9f, 0.72f, 0.25f, 1.0f};
constexpr glm::vec4 kBlackSteel{0.18f, 0.17f, 0.22f, 1.0f};
constexpr glm::vec4 kEmber{0.95f, 0.3f, 0.1f, 1.0f}; // the gold skeleton king's eyes
constexpr float kChampionScale = 1.5f;               // a mini-boss against its kind
// At the champions' scale of 1.5 this puts the bar 4.5 metres up; the skeleton king goes through
// at 1.0 and keeps it at 3.
constexpr float kChampionBarHeight = 3.0f;           // metres over the origin, before the figure's scale

// A round belly, a cleaver and a leather belt.
void AddFatManDetails(const Rig& rig, const BipedProportions& body) {
    // Both the plain fat man and his mini-boss are dressed here, so a change shows on both.
    engine::SceneObject* torso = rig.Part("Torso");
    engine::SceneObject* weapon = rig.Part("Weapon");
    engine::SceneObject* head = rig.Part("Head");
    // All or nothing: if one part is missing, no piece is added, not even those for the parts that
    // were found.
    if (!torso || !weapon || !head) return;
    // Pushed forward so that it bulges: with a depth of 0.8 its centre is at 0.28 and its front at
    // 0.56, past the torso's half depth of 0.4.
    figurePiece(*torso, "Belly", {0.0f, body.torsoHeight * 0.4f, body.torsoDepth * 0.35f},
                glm::vec3(body.torsoWidth * 0.8f, body.torsoHeight * 0.75f, body.torsoDepth * 0.7f),
                {0.72f, 0.6f, 0.46f, 1.0f});
    figurePiece(*torso, "Belt", {0.0f, body.torsoHeight * 0.08f, 0.0f},
                glm::vec3(body.torsoWidth * 1.02f, 0.12f, body.torsoDepth * 1.02f), kLeather, PieceShape::Block);
    figurePiece(*weapon, "Handle", {0.0f, 0.0f, 0.15f}, glm::vec3(0.08f, 0.08f, 0.35f), kLeather, PieceShape::Stick);
    // Starts at 0.275 along the weapon while the handle ends at 0.325, so the two overlap and no
    // gap shows between them.
    figurePiece(*weapon, "Cleaver", {0.0f, 0.08f, 0.5f}, glm::vec3(0.06f, 0.36f, 0.45f), kSteel, PieceShape::Block);
    const float h = body.headSize;
    figurePiece(*head, "Brow", {0.0f, h * 0.72f, h * 0.4f}, glm::vec3(h * 0.75f, h * 0.12f, h * 0.18f),
                {0.3f, 0.22f, 0.16f, 1.0f}, PieceShape::Block);
}

// Helmet with a visor slit and a red plume, a kite shield and a straight sword.
void AddKnightDetails(const Rig& rig, const BipedProportions& body) {
    // Shared by the knight and its mini-boss. The weapon part depends on `weaponSocket` in the
    // proportions; without it the check below would also drop the visor, plume and shield.
    engine::SceneObject* head = rig.Part("Head");
    engine::SceneObject* weapon = rig.Part("Weapon");
    engine::SceneObject* shieldHand = rig.Part("HandL");
    if (!head || !weapon || !shieldHand) return;
    const float h = body.headSize;
    figurePiece(*head, "Visor", {0.0f, h * 0.55f, h * 0.5f}, glm::vec3(h * 0.7f, h * 0.12f, h * 0.06f), kVisor,
                PieceShape::Block);
    figurePiece(*head, "Plume", {0.0f, h * 1.1f, -h * 0.1f}, glm::vec3(h * 0.16f, h * 0.45f, h * 0.7f), kPlume);
    // Thin along x, so its broad side faces out to the side of the body and not forward.
    engine::SceneObject& shield = figurePiece(*shieldHand, "Shield", {-0.05f, 0.0f, 0.15f},
                                              glm::vec3(0.08f, 0.6f, 0.48f), kDarkSteel, PieceShape::Block);
    // Placed from the shield's centre, not the hand's: it reaches out to -0.09, past the shield's
    // face at -0.04, and so stands out as a knob.
    figurePiece(shield, "Boss", {-0.05f, 0.0f, 0.0f}, glm::vec3(0.08f, 0.2f, 0.2f), kPlume);
    // Runs from 0.075 to 0.925 along the weapon; the guard below covers 0.02 to 0.10 and hides
    // where the blade begins.
    figurePiece(*weapon, "Blade", {0.0f, 0.0f, 0.5f}, glm::vec3(0.07f, 0.12f, 0.85f), kSteel, PieceShape::Block);
    figurePiece(*weapon, "Guard", {0.0f, 0.0f, 0.06f}, glm::vec3(0.34f, 0.08f, 0.08f), kLeather, PieceShape::Block);
}

// One row of the snake table. `scales` colours the body, head, coils and hood, `belly` the stub
// legs and `marks` the bands along the back.
struct SnakeGrade {
    const char* name;
    rw::ObjectType kind;
    float size; // of the grass snake's
    glm::vec4 scales, belly, marks;
    bool hood;
};
// Order matters: snakeTemplate picks a row by position, grade 1 being the first. `size` scales the
// agent, strike point and footprint along with the body, so a larger value also lengthens the
// snake's reach.
constexpr std::array<SnakeGrade, 3> kSnakes{{
    {"Snake1",
     rw::ObjectType::Snake1,
     1.0f,
     {0.3f, 0.5f, 0.22f, 1},
     {0.75f, 0.7f, 0.35f, 1},
     {0.2f, 0.32f, 0.15f, 1},
     false},
    {"Snake2",
     rw::ObjectType::Snake2,
     1.2f,
     {0.72f, 0.38f, 0.12f, 1},
     {0.85f, 0.72f, 0.4f, 1},
     {0.2f, 0.12f, 0.08f, 1},
     false},
    {"Snake3",
     rw::ObjectType::Snake3,
     1.45f,
     {0.36f, 0.18f, 0.44f, 1},
     {0.78f, 0.62f, 0.3f, 1},
     {0.95f, 0.55f, 0.15f, 1},
     true},
}};

// Fangs, a forked tongue and bands along the back; the cobra spreads a hood.
void AddSnakeDetails(const Rig& rig, const QuadrupedProportions& body, const SnakeGrade& grade) {
    // These are the names of the four-legged rig, whose trunk is "Body" where the biped has
    // "Torso".
    engine::SceneObject* head = rig.Part("Head");
    engine::SceneObject* torso = rig.Part("Body");
    if (!head || !torso) return;
    const float h = body.headSize;
    // A spike points up as made, so each fang is turned half round to point down. figurePiece
    // returns the new piece, which lets the turn be chained onto it.
    for (float x : {-0.18f, 0.18f})
        figurePiece(*head, "Fang", {x * h, -h * 0.05f, h * 0.42f}, glm::vec3(h * 0.08f, h * 0.22f, h * 0.08f), kFang,
                    PieceShape::Spike)
            .SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    // Stretches from 0.525 to 0.875 of the head size in front of the head's origin, beyond the
    // fangs at 0.42.
    figurePiece(*head, "Tongue", {0.0f, -h * 0.05f, h * 0.7f}, glm::vec3(h * 0.12f, h * 0.03f, h * 0.35f), kTongue,
                PieceShape::Block);
    // Coils swinging left and right behind the body give the serpent its S.
    for (float side : {-1.0f, 1.0f}) {
        // The left coil sits nearer than the right. For a body 0.9 long they are centred at -0.45
        // and -0.855, each 0.63 long, so they overlap from -0.765 to -0.54 and the tail end reads
        // as one winding body.
        const float z = side < 0.0f ? -0.5f : -0.95f;
        figurePiece(*torso, "Coil", {side * body.bodyWidth * 0.35f, -body.bodyHeight * 0.15f, z * body.bodyLength},
                    glm::vec3(body.bodyWidth * 0.9f, body.bodyHeight * 0.8f, body.bodyLength * 0.7f), grade.scales);
    }
    // The outermost bands end at 0.35 of the body's length from its origin, so they stay on the
    // trunk and leave the coils plain.
    for (float z : {-0.3f, 0.0f, 0.3f})
        figurePiece(*torso, "Band", {0.0f, body.bodyHeight * 0.42f, z * body.bodyLength},
                    glm::vec3(body.bodyWidth * 0.8f, body.bodyHeight * 0.25f, body.bodyLength * 0.1f), grade.marks,
                    PieceShape::Block);
    // Far wider than the head and set behind it, so it frames the face from the front. At size
    // 1.45 the head is 0.841 and the hood about 1.43 across, but only 0.13 thick.
    if (grade.hood)
        figurePiece(*head, "Hood", {0.0f, h * 0.2f, -h * 0.35f}, glm::vec3(h * 1.7f, h * 1.1f, h * 0.15f),
                    grade.scales);
}

// One row of the slime table. `width` also sets the eyes, heft, strike distance, footprint and
// effect scale, while `agentRadius` is given by hand at about half the width: 0.48 for a slime
// 0.95 wide. Change the two together.
struct SlimeSize {
    rw::ObjectType kind;
    const char* name;
    float width, height;
    glm::vec4 body;
    float agentRadius;
};
// The first row doubles as the fallback for a kind that has no row.
constexpr std::array<SlimeSize, 3> kSlimes{{
    {rw::ObjectType::SlimeSmall, "SlimeSmall", 0.6f, 0.5f, {0.35f, 0.7f, 0.45f, 1}, 0.32f},
    {rw::ObjectType::SlimeMedium, "SlimeMedium", 0.95f, 0.8f, {0.25f, 0.6f, 0.5f, 1}, 0.48f},
    {rw::ObjectType::SlimeBig, "SlimeBig", 1.45f, 1.2f, {0.2f, 0.48f, 0.5f, 1}, 0.72f},
}};

// A dark core inside, drips round the rim; the big one also wears a crown of spikes.
void AddSlimeDetails(const Rig& rig, const BlobProportions& body, const SlimeSize& size) {
    // Offsets are shares of the slime's own width and height, so the three sizes need no numbers
    // of their own.
    engine::SceneObject* torso = rig.Part("Body");
    if (!torso) return;
    figurePiece(*torso, "Core", {0.0f, body.height * 0.4f, -body.width * 0.05f}, glm::vec3(body.width * 0.35f),
                kSlimeCore);
    // All three drips are on the front, 0.4 of the width forward, where the camera meets the face.
    for (float x : {-0.38f, 0.0f, 0.38f})
        figurePiece(*torso, "Drip", {x * body.width, body.height * 0.1f, body.width * 0.4f},
                    glm::vec3(body.width * 0.16f, body.height * 0.3f, body.width * 0.16f), size.body * 0.85f);
    // Anything added below this line appears on the big slime alone.
    if (size.kind != rw::ObjectType::SlimeBig) return;
    // Centred at 0.95 of the height and 0.3 tall, so the lower part of each spike is buried in the
    // body: on a slime 1.2 high they run from 0.96 to 1.32.
    for (float x : {-0.25f, 0.0f, 0.25f})
        figurePiece(*torso, "Spike", {x * body.width, body.height * 0.95f, 0.0f},
                    glm::vec3(body.width * 0.14f, body.height * 0.3f, body.width * 0.14f), kSlimeCore,
                    PieceShape::Spike);
}
} // namespace

namespace {
// Used by both fat men for rig, details and clips. The mini-boss gets its size from the root's
// scale, so these stay the plain one's measures.
constexpr BipedProportions kFatManBody{.headSize = 0.62f,
                                       .torsoHeight = 0.75f,
                                       .torsoWidth = 1.0f,
                                       .torsoDepth = 0.8f,
                                       .armLength = 0.5f,
                                       .armThickness = 0.24f,
                                       .handSize = 0.24f,
                                       .legLength = 0.38f,
                                       .legThickness = 0.28f,
                                       .weaponSocket = true,
                                       .heft = 1.3f};

// Returned by value, so the mini-boss can recolour its copy without touching the plain look. The
// torso is forced to a ball, which gives both their round trunk.
FigureLook FatManLook(const char* name) {
    return {.name = name,
            .body = {0.46f, 0.5f, 0.32f, 1.0f}, // swampy ogre skin
            .head = {0.5f, 0.55f, 0.35f, 1.0f},
            .limbs = {0.42f, 0.46f, 0.3f, 1.0f},
            .eyes = {0.95f, 0.3f, 0.12f, 1.0f},
            .accent = kLeather,
            .forms = {{"Torso", PieceShape::Ball}}};
}

// Only the kind differs between the two users. The radius is that of the unscaled figure; Champion
// enlarges it for the mini-boss, so don't enlarge it here as well.
EnemyBody FatManBody(ObjectType kind) {
    return {.kind = kind,
            .agentRadius = 0.5f,
            .strikePoint = {0.0f, 0.8f, 0.9f},
            .footprintHalf = {0.5f, 0.45f},
            .shadowPart = biped::kTorso};
}
} // namespace

// The details come after the rig, because they look up its parts by name. The look's name matches
// the root's.
engine::SceneObject& fatManTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "FatMan");
    Rig rig = bipedRig(figure, kFatManBody, figureDresser(FatManLook("FatMan")));
    AddFatManDetails(rig, kFatManBody);
    enemyBehaviour<EnemyController>(figure, bipedClips(kFatManBody, enemyMeleeEvents()), FatManBody(ObjectType::FatMan),
                                    settings);
    return figure;
}

namespace {
// Also the mini-boss's proportions. `heft` is left at its default here, while the fat man and the
// skeleton king set theirs.
constexpr BipedProportions kKnightBody{.headSize = 0.68f,
                                       .torsoHeight = 0.6f,
                                       .torsoWidth = 0.62f,
                                       .torsoDepth = 0.42f,
                                       .armLength = 0.5f,
                                       .armThickness = 0.18f,
                                       .handSize = 0.2f,
                                       .legLength = 0.48f,
                                       .legThickness = 0.2f,
                                       .weaponSocket = true};

EnemyBody KnightBody(ObjectType kind) {
    return {.kind = kind,
            .agentRadius = 0.4f,
            .strikePoint = {0.0f, 0.8f, 0.9f},
            .footprintHalf = {0.35f, 0.3f},
            .shadowPart = biped::kTorso};
}

// Gives a mini-boss the red health bar and the right of way of a boss: it shoulders through the
// horde round the squad instead of queueing behind it. At `scale` its agent grows with the figure.
void Champion(engine::SceneObject& figure, EnemyController& controller, float scale) {
    // Call this after enemyBehaviour: it writes to the controller and reads the agent through its
    // `enemyVariables`.
    controller.HealthSlider = enemyHealthBar(figure, kChampionBarHeight);
    // Sets the scale outright instead of multiplying it, so a scale given to the root earlier
    // would be lost.
    figure.SetLocalScale(scale);
    // Without an agent the figure still gets its bar and its size, and only the right of way is
    // skipped.
    if (engine::NavAgent* agent = controller.enemyVariables->NavigationAgent.Get()) {
        // The radius is multiplied by hand to keep up with the root's scale: the fat man's 0.5
        // becomes 0.75. Calling Champion twice would enlarge it twice.
        agent->radius *= scale;
        agent->avoidancePriority = kBossAvoidancePriority;
    }
}

// Spiked shoulder pads on both arms.
void AddPauldrons(const Rig& rig, glm::vec4 plate, glm::vec4 spike) {
    // Unlike the detail functions above, a missing arm costs only its own pad.
    for (const char* arm : {"ArmL", "ArmR"})
        if (engine::SceneObject* shoulder = rig.Part(arm)) {
            // Sizes are fixed in metres, not taken from the proportions, so the same pads go on
            // all three mini-bosses and grow only with a scaled root.
            engine::SceneObject& pad =
                figurePiece(*shoulder, "Pauldron", {0.0f, 0.02f, 0.0f}, glm::vec3(0.3f, 0.16f, 0.3f), plate);
            // Starts from the pad's centre: its foot at 0.03 is inside the pad, whose top is at
            // 0.08, and its tip stands at 0.21.
            figurePiece(pad, "Spike", {0.0f, 0.12f, 0.0f}, glm::vec3(0.08f, 0.18f, 0.08f), spike, PieceShape::Spike);
        }
}

// Two horns on the helm.
void AddHorns(engine::SceneObject& head, float h, glm::vec4 colour) {
    // `side` mirrors both the place and the tilt, so each horn leans 30 degrees outward from the
    // helm.
    for (float side : {-1.0f, 1.0f})
        figurePiece(head, "Horn", {side * h * 0.45f, h * 0.85f, 0.0f}, glm::vec3(h * 0.16f, h * 0.5f, h * 0.16f),
                    colour, PieceShape::Spike)
            .SetLocalEulerAngles({0.0f, 0.0f, side * -30.0f});
}
} // namespace

// The head is forced to a block so that it reads as a helmet, with the visor slit across its
// front.
engine::SceneObject& knightTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "Knight");
    const FigureLook look{.name = "Knight",
                          .body = kDarkSteel,
                          .head = kSteel,
                          .limbs = {0.44f, 0.46f, 0.52f, 1.0f},
                          .eyes = kVisor,
                          .accent = kPlume,
                          .forms = {{"Head", PieceShape::Block}}};
    Rig rig = bipedRig(figure, kKnightBody, figureDresser(look));
    AddKnightDetails(rig, kKnightBody);
    enemyBehaviour<EnemyController>(figure, bipedClips(kKnightBody, enemyMeleeEvents()), KnightBody(ObjectType::Knight),
                                    settings);
    return figure;
}

// `grade` counts from 1 to 3. Length, height, width, head and tail grow with the row's size, but
// the legs keep their 0.06 so that even the largest snake stays close to the ground.
engine::SceneObject& snakeTemplate(engine::SceneObject& parent, int grade, const EnemySettings& settings) {
    // at() throws for a grade outside the table. Grade 0 is caught as well: -1 turns into a huge
    // index in the cast.
    const SnakeGrade& g = kSnakes.at(static_cast<size_t>(grade - 1));
    engine::SceneObject& figure = enemyFigure(parent, g.name);
    // Stub legs hide under a long, low body: the kit's four-legged rig slithers.
    const QuadrupedProportions body{.bodyLength = 0.9f * g.size,
                                    .bodyHeight = 0.34f * g.size,
                                    .bodyWidth = 0.42f * g.size,
                                    .legLength = 0.06f,
                                    .legThickness = 0.08f,
                                    .headSize = 0.58f * g.size,
                                    .tailLength = 0.5f * g.size,
                                    .heft = 0.8f};
    const FigureLook look{.name = g.name,
                          .body = g.scales,
                          .head = g.scales,
                          .limbs = g.belly,
                          .eyes = {1.0f, 0.8f, 0.15f, 1.0f},
                          .accent = g.scales,
                          .forms = {{"Head", PieceShape::Ball}}};
    Rig rig = quadrupedRig(figure, body, figureDresser(look));
    AddSnakeDetails(rig, body, g);
    // Everything about reach follows the size: at 1.45 the agent's radius is about 0.51, the
    // strike point 1.45 ahead and the footprint half 0.36 by 1.16, long and narrow like the body.
    enemyBehaviour<EnemyController>(figure, quadrupedClips(body, enemyMeleeEvents()),
                                    {.kind = g.kind,
                                     .agentRadius = 0.35f * g.size,
                                     .strikePoint = {0.0f, 0.3f, 1.0f * g.size},
                                     .footprintHalf = glm::vec2(0.25f, 0.8f) * g.size,
                                     .shadowPart = quadruped::kBody},
                                    settings);
    return figure;
}

// The kind chooses the row, and the row gives name, measures and colours. The controller is a
// SlimeController, where the other ordinary enemies here use EnemyController.
engine::SceneObject& slimeTemplate(engine::SceneObject& parent, rw::ObjectType kind, const EnemySettings& settings) {
    // A kind without a row gets the small slime's name, shape and numbers, yet the behaviour below
    // still receives the kind that was asked for.
    const SlimeSize* size = &kSlimes[0];
    for (const SlimeSize& s : kSlimes)
        if (s.kind == kind) size = &s;
    engine::SceneObject& figure = enemyFigure(parent, size->name);
    const BlobProportions body{
        .width = size->width, .height = size->height, .eyeSize = size->width * 0.18f, .heft = size->width};
    const FigureLook look{.name = size->name,
                          .body = size->body,
                          .head = size->body,
                          .limbs = size->body,
                          .eyes = {0.95f, 0.95f, 0.85f, 1.0f},
                          .accent = kSlimeCore,
                          .forms = {{"Body", PieceShape::Ball}}};
    Rig rig = blobRig(figure, body, figureDresser(look));
    AddSlimeDetails(rig, body, *size);
    // For the big slime, 1.45 wide and 1.2 high, the strike point is 0.6 up and 0.87 ahead, and
    // the footprint is a square of half side 0.725, since a blob is as deep as it is wide.
    enemyBehaviour<SlimeController>(figure, blobClips(body, enemyMeleeEvents()),
                                    {.kind = kind,
                                     .agentRadius = size->agentRadius,
                                     .strikePoint = {0.0f, size->height * 0.5f, size->width * 0.6f},
                                     .footprintHalf = glm::vec2(size->width * 0.5f),
                                     .shadowPart = blob::kBody,
                                     .effectScale = size->width},
                                    settings);
    return figure;
}

// The plain fat man's body and details with new skin colours; the eyes, leather accent and ball
// torso stay as FatManLook set them.
engine::SceneObject& fatManMiniBossTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "FatManMiniBoss");
    FigureLook look = FatManLook("FatManMiniBoss");
    look.body = {0.55f, 0.3f, 0.26f, 1.0f}; // an angry, blood-red brute
    look.head = {0.6f, 0.34f, 0.28f, 1.0f};
    look.limbs = {0.5f, 0.28f, 0.24f, 1.0f};
    Rig rig = bipedRig(figure, kFatManBody, figureDresser(look));
    AddFatManDetails(rig, kFatManBody);
    AddPauldrons(rig, kDarkSteel, kFang);
    // Each extra checks its own part, so a missing head or weapon loses only the pieces meant for
    // it.
    if (engine::SceneObject* head = rig.Part("Head")) AddHorns(*head, kFatManBody.headSize, kFang);
    if (engine::SceneObject* weapon = rig.Part("Weapon")) {
        // Reaches 0.7 along the weapon, while the hammer's head begins at 0.58, so the haft ends
        // inside it.
        figurePiece(*weapon, "Haft", {0.0f, 0.0f, 0.35f}, glm::vec3(0.09f, 0.09f, 0.7f), kLeather, PieceShape::Stick);
        figurePiece(*weapon, "Hammer", {0.0f, 0.0f, 0.72f}, glm::vec3(0.42f, 0.36f, 0.28f), kDarkSteel,
                    PieceShape::Block);
    }
    auto& brute = enemyBehaviour<EnemyController>(figure, bipedClips(kFatManBody, enemyMeleeEvents()),
                                                  FatManBody(ObjectType::FatManMiniBoss), settings);
    // Last, because it needs the agent that the controller's variables refer to.
    Champion(figure, brute, kChampionScale);
    return figure;
}

engine::SceneObject& knightMiniBossTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "KnightMiniBoss");
    // One dark steel carries the whole armour: head and limbs are brighter multiples of it, so the
    // red of 0.18 becomes 0.234 on the helm. Changing kBlackSteel shifts all of them together.
    const FigureLook look{.name = "KnightMiniBoss",
                          .body = kBlackSteel,
                          .head = kBlackSteel * 1.3f,
                          .limbs = kBlackSteel * 1.15f,
                          .eyes = {1.0f, 0.3f, 0.1f, 1.0f},
                          .accent = kGold,
                          .forms = {{"Head", PieceShape::Block}}};
    Rig rig = bipedRig(figure, kKnightBody, figureDresser(look));
    AddKnightDetails(rig, kKnightBody);
    AddPauldrons(rig, kBlackSteel * 1.2f, kGold);
    if (engine::SceneObject* head = rig.Part("Head")) AddHorns(*head, kKnightBody.headSize, kGold);
    // Hangs just clear of the back: the cape's near face is at -0.222 and half the torso's depth
    // is 0.21. It is 0.84 long and reaches 0.21 below the torso's origin.
    if (engine::SceneObject* torso = rig.Part("Torso"))
        figurePiece(*torso, "Cape", {0.0f, kKnightBody.torsoHeight * 0.35f, -kKnightBody.torsoDepth * 0.6f},
                    glm::vec3(kKnightBody.torsoWidth * 1.1f, kKnightBody.torsoHeight * 1.4f, 0.06f), kPlume * 0.8f,
                    PieceShape::Block);
    // Thicker than the knight's ordinary blade and longer, from 0.15 to 1.45, so it encloses all
    // of that blade but the bit by the guard. The last argument gives it a faint glow.
    if (engine::SceneObject* weapon = rig.Part("Weapon"))
        figurePiece(*weapon, "Greatsword", {0.0f, 0.0f, 0.8f}, glm::vec3(0.1f, 0.2f, 1.3f), kSteel * 1.1f,
                    PieceShape::Block, 0.15f);
    auto& knight = enemyBehaviour<EnemyController>(figure, bipedClips(kKnightBody, enemyMeleeEvents()),
                                                   KnightBody(ObjectType::KnightMiniBoss), settings);
    Champion(figure, knight, kChampionScale);
    return figure;
}

// The only mini-boss with proportions of its own, written at full size because Champion is not to
// scale it.
engine::SceneObject& skeletonMiniBossTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "SkeletonMiniBoss");
    // The gold skeleton draws its own scale at each start, so its size is in its proportions.
    const BipedProportions body{.headSize = 1.0f,
                                .torsoHeight = 0.8f,
                                .torsoWidth = 0.75f,
                                .torsoDepth = 0.45f,
                                .armLength = 0.75f,
                                .armThickness = 0.18f,
                                .handSize = 0.24f,
                                .legLength = 0.72f,
                                .legThickness = 0.2f,
                                .weaponSocket = true,
                                .heft = 1.2f};
    // No `forms` are given, so no part's shape is overridden as it is for the other bipeds here.
    const FigureLook look{.name = "SkeletonMiniBoss",
                          .body = kGold * 0.9f,
                          .head = kGold,
                          .limbs = kGold * 0.85f,
                          .eyes = kEmber,
                          .accent = kDarkSteel};
    Rig rig = bipedRig(figure, body, figureDresser(look));
    AddPauldrons(rig, kGold * 0.75f, kFang);
    if (engine::SceneObject* head = rig.Part("Head")) {
        const float h = body.headSize;
        // Same ember as the look's eyes; change both together to keep the stare one colour.
        glowingSockets(*head, h, kEmber);
        for (float x : {-0.3f, 0.0f, 0.3f}) // a jagged crown
            figurePiece(*head, "Crown", {x * h, h * 1.02f, 0.0f}, glm::vec3(h * 0.2f, h * 0.35f, h * 0.2f), kPlume,
                        PieceShape::Spike);
    }
    if (engine::SceneObject* weapon = rig.Part("Weapon")) {
        figurePiece(*weapon, "Haft", {0.0f, 0.0f, 0.5f}, glm::vec3(0.08f, 0.08f, 1.1f), kLeather, PieceShape::Stick);
        // Raised by 0.2 so that most of the blade stands on one side, yet it still reaches down to
        // -0.05 and wraps the haft, which is only 0.04 to either side.
        figurePiece(*weapon, "AxeHead", {0.0f, 0.2f, 0.95f}, glm::vec3(0.08f, 0.5f, 0.35f), kSteel, PieceShape::Block);
    }
    // Kept as a SkeletonGoldController because its level-up effect is set below, after the figure
    // is complete.
    auto& king = enemyBehaviour<SkeletonGoldController>(figure, bipedClips(body, enemyMeleeEvents()),
                                                        {.kind = ObjectType::SkeletonMiniBoss,
                                                         .agentRadius = 0.6f,
                                                         .strikePoint = {0.0f, 1.1f, 1.1f},
                                                         .footprintHalf = {0.45f, 0.35f},
                                                         .shadowPart = biped::kTorso,
                                                         .effectScale = 1.4f},
                                                        settings);
    // At 1.0 the agent keeps its radius of 0.6; the call is still needed for the boss's health bar
    // and avoidance priority.
    Champion(figure, king, 1.0f); // the gold skeleton draws its own size at each start
    king.LevelUpParticle = levelUpGlow(figure, 1.4f, 1.0f);
    return figure;
}

} // namespace rw
