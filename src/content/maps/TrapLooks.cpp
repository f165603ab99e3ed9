// The traps', box's and power-ups' templates, built from the shapes kit.
#include "content/maps/TrapLooks.h"

#include "battlefield/traps/TrapRules.h"

#include "battlefield/boxes/BoxController.h"
#include "battlefield/boxes/CollectablePowerUp.h"
#include "battlefield/traps/IceRainController.h"
#include "battlefield/traps/SandStormController.h"
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/traps/TentacleController.h"
#include "battlefield/traps/TurretController.h"
#include "content/kit/Colours.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/rigs/ClipKeys.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <memory>
#include <string>

namespace content::maps {

namespace {

using glm::vec3;
using glm::vec4;

const vec4 kWarn(kWarnRed[0], kWarnRed[1], kWarnRed[2], 1.0f);
constexpr float kWarningWash = 0.55f;    // opacity of a marked area's fill
constexpr vec4 kWarnRim = Rgb(0x3a0806); // the dark line outside a warning's edge
constexpr uint32_t kWarnWash = 0xff2a1c; // redder than the edge, so that it stays red over green and sand

constexpr float kTentacleBornSeconds = 1.05f;
constexpr float kTentacleAttackSeconds = 0.9f;
constexpr float kTentacleSinkSeconds = 0.8f;
constexpr float kTurretTurnSeconds = 16.0f; // one full turn of the turret's head
constexpr int kSegments = 4;                // tentacle segments, each a child of the one below

engine::SceneObject& Child(engine::World& world, engine::SceneObject& parent, std::string name, vec3 at = vec3(0)) {
    engine::SceneObject& object = world.CreateObject(std::move(name), &parent);
    object.SetLocalPosition(at);
    return object;
}

engine::MeshRenderer& Show(engine::SceneObject& object, engine::MeshPtr mesh, bool shadow = true,
                           vec4 tint = vec4(1.0f)) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>(std::move(mesh), engine::Material(tint));
    renderer.blobShadow = shadow;
    return renderer;
}

// A looping glow or spray; `playing` false leaves it for the behaviour to start.
engine::ParticleSystem& Effect(engine::SceneObject& object, vec4 colour, float rate, float size, float speed,
                               bool playing, bool looping = true) {
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.main.looping = looping;
    effect.main.playOnAwake = playing;
    effect.main.startColor = colour;
    effect.main.startSize = {size * 0.7f, size};
    effect.main.startSpeed = speed;
    effect.main.startLifetime = {0.5f, 0.9f};
    effect.emission.rateOverTime = rate;
    return effect;
}

// A burst played once where something breaks or lands.
engine::ParticleSystem& Burst(engine::SceneObject& object, vec4 colour, int count, float size, float speed) {
    auto& effect = Effect(object, colour, 0.0f, size, speed, false, false);
    effect.main.duration = 0.6f;
    effect.emission.bursts = {{0.0f, count}};
    effect.main.gravityModifier = 0.6f;
    return effect;
}

engine::AudioSource& Sound(engine::SceneObject& object, bool loop) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetLoop(loop);
    return source;
}

// --- the ship of the meadow island

