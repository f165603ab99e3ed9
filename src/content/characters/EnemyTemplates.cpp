// The dog and evil eye templates.
#include "content/characters/EnemyTemplates.h"

#include "characters/enemies/DogController.h"
#include "characters/enemies/EvilEyeController.h"
#include "characters/enemies/SkeletonGoldController.h"
#include "content/characters/EnemyParts.h"
#include "content/characters/FigureLook.h"
#include "content/characters/HordeTemplates.h"
#include "content/characters/RangedEnemyTemplates.h"
#include "content/kit/rigs/BipedRig.h"
#include "content/kit/rigs/FloaterRig.h"
#include "content/kit/rigs/QuadrupedRig.h"
#include "engine/scene/World.h"

#include <functional>
#include <string>

namespace rw {

namespace {
// Builds enemy template figures under a given parent and gathers the object pool's entries for
// them. A template function creates a figure, has a rig builder make its parts coloured by a
// FigureLook, hangs extra pieces on named parts, then adds animator, body and controller through
// enemyBehaviour. One proportions struct feeds rig, details and clips, so the three stay in step
// when a size changes. enemyPoolEntries runs such builders from a table with each kind's tuning,
// then appends the entries for what enemies leave behind.
constexpr glm::vec4 kDogEar{0.24f, 0.2f, 0.22f, 1.0f};
constexpr glm::vec4 kDogSnout{0.42f, 0.36f, 0.36f, 1.0f};
constexpr glm::vec4 kCollar{0.45f, 0.12f, 0.1f, 1.0f};
constexpr glm::vec4 kSpike{0.75f, 0.75f, 0.7f, 1.0f};
constexpr glm::vec4 kPupil{0.75f, 0.1f, 0.1f, 1.0f}; // danger reads in warm red
constexpr glm::vec4 kBrow{0.22f, 0.1f, 0.3f, 1.0f};
constexpr glm::vec4 kHorn{0.55f, 0.45f, 0.35f, 1.0f};
constexpr glm::vec4 kSocket{0.9f, 0.25f, 0.1f, 1.0f}; // a faint ember in each socket
constexpr glm::vec4 kBoneShade{0.62f, 0.6f, 0.54f, 1.0f};
constexpr glm::vec4 kRust{0.5f, 0.32f, 0.22f, 1.0f};
constexpr int32_t kHordeReady = 20;    // clones made in advance per ordinary kind; more are made on demand
constexpr int32_t kChampionsReady = 2; // mini-bosses come one at a time
// The limit is applied per pool entry, not shared between kinds, so a field filled by one kind
// alone still fits.
constexpr int32_t kEnemyLimit = 220;   // the field's limit of 200 plus a spawned batch

// Pointed ears and a spiked collar: the hound reads as a hound from the battle camera.
void AddDogDetails(const Rig& rig, const QuadrupedProportions& body) {
    engine::SceneObject* head = rig.Part("Head");
    engine::SceneObject* torso = rig.Part("Body");
    // Both parts are looked up before anything is added, so a rig that lacks either one gets no
    // details at all, never half of them.
    if (!head || !torso) return;
    // Head pieces scale with the head: at a headSize of 0.55 the ears sit 0.154 m to each side and
    // about 0.30 m above the head's origin.
    const float h = body.headSize;
    const glm::vec3 ear{h * 0.22f, h * 0.4f, h * 0.14f};
    figurePiece(*head, "EarL", {-h * 0.28f, h * 0.55f, -h * 0.05f}, ear, kDogEar, PieceShape::Spike);
    figurePiece(*head, "EarR", {h * 0.28f, h * 0.55f, -h * 0.05f}, ear, kDogEar, PieceShape::Spike);
    figurePiece(*head, "Snout", {0.0f, -h * 0.1f, h * 0.45f}, glm::vec3(h * 0.4f, h * 0.3f, h * 0.35f), kDogSnout);
    // figurePiece builds the size into the mesh and leaves the object's scale alone, so the spikes
    // parented to the collar below are placed and sized in plain metres and are not stretched by
    // the collar's proportions.
    engine::SceneObject& collar =
        figurePiece(*torso, "Collar", {0.0f, body.bodyHeight * 0.2f, body.bodyLength * 0.38f},
                    glm::vec3(body.bodyWidth * 1.1f, body.bodyHeight * 0.35f, 0.12f), kCollar, PieceShape::Block);
    // With a bodyWidth of 0.5 the spikes stand at -0.15, 0 and 0.15 m on a collar 0.55 m wide. At
    // a bodyHeight of 0.45 their centres are 0.09 m up, above the collar's half height of about
    // 0.079 m, so the tips show.
    for (float x : {-0.3f, 0.0f, 0.3f})
        figurePiece(collar, "Spike", {x * body.bodyWidth, body.bodyHeight * 0.2f, 0.0f}, glm::vec3(0.07f, 0.12f, 0.07f),
                    kSpike, PieceShape::Spike);
}

// A pupil, a heavy brow and two horns round the big eye.
void AddEyeDetails(const Rig& rig, const FloaterProportions& body) {
    engine::SceneObject* eye = rig.Part("Eye");
    engine::SceneObject* torso = rig.Part("Body");
    // The names must match those the floater rig gives its parts; if either is absent, the figure
    // keeps its plain rig without pupil, brow or horns.
    if (!eye || !torso) return;
    const float e = body.eyeSize;
    figurePiece(*eye, "Pupil", {0.0f, 0.0f, e * 0.42f}, glm::vec3(e * 0.45f, e * 0.55f, e * 0.12f), kPupil,
                PieceShape::Ball, 0.4f);
    figurePiece(*torso, "Brow", {0.0f, body.bodySize * 0.32f, body.bodySize * 0.34f},
                glm::vec3(body.bodySize * 0.7f, body.bodySize * 0.14f, body.bodySize * 0.2f), kBrow, PieceShape::Block);
    // Horns follow the body and not the eye: a bodySize of 0.85 gives horns about 0.32 m tall,
    // centred 0.425 m above the Body part's origin and 0.255 m to each side.
    const glm::vec3 horn{body.bodySize * 0.14f, body.bodySize * 0.38f, body.bodySize * 0.14f};
    figurePiece(*torso, "HornL", {-body.bodySize * 0.3f, body.bodySize * 0.5f, 0.0f}, horn, kHorn, PieceShape::Spike);
    figurePiece(*torso, "HornR", {body.bodySize * 0.3f, body.bodySize * 0.5f, 0.0f}, horn, kHorn, PieceShape::Spike);
}

// Dark sockets, a jaw and a rusty blade in its hand.
void AddSkeletonDetails(const Rig& rig, const BipedProportions& body) {
    engine::SceneObject* head = rig.Part("Head");
    engine::SceneObject* weapon = rig.Part("Weapon");
    // A missing weapon part also costs the skull its sockets and jaw, which is why SkeletonFigure
    // asks the rig for a weapon socket.
    if (!head || !weapon) return;
    const float h = body.headSize;
    // The heights of socket and jaw are both positive, so they count up from the head part's
    // origin: for a headSize of 0.7 the jaw is centred at 0.084 m and the sockets at about 0.41 m.
    for (float x : {-0.2f, 0.2f})
        figurePiece(*head, "Socket", {x * h, h * 0.58f, h * 0.45f}, glm::vec3(h * 0.24f, h * 0.22f, h * 0.1f), kSocket);
    figurePiece(*head, "Jaw", {0.0f, h * 0.12f, h * 0.2f}, glm::vec3(h * 0.7f, h * 0.22f, h * 0.55f), kBoneShade,
                PieceShape::Block);
    // Blade and guard are in fixed metres and do not follow the body's proportions. The blade runs
    // along +z from 0.05 to 0.85, and the guard, from 0.01 to 0.09, covers its near end.
    figurePiece(*weapon, "Blade", {0.0f, 0.0f, 0.45f}, glm::vec3(0.08f, 0.14f, 0.8f), kRust, PieceShape::Block);
    figurePiece(*weapon, "Guard", {0.0f, 0.0f, 0.05f}, glm::vec3(0.3f, 0.08f, 0.08f), kBoneShade, PieceShape::Block);
}

} // namespace

engine::SceneObject& dogTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "Dog");
    const QuadrupedProportions body{.bodyLength = 1.0f,
                                    .bodyHeight = 0.45f,
                                    .bodyWidth = 0.5f,
                                    .legLength = 0.35f,
                                    .legThickness = 0.16f,
                                    .headSize = 0.55f,
                                    .tailLength = 0.45f,
                                    .heft = 0.9f};
    const FigureLook look{.name = "Dog",
                          .body = {0.32f, 0.27f, 0.3f, 1.0f}, // sooty fur
                          .head = {0.36f, 0.3f, 0.32f, 1.0f},
                          .limbs = {0.22f, 0.19f, 0.21f, 1.0f},
                          .eyes = {1.0f, 0.35f, 0.15f, 1.0f}, // ember eyes read from far away
                          .accent = {0.5f, 0.2f, 0.2f, 1.0f}};
    Rig rig = quadrupedRig(figure, body, figureDresser(look));
    // The extra pieces go on before the behaviour. FigureLookSync can only carry tints and flashes
    // to the renderers that exist when it collects its parts, so a piece added later could miss
    // them.
    AddDogDetails(rig, body);
    // Fields left out keep EnemyBody's defaults, here the avoidance priority of 60 and the effect
    // scale of 1. Those given must stay in the order EnemyBody declares them. The strike point is
    // at 0.4 m instead of the usual 0.8 to suit a low body, and the half sizes make a footprint
    // 0.6 m wide and 1.2 m long.
    enemyBehaviour<DogController>(figure, quadrupedClips(body, enemyMeleeEvents()),
                                  {.kind = ObjectType::Dog,
                                   .agentRadius = 0.45f,
                                   .strikePoint = {0.0f, 0.4f, 0.9f},
                                   .footprintHalf = {0.3f, 0.6f},
                                   .shadowPart = quadruped::kBody},
                                  settings);
    return figure;
}

