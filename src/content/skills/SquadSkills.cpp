// The skills' looks and their place on the squad circle.
#include "content/skills/SquadSkills.h"

#include "battlefield/skills/FireSkillController.h"
#include "battlefield/skills/HelesonSkillController.h"
#include "battlefield/skills/LightningSkillController.h"
#include "battlefield/skills/MeteorController.h"
#include "battlefield/skills/MeteorSkillController.h"
#include "battlefield/skills/NovaSkillController.h"
#include "battlefield/skills/ProjectileSkillController.h"
#include "battlefield/skills/SkillTuning.h"
#include "battlefield/skills/TornadoSkillController.h"
#include "content/kit/MeshBuilder.h"
#include "core/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenPlayer.h"
#include "engine/tweens/Tweens.h"

namespace content::skills {

namespace {

using engine::SceneObject;
using glm::vec3;
using glm::vec4;

// Pooled objects made in advance and the most of each kind (blades: one per level).
constexpr int kBladeCount = 7;
// Builds the scene objects of the squad's seven skills. A holder with the skill's controller goes
// under the squad circle for each of them, so it moves with the squad, while blades, strikes,
// meteors, shots and tornados are made as inactive templates at the world's root and registered
// with the object pool. The flame and the nova have no pool entry: their visuals are permanent
// children of their holders. BuildSquadSkills drives it all, and small helpers add the meshes,
// spins and particles.
constexpr int kEffectPoolSize = 8;
constexpr int kMeteorPoolSize = 16;
constexpr int kShotPoolSize = 12;
constexpr int kTornadoPoolSize = 16;

// Skills are friendly: warm-white and saturated, unlike the warm red that marks danger.
constexpr vec4 kFlameCore{1.0f, 0.85f, 0.3f, 1.0f};
constexpr vec4 kFlameOuter{1.0f, 0.45f, 0.1f, 0.85f};
constexpr vec4 kSteel{0.86f, 0.9f, 0.97f, 1.0f};
constexpr vec4 kGold{1.0f, 0.78f, 0.25f, 1.0f};
constexpr vec4 kBolt{0.75f, 0.92f, 1.0f, 1.0f};
constexpr vec4 kRock{0.42f, 0.24f, 0.18f, 1.0f};
constexpr vec4 kEmber{1.0f, 0.5f, 0.12f, 1.0f};
constexpr vec4 kNova{0.55f, 0.85f, 1.0f, 0.55f};
constexpr vec4 kShot{0.95f, 0.45f, 1.0f, 1.0f};
constexpr vec4 kWind{0.85f, 0.92f, 1.0f, 1.0f};

// The position is local to the parent, so an offset given here follows the parent's movement,
// turning and scale.
SceneObject& Child(engine::World& world, SceneObject& parent, const char* name, vec3 at = vec3(0.0f)) {
    SceneObject& child = world.CreateObject(name, &parent);
    child.SetLocalPosition(at);
    return child;
}

// The colours are baked into the mesh by MeshBuilder, and the material stays white so as not to
// tint them. With glow the colours are added to what lies behind, which suits light but would make
// dark shapes vanish.
void Show(SceneObject& object, engine::MeshPtr mesh, bool glow = false) {
    engine::Material material(vec4(1.0f));
    if (glow) material.SetBlend(engine::BlendMode::Additive);
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Half see-through, blended over the ground rather than brightening it (smoke, scorch, wind).
void ShowVeiled(SceneObject& object, engine::MeshPtr mesh, float opacity) {
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), engine::Material(vec4(1.0f, 1.0f, 1.0f, opacity)));
}

// A turning carrier: one full turn about y every `seconds`, for ever.
engine::TweenPlayer& Spin(SceneObject& object, float seconds, bool autoPlay = true) {
    auto& spin = object.AddComponent<engine::TweenPlayer>();
    spin.recipe = [](SceneObject& o, float duration) -> engine::Tween {
        // Beyond360 is needed because 0 and 360 degrees are the same orientation: a shortest-path
        // rotation would not move at all.
        return engine::Tweens::LocalRotate(o, {0, 360, 0}, duration, engine::RotateMode::Beyond360);
    };
    spin.duration = seconds;
    // Restarting jumps from 360 back to 0, which looks the same, and the linear ease keeps the
    // speed constant over that seam. Another ease would make the object pulse once per turn.
    spin.loopType = engine::LoopType::Restart;
    spin.ease = engine::Ease::Linear;
    spin.autoPlay = autoPlay;
    return spin;
}

// The default is a single burst of 24 that waits to be played. The given speed, size and lifetime
// are upper ends: a speed of 4 yields 2 to 4, a size of 0.3 yields 0.18 to 0.3. Callers that want
// a steady fire switch on looping and a rate afterwards.
engine::ParticleSystem& Sparks(SceneObject& object, vec4 color, float speed, float size, float lifetime) {
    auto& sparks = object.AddComponent<engine::ParticleSystem>();
    sparks.main.startColor = color;
    sparks.main.startSpeed = {speed * 0.5f, speed};
    sparks.main.startSize = {size * 0.6f, size};
    sparks.main.startLifetime = {lifetime * 0.6f, lifetime};
    sparks.main.playOnAwake = false;
    sparks.main.duration = lifetime;
    sparks.emission.rateOverTime = 0.0f;
    sparks.emission.bursts = {{0.0f, 24}};
    sparks.sizeOverLifetime.enabled = true;
    // Particles shrink to nothing over their life, so they don't pop out of view at the end.
    sparks.sizeOverLifetime.size.keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    return sparks;
}

// --- the flame: a cone of fire in front of the squad that the stick (or the carrier) turns
rw::FireSkillController& Flame(engine::World& world, SceneObject& circle, const rw::FireSkillSettings& settings) {
    SceneObject& holder = Child(world, circle, "FireSkill");
    auto& flame = holder.AddComponent<rw::FireSkillController>();
    flame.fireSettings = settings;
    // The carrier has no mesh, and the fire is its sibling, not its child. Its turning therefore
    // reaches the flame only through the controller's rotationParent.
    SceneObject& carrier = Child(world, holder, "FlameCarrier");
    Spin(carrier, 2.5f);
    flame.rotationParent = carrier;
    const float reach = settings.DamageRadius;
    // The fire sits one reach ahead of the holder, so its ground disc runs from the squad's centre
    // outwards: with a DamageRadius of 2 it covers 0 to 4 along z. The disc's -0.32 nearly cancels
    // the 0.35 lift and leaves it 0.03 above the holder's level.
    SceneObject& fire = Child(world, holder, "Flame", {0, 0.35f, reach});
    ShowVeiled(fire,
               MeshBuilder()
                   .Disc(reach, {0.95f, 0.35f, 0.08f, 1.0f}, Place({0, -0.32f, 0}), 20)
                   .Cone(reach * 0.55f, reach * 1.6f, kFlameOuter, Place({0, 0, -reach * 0.2f}, {90, 0, 0}))
                   .Cone(reach * 0.3f, reach * 1.1f, kFlameCore, Place({0, 0.05f, -reach * 0.3f}, {90, 0, 0}))
                   .Build(),
               0.85f);
    auto& embers = Sparks(fire, kEmber, 2.5f, 0.25f, 0.6f);
    embers.main.looping = true;
    embers.main.playOnAwake = true;
    embers.emission.rateOverTime = 30.0f;
    // The preset burst must go, or a looping system would throw 24 extra embers at the start of
    // each cycle.
    embers.emission.bursts.clear();
    embers.shape.shape = engine::EmitShape::Cone;
    fire.SetActive(false);
    flame.fire = fire;
    // A child of the fire at zero offset, so it stays at the middle of the damage disc however the
    // flame is turned.
    flame.attackPosition = Child(world, fire, "FlameCentre");
    return flame;
}

// --- the blades: a turning ring whose blades the pool hands out one per level
rw::HelesonSkillController& Blades(engine::World& world, SceneObject& circle, const rw::HelesonSettings& settings) {
    SceneObject& holder = Child(world, circle, "HelesonSkill");
    auto& blades = holder.AddComponent<rw::HelesonSkillController>();
    blades.helesonSettings = settings;
    // The ring starts empty and is raised 0.6 off the ground; the blades themselves come from the
    // pool.
    SceneObject& ring = Child(world, holder, "BladeRing", {0, 0.6f, 0});
    blades.helesonParent = ring;
    // The lap does not start by itself, because there may be no blade yet; it is started through
    // lapTween. The lap time is taken from the settings once, here.
    blades.lapTween = Spin(ring, settings.LapTime, false);
    return blades;
}

// Two boxes crossed at 45 and -45 degrees make a four-armed blade. An arm is 1.6 times the reach
// from tip to tip, so it extends about 0.8 of the reach from the centre and the drawing stays
// inside the damage radius.
SceneObject& BladeTemplate(engine::World& world, float reach) {
    SceneObject& blade = world.CreateObject("Blade");
    blade.SetActive(false);
    Show(blade, MeshBuilder()
                    .Box({reach * 1.6f, 0.08f, reach * 0.45f}, kSteel, Place({0, 0, 0}, {0, 45, 0}))
                    .Box({reach * 1.6f, 0.08f, reach * 0.45f}, kSteel, Place({0, 0, 0}, {0, -45, 0}))
                    .Cylinder(reach * 0.25f, 0.16f, kGold)
                    .Build());
    // This is the blade's own quick spin, on top of the slower lap that the ring makes around the
    // squad.
    Spin(blade, 0.4f);
    return blade;
}

// --- the lightning: a bolt from the sky onto the struck enemy, sparks at its foot
SceneObject& StrikeTemplate(engine::World& world) {
    SceneObject& strike = world.CreateObject("Strike");
    strike.SetActive(false);
    MeshBuilder bolt;
    const vec3 zigzag[] = {{0, 9, 0}, {0.5f, 7, 0.2f}, {-0.3f, 5, -0.1f}, {0.4f, 3, 0.1f}, {-0.2f, 1.5f, 0}, {0, 0, 0}};
    // Joins neighbouring points with one box each, so six points give five boxes. The test on i +
    // 1 keeps the read of the next point inside the array.
    for (size_t i = 0; i + 1 < std::size(zigzag); ++i) {
        vec3 a = zigzag[i], b = zigzag[i + 1];
        vec3 mid = (a + b) * 0.5f;
        // The points run downwards, so a.y - b.y is positive and the tilt stays within 90 degrees
        // either way. From (0, 9) to (0.5, 7) it is atan2(0.5, 2), about 14 degrees, and the box
        // is centred on (0.25, 8). Depth is left out of the tilt; the steps in z are at most 0.3,
        // so the joints still look closed.
        float tilt = glm::degrees(std::atan2(b.x - a.x, a.y - b.y));
        bolt.Box({0.16f, glm::distance(a, b), 0.16f}, kBolt, Place(mid, {0, 0, tilt}));
    }
    bolt.Disc(0.9f, {0.7f, 0.9f, 1.0f, 0.6f}, Place({0, 0.03f, 0}));
    Show(strike, bolt.Build(), true);
    SceneObject& sparks = Child(world, strike, "Sparks", {0, 0.3f, 0});
    // Plays on its own when the strike becomes active, so no one has to hold a reference to the
    // sparks.
    Sparks(sparks, kBolt, 5.0f, 0.18f, 0.35f).main.playOnAwake = true;
    return strike;
}

// --- the meteors: a glowing rock that falls, then a burning patch of the hit's size
SceneObject& MeteorTemplate(engine::World& world) {
    SceneObject& meteor = world.CreateObject("Meteor");
    meteor.SetActive(false);
    // The controller sits on the root and gets the rock and the burning patch as separate
    // children, so either can be shown or moved without the other.
    auto& controller = meteor.AddComponent<rw::MeteorController>();
    SceneObject& rock = Child(world, meteor, "Rock");
    Show(rock, MeshBuilder()
                   .Sphere(0.55f, kRock, Place({0, 0, 0}, {20, 30, 0}, {1, 0.85f, 1}), 8, 5)
                   .Sphere(0.35f, kEmber, Place({0, 0.45f, 0}))
                   .Cone(0.5f, 1.6f, {1.0f, 0.6f, 0.2f, 0.6f}, Place({0, 1.1f, 0}, {180, 0, 0}))
                   .Build());
    SceneObject& burn = Child(world, meteor, "Burn");
    // The patch is drawn with a radius of 1, so its scale can be read as its radius: a scale of 3
    // covers 3 units. The two discs and the rim lie 0.01 apart in height so that they don't
    // flicker through one another.
    ShowVeiled(burn,
               MeshBuilder()
                   .Disc(1.0f, {0.78f, 0.22f, 0.05f, 1.0f}, Place({0, 0.04f, 0}), 20)
                   .Disc(0.6f, {1.0f, 0.55f, 0.1f, 1.0f}, Place({0, 0.05f, 0}), 16)
                   .Torus(0.97f, 0.05f, kFlameCore, Place({0, 0.06f, 0}), 20, 3)
                   .Build(),
               0.8f);
    auto& flames = Sparks(burn, kEmber, 1.5f, 0.3f, 0.7f);
    flames.main.looping = true;
    flames.main.playOnAwake = true;
    flames.emission.rateOverTime = 18.0f;
    flames.emission.bursts.clear();
    // The patch belongs to the impact and stays off while the rock falls. Its looping flames start
    // when it is activated.
    burn.SetActive(false);
    controller.model = rock;
    controller.particle = burn;
    return meteor;
}

// --- the nova: a faint ring that shows its reach and a flash that runs out to it
rw::NovaSkillController& Nova(engine::World& world, SceneObject& circle, const rw::NovaSettings& settings) {
    SceneObject& holder = Child(world, circle, "BombSkill");
    auto& nova = holder.AddComponent<rw::NovaSkillController>();
    nova.novaSettings = settings;
    SceneObject& reach = Child(world, holder, "NovaReach", {0, 0.05f, 0});
    // The ring has radius 1, so the scale set on it is directly the reach it shows. The identity
    // matrix is passed only to get at the segment counts behind it.
    Show(reach, MeshBuilder().Torus(1.0f, 0.02f, kNova, glm::mat4(1.0f), 32, 3).Build(), true);
    reach.SetLocalScale(0.0f); // shown at the nova's reach from its first grant on
    nova.novaParent = reach;
    SceneObject& flashObject = Child(world, holder, "NovaFlash", {0, 0.4f, 0});
    // Speed times lifetime gives the reach: 2.5 times Radius for 0.4 seconds is exactly Radius.
    // With a Radius of 4 the fastest sparks fly at 10 and stop at 4. Changing the lifetime means
    // changing the 2.5 as well, or the flash no longer ends at the ring.
    auto& flash = Sparks(flashObject, kNova, settings.Radius * 2.5f, 0.4f, 0.4f);
    flash.emission.bursts = {{0.0f, 60}};
    flash.shape.shape = engine::EmitShape::Circle;
    // A circle emitter spreads in its local xy plane; the quarter turn about x lays that plane
    // flat on the ground.
    flashObject.SetLocalEulerAngles({90, 0, 0});
    nova.novaParticle = flash;
    return nova;
}

// --- the homing shot and its max-level splash
SceneObject& ShotTemplate(engine::World& world) {
    SceneObject& shot = world.CreateObject("Shot");
    shot.SetActive(false);
    // A ball with two thin rings at right angles, so the shot shows a ring from whichever side it
    // is seen.
    Show(shot, MeshBuilder()
                   .Sphere(0.26f, kShot)
                   .Torus(0.36f, 0.05f, {1.0f, 0.8f, 1.0f, 1.0f}, Place({0, 0, 0}, {90, 0, 0}), 12, 3)
                   .Torus(0.36f, 0.05f, {1.0f, 0.8f, 1.0f, 1.0f}, Place({0, 0, 0}, {0, 0, 0}), 12, 3)
                   .Build());
    return shot;
}

rw::ProjectileSkillController& Shots(engine::World& world, SceneObject& circle,
                                     const rw::ProjectileSkillSettings& settings) {
    SceneObject& holder = Child(world, circle, "ProjectileSkill");
    auto& shots = holder.AddComponent<rw::ProjectileSkillController>();
    shots.projectileSkillSettings = settings;
    // The splash is made at the world's root and not under the circle, so it can stay where the
    // shot hit while the squad moves on. There is one system for the whole skill, and it stays
    // quiet until played.
    SceneObject& splash = world.CreateObject("ShotSplash");
    shots.projectileParticle = Sparks(splash, kShot, 4.0f, 0.3f, 0.4f);
    return shots;
}

// --- the tornado: a spinning funnel
SceneObject& TornadoTemplate(engine::World& world) {
    SceneObject& tornado = world.CreateObject("Tornado");
    tornado.SetActive(false);
    SceneObject& funnel = Child(world, tornado, "Funnel");
    MeshBuilder wind;
    // Four rings widen as they rise: the lowest has radius 0.16 at height 0.2, the highest 0.55 at
    // height 1.28. Odd rings sit 0.05 off the axis, which makes the funnel wobble as it spins.
    for (int i = 0; i < 4; ++i) {
        float y = 0.2f + 0.36f * static_cast<float>(i);
        float r = 0.16f + 0.13f * static_cast<float>(i);
        wind.Torus(r, 0.05f, kWind, Place({0.05f * static_cast<float>(i % 2), y, 0}), 10, 3);
    }
    wind.Cone(0.4f, 1.45f, {0.7f, 0.8f, 0.92f, 1.0f}, Place({0, 0.75f, 0}, {180, 0, 0}));
    ShowVeiled(funnel, wind.Build(), 0.7f);
    // The spin is on the funnel child, so the tornado's root keeps its own rotation for whoever
    // moves it.
    Spin(funnel, 0.35f);
    return tornado;
}

// For skills that need nothing under the circle but a controller with its settings. The pointer to
// member says which field receives them, and a settings type that doesn't match the controller's
// field fails to compile.
template <class S, class Settings>
S& Plain(engine::World& world, SceneObject& circle, const char* name, const Settings& settings, Settings S::*field) {
    SceneObject& holder = Child(world, circle, name);
    auto& skill = holder.AddComponent<S>();
    skill.*field = settings;
    return skill;
}

} // namespace