engine::SceneObject& Ship(engine::World& world, engine::SceneObject& shelf, const rw::TrapTuning& tuning) {
    engine::SceneObject& root = world.CreateObject("ShipTrap", &shelf);
    auto& ship = root.AddComponent<rw::ShipTrapController>();
    ship.shipTrapSettings = tuning.Ship;
    // The ship sails with its keel line on the ShipTrapController's water height: a tall wooden hull
    // with a dark rail stands well clear of the sea, so that it reads as a ship and not a raft.
    engine::SceneObject& hull = Child(world, root, "Hull");
    Show(hull, MeshBuilder()
                   .RoundedBox({3.2f, 2.4f, 7.5f}, 0.5f, Rgb(0x8a5a34), Place({0, 2.1f, 0}))
                   .Cone(1.6f, 2.2f, Rgb(0x8a5a34), Place({0, 2.1f, 4.6f}, {90, 0, 0}, {1, 1, 0.75f}))
                   .Box({3.3f, 0.18f, 7.6f}, Rgb(0x6a4024), Place({0, 1.5f, 0}))  // a darker strake
                   .Box({3.4f, 0.32f, 7.7f}, Rgb(0x5a3420), Place({0, 3.22f, 0})) // the rail
                   .Box({3.0f, 0.2f, 7.3f}, Rgb(0xf2d27a), Place({0, 3.3f, 0}))   // the deck
                   .RoundedBox({1.8f, 1.2f, 1.8f}, 0.2f, Rgb(0xe8e0d0), Place({0, 4.0f, -2.3f}))
                   .Box({2.0f, 0.2f, 2.0f}, Rgb(0xd84a3a), Place({0, 4.65f, -2.3f})) // the cabin's roof
                   .Cylinder(0.18f, 7.0f, Rgb(0x5a3a22), Place({0, 6.5f, 0.4f}))
                   .Box({3.6f, 3.2f, 0.12f}, Rgb(0xfff6e6), Place({0, 7.3f, 0.4f}))
                   .Box({3.7f, 0.5f, 0.14f}, Rgb(0xd84a3a), Place({0, 8.5f, 0.4f}))
                   .Cone(0.5f, 0.9f, Rgb(0xd84a3a), Place({0, 10.3f, 0.4f}, {0, 0, -90}, {1, 1, 0.2f}))
                   .Cylinder(0.42f, 1.8f, Rgb(0x2e2e36), Place({1.2f, 3.8f, 1.6f}, {0, 0, 0}, {1, 1, 1}))
                   .Build());
    engine::SceneObject& muzzle = Child(world, root, "Cannon", {1.2f, 4.8f, 1.6f});
    ship.attackPosition = muzzle;
    auto& smoke = Effect(muzzle, Rgb(0xdedede, 0.8f), 0.0f, 0.9f, 2.0f, false, false);
    smoke.emission.bursts = {{0.0f, 14}};
    smoke.blend = engine::BlendMode::Transparent;
    ship.shotParticle = smoke;
    ship.audioSource = Sound(root, false);
    return root;
}

// --- the sandstorm of the desert

engine::SceneObject& SandStorm(engine::World& world, engine::SceneObject& shelf, const rw::TrapTuning& tuning) {
    engine::SceneObject& root = world.CreateObject("SandStorm", &shelf);
    auto& storm = root.AddComponent<rw::SandStormController>();
    storm.SandStromSettings = tuning.SandStorm;
    // Radius 1: the storm's scale is its reach.
    // A funnel of tilted sand rings, widening upward.
    MeshBuilder funnel;
    constexpr int kRings = 6;
    for (int i = 0; i < kRings; ++i) {
        float t = static_cast<float>(i) / (kRings - 1);
        float tilt = (i % 2 ? 7.0f : -7.0f);
        funnel.Torus(0.14f + 0.5f * t, 0.05f + 0.04f * t, Mix(Rgb(0x9a6a32, 0.8f), Rgb(0xd8a868, 0.6f), t),
                     Place({0.05f * static_cast<float>(i % 3), 0.15f + 1.3f * t, 0}, {tilt, 30.0f * i, 0}), 14);
    }
    Show(Child(world, root, "Funnel"), funnel.Build(), false);
    Show(Child(world, root, "Warning"), MeshBuilder().Torus(1.0f, 0.05f, kWarn, Place({0, 0.05f, 0}), 24).Build(),
         false);
    auto& sand = Effect(Child(world, root, "Sand", {0, 0.5f, 0}), Rgb(0xe8c080, 0.7f), 60.0f, 0.5f, 3.0f, true);
    sand.shape.radius = 0.9f;
    sand.main.simulationSpace = engine::SimulationSpace::Local;
    sand.blend = engine::BlendMode::Transparent;
    storm.audioSource = Sound(root, true);
    return root;
}

// --- the ice rain

// The struck ground is washed warm red as every danger is, fainter than a blow's mark because the
// rain lingers and the heroes stand in it; the dark line keeps the edge on the bright ice.
constexpr float kRainWash = 0.32f;
// The cloud hangs high over the rain, between the camera and whatever stands under it. It is a
// ground veil: it greys the ice seen through it and says where the hail comes from, while the heroes
// caught under it keep their full colours, so it may be dense enough to read as a cloud on white ice.
constexpr vec4 kCloudTint{0.82f, 0.86f, 0.95f, 0.5f};
constexpr float kCloudHeight = 5.5f; // world units
// Hail: small blended pellets in world units (not glowing blobs that grow with the rain's size),
// falling from just under the cloud to the ground.
constexpr float kHailSize = 0.16f;          // world units
constexpr float kHailRate = 120.0f;         // pellets a second
constexpr float kHailTop = 5.0f;            // world units
constexpr float kHailGravity = 2.0f;        // multiples of standard gravity
constexpr float kHailFallSeconds = 0.71f;   // from kHailTop to the ground at kHailGravity
constexpr vec4 kHail = Rgb(0x6fb6f0, 0.9f); // ice blue that reads on white ice

