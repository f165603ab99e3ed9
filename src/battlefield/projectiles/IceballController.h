// The ice mage's shot: hits once and chills its target (or everything within a step of the hit
// with the area item); its freezing field holds enemies in ice for a while.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/IceBallSettings.h"

namespace engine {
class ParticleSystem;
}

namespace rw {

class IceballController : public BaseProjectileController {
    RW_COMPONENT(IceballController)
public:
    static constexpr float kAreaRadius = 1.0f; // units around the hit with the area item
    static constexpr float kFieldGrowSeconds = 0.1f;
    static constexpr float kFieldShrinkSeconds = 0.5f;

    IceBallSettings iceBallSettings;
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::SceneObject> ulti;
    engine::Ref<engine::SceneObject> particleParent;
    engine::Ref<engine::ParticleSystem> particle;
    float iceTime = 0.0f; // seconds of ice per hit
    bool isArea = false;

    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    void Attack() override;
    // Opens the freezing field where the ball is.
    void UltiAttack();

private:
    engine::Routine DestroyRoutine();
};

} // namespace rw
