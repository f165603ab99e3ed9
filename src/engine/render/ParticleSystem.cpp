// Particle emission, motion and lifetime.
#include "engine/render/ParticleSystem.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {
// Runs a particle effect from emission to removal. Simulate drives each step: it settles a pending
// play-on-awake, ages the live particles, then lets AdvanceCycle move the clock and emit through
// Emit and SpawnOne. Ageing comes first, so particles born in a step start at age zero. Playing
// governs only emission by the cycle; particles already in flight live on after the cycle ends.
// The drawing helpers derive position, size and colour on demand and leave the stored particle
// unchanged.
constexpr float kStandardGravity = 9.81f; // metres per second squared

// Keys must be in ascending order of time. Outside their range the end values hold, and no keys at
// all gives 1, which leaves a multiplied size or colour as it was. With keys (0, 1) and (0.5, 3),
// t = 0.25 gives f = 0.5 and the value 2.
template <class Key, class Value> Value Interpolate(const std::vector<std::pair<float, Key>>& keys, float t) {
    if (keys.empty()) return Value(1.0f);
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            float f = span > 0.0f ? (t - keys[i - 1].first) / span : 1.0f;
            return glm::mix(keys[i - 1].second, keys[i].second, f);
        }
    }
    return keys.back().second;
}
} // namespace

glm::vec4 LifetimeGradient::Evaluate(float t) const {
    return Interpolate<glm::vec4, glm::vec4>(keys, t);
}

float LifetimeCurve::Evaluate(float t) const {
    return Interpolate<float, float>(keys, t);
}

// Gives each system its own random sequence, so that identical effects started together do not
// look alike.
uint64_t ParticleSystem::NextSeed() {
    static uint64_t next = 0x5eed;
    return ++next;
}

// ---------------------------------------------------------------- control

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> out;
    for (auto& child : Owner().Children())
        for (ParticleSystem* system : child->GetComponentsInChildren<ParticleSystem>(true))
            out.push_back(system);
    return out;
}

// A paused system resumes with its clock untouched, a stopped one starts a new cycle, and a
// playing one carries on. Children are called with false because Children() already searches each
// child's subtree.
void ParticleSystem::Play(bool withChildren) {
    awakePlayPending_ = false;
    if (paused_) {
        paused_ = false;
    } else if (!playing_) {
        // The start delay is the negative part of the clock; the cycle proper begins at 0.
        time_ = -main.startDelay;
        emitDebt_ = 0.0f;
        playing_ = true;
        // Bursts at time 0 fire at once, not a frame late.
        if (main.startDelay <= 0.0f) EmitBurstsBetween(-1.0f, 0.0f);
    }
    playing_ = true;
    if (withChildren)
        for (ParticleSystem* child : Children())
            child->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    awakePlayPending_ = false;
    playing_ = false;
    paused_ = false;
    if (withChildren)
        for (ParticleSystem* child : Children())
            child->Stop(false);
}

void ParticleSystem::Pause(bool withChildren) {
    // An idle, empty system is not marked paused; otherwise the next Play would take the resume
    // branch and skip resetting the clock.
    if (playing_ || !particles_.empty()) paused_ = true;
    if (withChildren)
        for (ParticleSystem* child : Children())
            child->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (ParticleSystem* child : Children())
            child->Clear(false);
}

void ParticleSystem::OnEnable() {
    if (auto* registry = RenderRegistry::Current()) registry->particles.Add(this);
    awakePlayPending_ = true;
}

void ParticleSystem::OnDisable() {
    if (auto* registry = RenderRegistry::Current()) registry->particles.Remove(this);
    Stop(false);
    Clear(false);
    awakePlayPending_ = false;
}

// ---------------------------------------------------------------- simulation

void ParticleSystem::Simulate(float dt) {
    // This comes before the checks on pause and dt, so a step of zero length still starts the
    // effect. An explicit Play or Stop made earlier has cleared the flag and wins.
    if (awakePlayPending_) {
        awakePlayPending_ = false;
        if (main.playOnAwake) Play(false);
    }
    if (paused_ || dt <= 0.0f) return;
    AgeParticles(dt);
    if (playing_) AdvanceCycle(dt);
}

