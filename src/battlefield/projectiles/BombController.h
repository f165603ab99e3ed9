// A lobbed bomb: the bomber hero throws it at a point and it damages the enemies round the spot
// where it lands, if it lands inside the footprint of the enemy nearest to it; the ship trap lobs
// the same bombs and shows only their blast.
//
//   bomb->Initialize(ObjectType::Bomb, false, damage, isUltiActive, critic);  // in the hand
//   bomb->Movement(targetEnemy->Owner().Position());                          // lands there
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/BombSettings.h"
#include "engine/tweens/Tween.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace rw {

class BombController : public BaseProjectileController {
    RW_COMPONENT(BombController)
public:
    BombController();

    static constexpr float kModelBackSeconds = 0.4f; // real time until the ship's bomb shows again

    BombSettings bombSettings;
    float jumpPower = 0.0f;
    float radius = 0.0f;
    engine::Ref<engine::SceneObject> particleTransform;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::SceneObject> model;
    std::vector<engine::Ref<HumanoidController>> controllers;

    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    // `point` is the landing point in world space, not a direction.
    void Movement(glm::vec3 point) override;
    void CheckTarget() override;
    void Attack() override;
    engine::Routine ResetRoutine() override;
    using BaseProjectileController::Reset;

    // The blast's look without damage, for the ship's volleys.
    void PlayParticle();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowModel(bool shown);
    void Land();
    void WinReset();
    engine::Tween modelBack_;
};

} // namespace rw
