// Particle effects: hits, deaths, level-ups, buffs, spawns. Simulated at the animation stage whether
// or not anything draws, so that durations and IsAlive hold in tests and on a server; drawn as
// camera-facing soft discs. Child systems play, stop and clear with their parent.
#pragma once
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A value drawn uniformly between two bounds; a single number means both.
struct RandomRange {
    float min = 0.0f;
    float max = 0.0f;
    RandomRange(float value = 0.0f) : min(value), max(value) {}
    RandomRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

// Colour keys over normalised lifetime, interpolated linearly.
struct LifetimeGradient {
    std::vector<std::pair<float, glm::vec4>> keys{{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f)}};
    glm::vec4 Evaluate(float t) const;
};

// Float keys over normalised lifetime, interpolated linearly.
struct LifetimeCurve {
    std::vector<std::pair<float, float>> keys{{0.0f, 1.0f}, {1.0f, 1.0f}};
    float Evaluate(float t) const;
};

enum class SimulationSpace : uint8_t { Local, World };
enum class EmitShape : uint8_t { Sphere, Cone, Circle, Box };

class ParticleSystem : public Component {
    RW_COMPONENT(ParticleSystem)
public:
    struct MainModule {
        float duration = 1.0f; // seconds of one cycle
        bool looping = false;
        bool playOnAwake = true; // plays at the first step after it is enabled (set-up code runs first)
        float startDelay = 0.0f;
        RandomRange startLifetime{1.0f};
        RandomRange startSpeed{3.0f};
        RandomRange startSize{0.3f};
        glm::vec4 startColor{1.0f};
        float gravityModifier = 0.0f; // multiples of standard gravity, pulling down
        SimulationSpace simulationSpace = SimulationSpace::World;
        int maxParticles = 500;
    } main;

    struct Burst {
        float time = 0.0f; // seconds into the cycle
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f; // particles per second
        std::vector<Burst> bursts;
    } emission;

    // Where particles start and which way they fly (local space; cones and boxes along +z,
    // circles in the xy plane).
    struct ShapeModule {
        EmitShape shape = EmitShape::Sphere;
        float radius = 0.5f;
        float angle = 25.0f; // cone half-angle, degrees
        glm::vec3 boxSize{1.0f};
    } shape;

    struct ColorOverLifetimeModule {
        bool enabled = false;
        LifetimeGradient color;
    } colorOverLifetime;

    struct SizeOverLifetimeModule {
        bool enabled = false;
        LifetimeCurve size;
    } sizeOverLifetime;

    BlendMode blend = BlendMode::Additive;

    struct Particle {
        glm::vec3 position; // in the simulation space
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        glm::vec4 color;
    };

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    // Playing, or particles still in flight.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle (negative during the start delay).
    float Time() const { return time_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Advances the simulation by `dt` game seconds; the world calls it once a frame.
    void Simulate(float dt);
    // A particle's place and look as drawn: world position, size and colour after the lifetime modules.
    glm::vec3 WorldPosition(const Particle& p) const;
    float DrawnSize(const Particle& p) const;
    glm::vec4 DrawnColor(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Children() const;
    void AdvanceCycle(float dt);
    void EmitBurstsBetween(float from, float to);
    void SpawnOne();
    void AgeParticles(float dt);

    std::vector<Particle> particles_;
    Random random_{NextSeed()};
    float time_ = 0.0f;
    float emitDebt_ = 0.0f; // fractional particles owed by the rate
    bool playing_ = false;
    bool awakePlayPending_ = false; // play-on-awake waits for the first step, after set-up code ran
    bool paused_ = false;
    static uint64_t NextSeed();
};

} // namespace engine