engine::SceneObject& IceRain(engine::World& world, engine::SceneObject& shelf, const rw::TrapTuning& tuning) {
    engine::SceneObject& root = world.CreateObject("IceRain", &shelf);
    auto& rain = root.AddComponent<rw::IceRainController>();
    rain.settings = tuning.IceRain;
    // Diameter 1: the rain's scale is its size, and it hurts within half of it.
    engine::SceneObject& mark = Child(world, root, "Shadow");
    Show(mark,
         MeshBuilder()
             .Torus(0.5f, 0.025f, kWarn, Place({0, 0.06f, 0}), 32)
             .Torus(0.515f, 0.012f, kWarnRim, Place({0, 0.05f, 0}), 32)
             .Build(),
         false);
    engine::MeshRenderer& wash =
        Show(Child(world, mark, "Fill"), MeshBuilder().Disc(0.5f, vec4(1.0f), Place({0, 0.04f, 0}), 32).Build(), false,
             Rgb(kWarnWash, kRainWash));
    wash.material.SetBlend(engine::BlendMode::Transparent);
    wash.material.SetColor(engine::Material::kEmission, Rgb(kWarnWash) * 0.5f); // red even in the ice's cold light
    Show(Child(world, root, "Cloud", {0, kCloudHeight, 0}),
         MeshBuilder()
             .Sphere(0.3f, Rgb(0xb4c8da), Place({0, 0, 0}, {}, {1, 0.35f, 1}))
             .Sphere(0.2f, Rgb(0xcddbe8), Place({0.18f, 0.07f, 0.08f}, {}, {1, 0.4f, 1}))
             .Sphere(0.18f, Rgb(0xa2b8cc), Place({-0.18f, 0.05f, -0.08f}, {}, {1, 0.4f, 1}))
             .Build(),
         false, kCloudTint)
        .material.SetFloat(engine::Material::kGroundVeil, 1.0f);
    engine::SceneObject& hailObject = Child(world, root, "Hail", {0, kHailTop, 0});
    hailObject.SetLocalEulerAngles({90, 0, 0}); // the emitting circle lies flat
    auto& hail = Effect(hailObject, kHail, kHailRate, kHailSize, 0.0f, true);
    hail.shape.shape = engine::EmitShape::Circle;
    hail.shape.radius = 0.45f; // inside the mark's edge
    hail.main.gravityModifier = kHailGravity;
    hail.main.startLifetime = {kHailFallSeconds * 0.9f, kHailFallSeconds};
    hail.main.simulationSpace = engine::SimulationSpace::World; // pellets keep their size as the rain grows
    hail.blend = engine::BlendMode::Transparent;
    rain.audioSource = Sound(root, true);
    return root;
}

// --- the tentacle of the swamp, with its rise, sway, lash and sink

std::string SegmentPath(int index) {
    std::string path = "Stalk";
    for (int i = 0; i <= index; ++i)
        path += "/Seg" + std::to_string(i);
    return path;
}