// The returned pointers refer to components that belong to the scene, so they are valid only while
// those objects exist. Call it once per world and pool: a second call would add another set of
// holders and append the five pool entries again, since neither is checked for.
SquadSkills BuildSquadSkills(engine::World& world, SceneObject& circle, rw::ObjectPool& pool,
                             const rw::SkillTuning& tuning) {
    SquadSkills skills;
    skills.fire = &Flame(world, circle, tuning.Fire);
    skills.blades = &Blades(world, circle, tuning.Heleson);
    skills.lightning =
        &Plain(world, circle, "ElectricSkill", tuning.Lightning, &rw::LightningSkillController::lightningSettings);
    skills.meteors = &Plain(world, circle, "MeteorSkill", tuning.Meteor, &rw::MeteorSkillController::meteorSettings);
    skills.nova = &Nova(world, circle, tuning.Nova);
    skills.shots = &Shots(world, circle, tuning.Projectile);
    skills.tornados =
        &Plain(world, circle, "TornadoSkill", tuning.Tornado, &rw::TornadoSkillController::tornadoSettings);

    using rw::ObjectType;
    // The blade mesh is sized from DamageRadius here, so a later change to the tuning would not
    // resize it. A further blade level needs a higher kBladeCount, which fills both numbers of
    // this entry.
    pool.Pools.push_back(
        {ObjectType::HelesonSkill, BladeTemplate(world, tuning.Heleson.DamageRadius), kBladeCount, kBladeCount});
    pool.Pools.push_back({ObjectType::ElectricSkill, StrikeTemplate(world), kEffectPoolSize, 0});
    pool.Pools.push_back({ObjectType::MeteorSkill, MeteorTemplate(world), kMeteorPoolSize, 0});
    pool.Pools.push_back({ObjectType::ProjectileSkill, ShotTemplate(world), kShotPoolSize, 0});
    pool.Pools.push_back({ObjectType::TornadoSkill, TornadoTemplate(world), kTornadoPoolSize, 0});
    return skills;
}

} // namespace content::skills
