// A power-up a broken box drops: it hops in place, waits to be picked up by the squad, then gives
// its bonus: more attack or speed for a while, gold, or every orb drawn to the squad. A win takes
// back a bonus still running and clears the power-ups lying on the map.
#pragma once
#include "battlefield/maps/Point.h"
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/IPoolable.h"
#include "core/tuning/PowerUpSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace rw {

class BoxController;
class PlayerController;

class CollectablePowerUp : public engine::Component, public IPoolable {
    RW_COMPONENT(CollectablePowerUp)
public:
    static constexpr float kFirstHopHeight = 2.0f;
    static constexpr float kFirstHopSeconds = 1.0f;
    static constexpr float kSecondHopHeight = 1.0f;
    static constexpr float kSecondHopSeconds = 0.5f;
    static constexpr float kCheckInterval = 0.2f; // seconds between pick-up tests
    static constexpr float kPickUpSeconds = 0.1f; // the flight into the circle
    static constexpr float kHoverHeight = 8.0f;   // units above the circle the bonus glow floats
    static constexpr float kHoverSeconds = 2.0f;  // real seconds the glow shows

    PowerUpSettings powerUpSettings;
    ObjectType type = ObjectType::AttackCollectable;
    int32_t BuffValue = 0;
    float BuffDuration = 0.0f;
    bool isSpeedOn = false;
    bool isPowerOn = false;
    engine::Ref<BoxController> boxController;
    engine::Ref<engine::ParticleSystem> hoveringParticle;
    std::vector<engine::Ref<PlayerController>> buffedPlayers;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::SceneObject> obj;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize(BoxController& box);
    engine::Routine CheckRoutine();
    void GivePowerUp();
    engine::Routine AttackDebuffRoutine();
    engine::Routine SppedDebuffRoutine();
    void GiveBuffToNewPlayer(EventArgs& args);
    void Reset() override;

    // PlayerDead: a hero that left holds the bonus no more.
    void ForgetPlayer(EventArgs& args);

private:
    Point point_; // the box's point, kept here: the box itself may be reused meanwhile
    bool pooled_ = false;

    void Hop();
    void ShowHovering();
    void ReturnToPool();
};

} // namespace rw