std::shared_ptr<engine::AnimatorController> TentacleClips() {
    auto born = std::make_shared<engine::AnimationClip>("Born", kTentacleBornSeconds, false);
    rw::ClipKeys(*born).Scale("Stalk", {{0.0f, vec3(0.2f, 0.0f, 0.2f)}, {0.7f, vec3(1.1f)}, {1.0f, vec3(1.0f)}});
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 2.0f, true);
    rw::ClipKeys idleKeys(*idle);
    for (int i = 0; i < kSegments; ++i) {
        float sway = 6.0f + 3.0f * static_cast<float>(i);
        idleKeys.Rotate(SegmentPath(i),
                        {{0.0f, vec3(sway, 0, 0)}, {0.5f, vec3(-sway, 0, 0)}, {1.0f, vec3(sway, 0, 0)}});
    }
    auto attack = std::make_shared<engine::AnimationClip>("Attack", kTentacleAttackSeconds, false);
    rw::ClipKeys attackKeys(*attack);
    for (int i = 0; i < kSegments; ++i)
        attackKeys.Rotate(SegmentPath(i), {{0.0f, vec3(0)},
                                           {0.35f, vec3(-18, 0, 0)},
                                           {0.5f, vec3(28, 0, 0)},
                                           {0.75f, vec3(24, 0, 0)},
                                           {1.0f, vec3(0)}});
    attack->Event("GiveDamage", kTentacleAttackSeconds * 0.5f);
    attack->Event("AttackingEnd", kTentacleAttackSeconds * 0.98f);
    auto sink = std::make_shared<engine::AnimationClip>("Die", kTentacleSinkSeconds, false);
    rw::ClipKeys(*sink).Scale("Stalk",
                              {{0.0f, vec3(1.0f)}, {0.3f, vec3(1.1f, 0.9f, 1.1f)}, {1.0f, vec3(0.2f, 0, 0.2f)}});
    sink->Event("Spawn", kTentacleSinkSeconds * 0.98f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Born", born);
    controller->AddState("Idle", idle);
    controller->AddState("Attack", attack);
    controller->AddState("Die", sink);
    return controller;
}

engine::SceneObject& Tentacle(engine::World& world, engine::SceneObject& shelf, const rw::TrapTuning& tuning) {
    engine::SceneObject& root = world.CreateObject("Tentacle", &shelf);
    Show(Child(world, root, "Hole"),
         MeshBuilder()
             .Disc(1.6f, Rgb(0x2a1f33), Place({0, 0.03f, 0}), 18)
             .Torus(1.6f, 0.06f, kWarn, Place({0, 0.05f, 0}), 18)
             .Build(),
         false);
    engine::SceneObject* link = &Child(world, root, "Stalk");
    const float length = 1.4f;
    for (int i = 0; i < kSegments; ++i) {
        float radius = 0.75f - 0.14f * static_cast<float>(i);
        engine::SceneObject& segment = Child(world, *link, "Seg" + std::to_string(i), {0, i == 0 ? 0.0f : length, 0});
        MeshBuilder b;
        b.Capsule(radius, length + radius, Rgb(0x8a4fc8), Place({0, length * 0.5f, 0}));
        b.Sphere(radius * 0.3f, Rgb(0xf0c8ff), Place({0, length * 0.4f, radius * 0.85f}, {}, {1, 1, 0.5f}));
        b.Sphere(radius * 0.22f, Rgb(0xf0c8ff), Place({0, length * 0.8f, radius * 0.8f}, {}, {1, 1, 0.5f}));
        if (i == kSegments - 1) b.Cone(radius, 1.0f, Rgb(0xa864e8), Place({0, length + 0.4f, 0}));
        Show(segment, b.Build(), i == 0);
        link = &segment;
    }
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(TentacleClips());
    auto& tentacle = root.AddComponent<rw::TentacleController>();
    tentacle.tentacleSettings = tuning.Tentacle;
    tentacle.Animator = animator;
    auto& mud = Burst(Child(world, root, "Mud", {0, 0.3f, 0}), Rgb(0x5a3a6a), 24, 0.5f, 4.0f);
    tentacle.particle = mud;
    return root;
}

// --- the turret of the lava land, with its four beams