void ParticleSystem::AdvanceCycle(float dt) {
    float from = time_;
    time_ += dt;
    if (time_ < 0.0f) return;
    float start = std::max(from, 0.0f);
    float end = std::min(time_, main.duration);
    if (emission.enabled && end > start) {
        // Carries the fraction over between steps: at 10 per second, a step of 0.25 owes 2.5,
        // emits 2 and keeps 0.5, and the next step emits 3.
        emitDebt_ += emission.rateOverTime * (end - start);
        int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
    }
    // Takes `from`, not `start`: the lower bound is exclusive, so when a delay runs out between
    // -0.1 and 0.1, starting at 0 would miss a burst at time 0.
    EmitBurstsBetween(from, end);
    if (time_ < main.duration) return;
    if (main.looping && main.duration > 0.0f) {
        time_ = std::fmod(time_, main.duration);
        // Fires the new cycle's early bursts: with a duration of 1, a clock of 1.25 wraps to 0.25,
        // and the bound of -1 lets in a burst at time 0. The next step starts from 0.25, so they
        // do not repeat.
        EmitBurstsBetween(-1.0f, time_);
    } else {
        playing_ = false;
    }
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
    if (!emission.enabled) return;
    for (const Burst& burst : emission.bursts)
        if (burst.time > from && burst.time <= to) Emit(burst.count);
}

// Particles beyond the cap are dropped, not queued: with 498 alive and a cap of 500, a count of 10
// spawns 2.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i)
        SpawnOne();
}

void ParticleSystem::SpawnOne() {
    glm::vec3 position(0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    auto unit = [&] { return random_.Range(-1.0f, 1.0f); };
    switch (shape.shape) {
    case EmitShape::Sphere: {
        glm::vec3 d(unit(), unit(), unit());
        // A vector this close to zero has no usable direction to normalise, so it falls back to
        // straight up.
        direction = glm::length(d) > 1e-4f ? glm::normalize(d) : glm::vec3(0, 1, 0);
        position = direction * shape.radius * random_.Value();
        break;
    }
    case EmitShape::Cone: {
        float spread = glm::radians(shape.angle) * std::sqrt(random_.Value());
        float around = random_.Range(0.0f, glm::two_pi<float>());
        glm::vec2 ring(std::cos(around), std::sin(around));
        direction = glm::vec3(ring * std::sin(spread), std::cos(spread));
        // The square root spreads starts evenly over the disc, where a plain factor would crowd
        // the centre: a draw of 0.25 lands at half the radius, which encloses a quarter of the
        // area.
        position = glm::vec3(ring * shape.radius * std::sqrt(random_.Value()), 0.0f);
        break;
    }
    case EmitShape::Circle: {
        float around = random_.Range(0.0f, glm::two_pi<float>());
        direction = glm::vec3(std::cos(around), std::sin(around), 0.0f);
        position = direction * shape.radius * std::sqrt(random_.Value());
        break;
    }
    case EmitShape::Box:
        position = glm::vec3(unit(), unit(), unit()) * shape.boxSize * 0.5f;
        break;
    }
    Particle p{};
    p.velocity = direction * main.startSpeed.Pick(random_);
    p.position = position;
    // World particles are placed once, at birth, and do not follow the object afterwards; local
    // ones stay in object space until WorldPosition converts them.
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = Owner().TransformPoint(position);
        p.velocity = Owner().TransformDirection(p.velocity);
    }
    // The floor keeps the age / lifetime divisions in DrawnSize and DrawnColor away from zero.
    p.lifetime = std::max(main.startLifetime.Pick(random_), 1e-3f);
    p.size = main.startSize.Pick(random_);
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::AgeParticles(float dt) {
    glm::vec3 gravity(0.0f, -kStandardGravity * main.gravityModifier, 0.0f);
    // Local velocities are in the object's axes, so world-down is turned into them; without this a
    // tilted emitter's particles would fall sideways.
    if (main.simulationSpace == SimulationSpace::Local) gravity = glm::inverse(Owner().Rotation()) * gravity;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == SimulationSpace::World ? p.position : Owner().TransformPoint(p.position);
}

float ParticleSystem::DrawnSize(const Particle& p) const {
    float size = p.size;
    // Only the x scale counts, and only in local space; world particles keep their size whatever
    // the object's scale.
    if (main.simulationSpace == SimulationSpace::Local) size *= Owner().LossyScale().x;
    if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(p.age / p.lifetime);
    return size;
}

glm::vec4 ParticleSystem::DrawnColor(const Particle& p) const {
    glm::vec4 color = p.color;
    if (colorOverLifetime.enabled) color *= colorOverLifetime.color.Evaluate(p.age / p.lifetime);
    return color;
}

} // namespace engine