namespace {

// The skeleton's figure in a given look, with the controller that decides its rules.
template <class Controller>
Controller& SkeletonFigure(engine::SceneObject& parent, const char* name, const FigureLook& look,
                           const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, name);
    const BipedProportions body{.headSize = 0.7f,
                                .torsoHeight = 0.55f,
                                .torsoWidth = 0.5f,
                                .torsoDepth = 0.3f,
                                .armLength = 0.5f,
                                .armThickness = 0.12f,
                                .handSize = 0.16f,
                                .legLength = 0.5f,
                                .legThickness = 0.14f,
                                .weaponSocket = true};
    Rig rig = bipedRig(figure, body, figureDresser(look));
    AddSkeletonDetails(rig, body);
    // Returns the controller in its own type, so that a caller can set fields that only its kind
    // has, and can still reach the figure through Owner(). Every skeleton made here carries
    // ObjectType::Skeleton, whatever its look or controller, and keeps the default radius, strike
    // point and footprint.
    return enemyBehaviour<Controller>(figure, bipedClips(body, enemyMeleeEvents()),
                                      {.kind = ObjectType::Skeleton, .shadowPart = biped::kTorso}, settings);
}

// A golden shimmer that rises round a gold skeleton when it grows stronger.
const EffectStyle kGoldRise{.color = {1.0f, 0.82f, 0.25f, 1.0f},
                            .burst = 26,
                            .speed = 2.5f,
                            .size = 0.2f,
                            .lifetime = 0.6f,
                            .gravity = -0.5f,
                            .radius = 0.6f};

} // namespace