std::shared_ptr<engine::AnimatorController> TurretClips() {
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.6f, true);
    rw::ClipKeys(*idle).Move("Head", {{0.0f, vec3(0, 2.2f, 0)}, {0.5f, vec3(0, 2.3f, 0)}, {1.0f, vec3(0, 2.2f, 0)}});
    auto laser = std::make_shared<engine::AnimationClip>("LaserWeapon", 0.4f, true);
    rw::ClipKeys(*laser)
        .Move("Head", {{0.0f, vec3(0, 2.45f, 0)}, {0.5f, vec3(0, 2.5f, 0)}, {1.0f, vec3(0, 2.45f, 0)}})
        .Scale("Head", {{0.0f, vec3(1.0f)}, {0.5f, vec3(1.06f)}, {1.0f, vec3(1.0f)}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", idle);
    controller->AddState("LaserWeapon", laser);
    return controller;
}

engine::SceneObject& Turret(engine::World& world, engine::SceneObject& shelf, const rw::TrapTuning& tuning) {
    engine::SceneObject& root = world.CreateObject("Turret", &shelf);
    Show(Child(world, root, "Base"), MeshBuilder()
                                         .HexPrism(1.6f, 1.0f, Rgb(0x3a3036), Place({0, 0.5f, 0}))
                                         .HexPrism(1.2f, 0.8f, Rgb(0x5a4a50), Place({0, 1.4f, 0}))
                                         .Torus(1.7f, 0.08f, kWarn, Place({0, 0.06f, 0}), 18)
                                         .Build());
    engine::SceneObject& head = Child(world, root, "Head", {0, 2.2f, 0});
    MeshBuilder b;
    b.Sphere(1.0f, Rgb(0x6a5a62), Place({0, 0.3f, 0}, {}, {1, 0.8f, 1}));
    const vec3 barrels[4] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
    for (const vec3& d : barrels) {
        float yaw = glm::degrees(std::atan2(d.x, d.z));
        b.Cylinder(0.22f, 1.0f, Rgb(0x2a2226), Place(d * 1.1f + vec3(0, 0.3f, 0), {90, yaw, 0}));
        b.Sphere(0.2f, Rgb(0xff7a30), Place(d * 1.6f + vec3(0, 0.3f, 0)));
    }
    Show(head, b.Build(), false).material.SetColor(engine::Material::kEmission, vec4(0.25f, 0.05f, 0.0f, 1.0f));
    auto& turret = root.AddComponent<rw::TurretController>();
    turret.turretSettings = tuning.Turret;
    const char* names[4] = {"BeamFront", "BeamBack", "BeamRight", "BeamLeft"};
    const float yaws[4] = {0.0f, 180.0f, 90.0f, -90.0f};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& beamObject = Child(world, root, names[i], {0, 2.5f, 0});
        beamObject.SetLocalEulerAngles({0, yaws[i], 0});
        // One particle a frame at this speed overlaps into a solid beam 100 units long.
        auto& beam = Effect(beamObject, vec4(1.0f), 60.0f, 1.0f, 25.0f, false);
        beam.shape.shape = engine::EmitShape::Cone;
        beam.shape.angle = 0.5f;
        beam.shape.radius = 0.1f;
        beam.main.startLifetime = {4.0f, 4.0f};
        beam.main.maxParticles = 300;
        beam.main.simulationSpace = engine::SimulationSpace::Local;
        beam.colorOverLifetime.enabled = true; // white while charging, warm red once it bites
        beam.colorOverLifetime.color.keys = {{0.0f, kWarn}, {1.0f, vec4(kWarn.r, kWarn.g * 0.5f, 0.1f, 0.8f)}};
        turret.particles.emplace_back(beam);
    }
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(TurretClips());
    turret.animator = animator;
    turret.Sources.emplace_back(Sound(root, true));
    turret.makeTurretTween = [](engine::SceneObject& self) {
        return engine::Tweens::LocalRotate(self, {0, 360, 0}, kTurretTurnSeconds, engine::RotateMode::Beyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(engine::TweenCore::kInfiniteLoops, engine::LoopType::Incremental);
    };
    return root;
}

// --- the box and its power-ups

engine::SceneObject& BoxTemplate(engine::World& world, engine::SceneObject& shelf, const rw::TrapTuning& tuning) {
    engine::SceneObject& root = world.CreateObject("Box", &shelf);
    const vec4 wood = Rgb(0xc58a4a), band = Rgb(0x7a4e2a), gold = Rgb(0xffd24a);
    Show(Child(world, root, "Crate"), MeshBuilder()
                                          .RoundedBox({1.6f, 1.6f, 1.6f}, 0.15f, wood, Place({0, 0.8f, 0}))
                                          .Box({1.66f, 0.22f, 1.66f}, band, Place({0, 0.35f, 0}))
                                          .Box({1.66f, 0.22f, 1.66f}, band, Place({0, 1.25f, 0}))
                                          .Box({0.22f, 1.66f, 1.66f}, band, Place({0, 0.8f, 0}))
                                          .Sphere(0.22f, gold, Place({0, 0.8f, 0.84f}, {}, {1, 1, 0.4f}))
                                          .Build());
    auto& data = root.AddComponent<rw::BoxVariables>();
    data.ObjectType = rw::ObjectType::Box;
    data.BoxSettings = tuning.Box;
    data.HitColor = engine::Material(vec4(1.0f));
    data.HitColor.SetColor(engine::Material::kEmission, vec4(0.9f, 0.9f, 0.9f, 1.0f));
    const float half = 0.8f;
    for (vec3 corner : {vec3(-half, 0, -half), vec3(half, 0, -half), vec3(half, 0, half)})
        data.Corners.emplace_back(Child(world, root, "Corner", corner));
    auto& splinters = Burst(Child(world, root, "Splinters", {0, 1, 0}), wood, 26, 0.35f, 6.0f);
    data.DeadParticle = splinters;
    auto& box = root.AddComponent<rw::BoxController>();
    box.boxVariables = data;
    for (const rw::TrapTuning::Drop& drop : tuning.Drops)
        box.itemDrops.push_back({drop.Type, drop.Rate});
    return root;
}

engine::MeshPtr PowerUpModel(rw::ObjectType kind) {
    MeshBuilder b;
    switch (kind) {
    case rw::ObjectType::AttackCollectable: // a sword
        b.Box({0.22f, 1.3f, 0.08f}, Rgb(0xe8eef5), Place({0, 1.2f, 0}))
            .Cone(0.11f, 0.3f, Rgb(0xe8eef5), Place({0, 2.0f, 0}, {}, {1, 1, 0.35f}))
            .Box({0.7f, 0.14f, 0.16f}, Rgb(0xd8343a), Place({0, 0.55f, 0}))
            .Cylinder(0.08f, 0.4f, Rgb(0x6a3a22), Place({0, 0.3f, 0}))
            .Sphere(0.12f, Rgb(0xffd24a), Place({0, 0.08f, 0}));
        break;
    case rw::ObjectType::SpeedCollectable: // a winged boot
        b.RoundedBox({0.5f, 0.8f, 0.5f}, 0.12f, Rgb(0x3a8fe8), Place({0, 0.8f, -0.05f}))
            .RoundedBox({0.5f, 0.3f, 0.9f}, 0.12f, Rgb(0x3a8fe8), Place({0, 0.4f, 0.15f}))
            .Cone(0.35f, 0.8f, Rgb(0xf5fbff), Place({0.35f, 1.0f, -0.2f}, {0, 0, -70}, {1, 1, 0.3f}))
            .Cone(0.35f, 0.8f, Rgb(0xf5fbff), Place({-0.35f, 1.0f, -0.2f}, {0, 0, 70}, {1, 1, 0.3f}));
        break;
    case rw::ObjectType::GoldCollectable: // a coin stack
        b.Cylinder(0.5f, 0.18f, Rgb(0xffc83a), Place({0, 0.1f, 0}), 12)
            .Cylinder(0.5f, 0.18f, Rgb(0xffd85a), Place({0.05f, 0.3f, 0.02f}), 12)
            .Cylinder(0.55f, 0.14f, Rgb(0xffe27a), Place({0, 1.0f, 0}, {90, 0, 0}), 12)
            .Cylinder(0.3f, 0.16f, Rgb(0xe0a020), Place({0, 1.0f, 0}, {90, 0, 0}), 12);
        break;
    default: // a horseshoe magnet
        b.Torus(0.45f, 0.16f, Rgb(0xd8343a), Place({0, 1.0f, 0}, {90, 0, 0}), 12)
            .Box({0.3f, 0.35f, 0.3f}, Rgb(0xe8eef5), Place({0.45f, 0.55f, 0}))
            .Box({0.3f, 0.35f, 0.3f}, Rgb(0xe8eef5), Place({-0.45f, 0.55f, 0}));
        break;
    }
    return b.Build();
}

vec4 PowerUpGlow(rw::ObjectType kind) {
    switch (kind) {
    case rw::ObjectType::AttackCollectable:
        return Rgb(0xff5a4a);
    case rw::ObjectType::SpeedCollectable:
        return Rgb(0x5ac8ff);
    case rw::ObjectType::GoldCollectable:
        return Rgb(0xffd24a);
    default:
        return Rgb(0xff8af0);
    }
}

engine::SceneObject& PowerUp(engine::World& world, engine::SceneObject& shelf, const rw::PowerUpSettings& settings) {
    engine::SceneObject& root = world.CreateObject(std::string(engine::EnumName(settings.type)), &shelf);
    auto& powerUp = root.AddComponent<rw::CollectablePowerUp>();
    powerUp.powerUpSettings = settings;
    engine::SceneObject& model = Child(world, root, "Model");
    Show(model, PowerUpModel(settings.type))
        .material.SetColor(engine::Material::kEmission, vec4(glm::vec3(PowerUpGlow(settings.type)) * 0.25f, 1));
    powerUp.obj = model;
    const vec4 glow = PowerUpGlow(settings.type);
    powerUp.particle = Burst(Child(world, root, "PickUp", {0, 1, 0}), glow, 30, 0.4f, 5.0f);
    auto& hover = Effect(Child(world, root, "Hover", {0, 1, 0}), glow, 30.0f, 0.5f, 1.0f, false);
    hover.shape.shape = engine::EmitShape::Circle;
    hover.shape.radius = 1.5f;
    powerUp.hoveringParticle = hover;
    return root;
}

} // namespace