engine::SceneObject& skeletonTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    const FigureLook look{.name = "Skeleton",
                          .body = {0.7f, 0.68f, 0.6f, 1.0f}, // old bone, greyer than a hero's colours
                          .head = {0.76f, 0.74f, 0.66f, 1.0f},
                          .limbs = {0.66f, 0.64f, 0.56f, 1.0f},
                          .eyes = {0.9f, 0.25f, 0.1f, 1.0f},
                          .accent = {0.4f, 0.3f, 0.25f, 1.0f}};
    return SkeletonFigure<EnemyController>(parent, "Skeleton", look, settings).Owner();
}

// Shares body, clips and ObjectType with the plain skeleton; look, controller and the level-up
// effect set it apart. The table in enemyPoolEntries builds skeletonTemplate for
// ObjectType::Skeleton, so this one does not come from there.
engine::SceneObject& goldSkeletonTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    const FigureLook look{.name = "GoldSkeleton",
                          .body = {0.86f, 0.66f, 0.22f, 1.0f}, // gilded bone: the gold it carries shows
                          .head = {0.92f, 0.74f, 0.28f, 1.0f},
                          .limbs = {0.74f, 0.55f, 0.18f, 1.0f},
                          .eyes = {0.95f, 0.2f, 0.1f, 1.0f},
                          .accent = {0.45f, 0.3f, 0.12f, 1.0f}};
    auto& skeleton = SkeletonFigure<SkeletonGoldController>(parent, "GoldSkeleton", look, settings);
    // The effect can only be made once the figure exists, and the field belongs to
    // SkeletonGoldController, so this step stays here and not in the shared SkeletonFigure.
    skeleton.LevelUpParticle = characterEffect(skeleton.Owner(), "GoldRise", 0.6f, false, {}, kGoldRise);
    return skeleton.Owner();
}

engine::SceneObject& evilEyeTemplate(engine::SceneObject& parent, const EnemySettings& settings) {
    engine::SceneObject& figure = enemyFigure(parent, "EvilEye");
    const FloaterProportions body{.bodySize = 0.85f, .hoverHeight = 1.1f, .eyes = 1, .eyeSize = 0.42f};
    // The form override is by part name: a part of the body kind would otherwise become a rounded
    // box, and this creature has to be round.
    const FigureLook look{.name = "EvilEye",
                          .body = {0.36f, 0.18f, 0.46f, 1.0f}, // bruised purple
                          .head = {0.36f, 0.18f, 0.46f, 1.0f},
                          .limbs = {0.26f, 0.12f, 0.34f, 1.0f},
                          .eyes = {0.98f, 0.86f, 0.3f, 1.0f},
                          .accent = {0.5f, 0.25f, 0.6f, 1.0f},
                          .forms = {{"Body", PieceShape::Ball}}};
    Rig rig = floaterRig(figure, body, figureDresser(look));
    AddEyeDetails(rig, body);
    // The strike point's height of 1.1 m equals the hover height above, so the hit is looked for
    // level with the floating body; change the two together.
    enemyBehaviour<EvilEyeController>(figure, floaterClips(body, enemyMeleeEvents()),
                                      {.kind = ObjectType::EvilEye,
                                       .strikePoint = {0.0f, 1.1f, 1.0f},
                                       .footprintHalf = {0.45f, 0.45f},
                                       .shadowPart = floater::kBody},
                                      settings);
    return figure;
}

// Does more than list entries: each call builds a new set of template objects under `templates`.
std::vector<ObjectPool::Pool> enemyPoolEntries(engine::SceneObject& templates, const CharacterTuning& tuning) {
    using Build = std::function<engine::SceneObject&(engine::SceneObject&, const EnemySettings&)>;
    // Slimes and snakes need one argument more than the table's builders take, so these helpers
    // bind it. The inner lambda captures it by value because it is called after the helper has
    // returned.
    auto slime = [](ObjectType kind) {
        return [kind](engine::SceneObject& parent, const EnemySettings& settings) -> engine::SceneObject& {
            return slimeTemplate(parent, kind, settings);
        };
    };
    auto snake = [](int grade) {
        return [grade](engine::SceneObject& parent, const EnemySettings& settings) -> engine::SceneObject& {
            return snakeTemplate(parent, grade, settings);
        };
    };
    const struct {
        ObjectType kind;
        Build build;
        int32_t ready;
    } kinds[] = {
        {ObjectType::Dog, dogTemplate, kHordeReady},
        {ObjectType::Skeleton, skeletonTemplate, kHordeReady},
        {ObjectType::EvilEye, evilEyeTemplate, kHordeReady},
        {ObjectType::FatMan, fatManTemplate, kHordeReady},
        {ObjectType::Knight, knightTemplate, kHordeReady},
        {ObjectType::Snake1, snake(1), kHordeReady},
        {ObjectType::Snake2, snake(2), kHordeReady},
        {ObjectType::Snake3, snake(3), kHordeReady},
        {ObjectType::SlimeSmall, slime(ObjectType::SlimeSmall), kHordeReady},
        {ObjectType::SlimeMedium, slime(ObjectType::SlimeMedium), kHordeReady},
        {ObjectType::SlimeBig, slime(ObjectType::SlimeBig), kHordeReady},
        {ObjectType::MrMucus, mrMucusTemplate, kHordeReady},
        {ObjectType::SkeletonArcher, skeletonArcherTemplate, kHordeReady},
        {ObjectType::FatManMiniBoss, fatManMiniBossTemplate, kChampionsReady},
        {ObjectType::KnightMiniBoss, knightMiniBossTemplate, kChampionsReady},
        {ObjectType::SkeletonMiniBoss, skeletonMiniBossTemplate, kChampionsReady},
    };
    std::vector<ObjectPool::Pool> entries;
    for (const auto& k : kinds) {
        // The settings are found under the kind's enum name, so a new row needs an entry of that
        // name in the tuning. The lookup comes before the build, so a kind without settings throws
        // before its own figure is made, but templates from earlier rows already exist by then.
        const EnemySettings& settings = tuning.enemies.at(std::string(engine::EnumName(k.kind)));
        // With this table the ready counts add up to 266 enemy clones: 13 ordinary kinds at 20
        // each and 3 mini-bosses at 2 each.
        entries.push_back({k.kind, k.build(templates, settings), k.ready, kEnemyLimit});
    }
    for (ObjectPool::Pool& leftover : enemyLeftoverPoolEntries(templates))
        entries.push_back(leftover);
    return entries;
}

} // namespace rw