engine::SceneObject& BuildCircleIndicator(engine::World& world, engine::SceneObject& shelf) {
    constexpr float kUnit = rw::TrapRules::kCircleIndicatorRadius; // the ship's blast and the slam agree on it
    engine::SceneObject& root = world.CreateObject("CircleIndicator", &shelf);
    // The pool lays the indicator flat by a quarter turn about x; the disc is modelled upright for it.
    engine::SceneObject& face = Child(world, root, "Face");
    face.SetLocalEulerAngles({-90, 0, 0});
    Show(face,
         MeshBuilder()
             .Torus(kUnit, 0.09f, kWarn, Place({0, 0.04f, 0}), 24)
             .Torus(kUnit + 0.13f, 0.05f, kWarnRim, Place({0, 0.04f, 0}), 24) // reads on the bright lands
             .Torus(kUnit * 0.4f, 0.07f, kWarn, Place({0, 0.04f, 0}), 16)
             .Build(),
         false);
    // The area itself is a see-through wash: the heroes, the orbs and the ground inside stay in view
    // while the rings say where the blow lands.
    engine::MeshRenderer& fill =
        Show(Child(world, face, "Fill"), MeshBuilder().Disc(kUnit, vec4(1.0f), Place({0, 0.02f, 0}), 24).Build(), false,
             Rgb(kWarnWash, kWarningWash));
    fill.material.SetBlend(engine::BlendMode::Transparent);
    fill.material.SetColor(engine::Material::kEmission, Rgb(kWarnWash) * 0.7f); // vivid in shade and on dark lands
    auto& pulse = Effect(face, kWarn, 20.0f, 0.5f, 0.5f, false);
    pulse.shape.shape = engine::EmitShape::Circle;
    pulse.shape.radius = kUnit;
    return root;
}

engine::SceneObject& BuildTrapTemplate(engine::World& world, engine::SceneObject& shelf, rw::MapType land,
                                       const rw::TrapTuning& tuning) {
    switch (land) {
    case rw::MapType::Green:
        return Ship(world, shelf, tuning);
    case rw::MapType::Yellow:
        return SandStorm(world, shelf, tuning);
    case rw::MapType::Blue:
        return IceRain(world, shelf, tuning);
    case rw::MapType::Purple:
        return Tentacle(world, shelf, tuning);
    default:
        return Turret(world, shelf, tuning);
    }
}

std::vector<PoolTemplate> BuildPickupTemplates(engine::World& world, engine::SceneObject& shelf,
                                               const rw::TrapTuning& tuning) {
    constexpr int kBoxes = 8, kPowerUps = 6, kIndicators = 24;
    std::vector<PoolTemplate> rows{{rw::ObjectType::Box, &BoxTemplate(world, shelf, tuning), kBoxes}};
    for (const rw::PowerUpSettings& settings : tuning.PowerUps)
        rows.push_back({settings.type, &PowerUp(world, shelf, settings), kPowerUps});
    rows.push_back({rw::ObjectType::CircleIndicator, &BuildCircleIndicator(world, shelf), kIndicators});
    return rows;
}

} // namespace content::maps
