// The projectile skill: at every level interval of running play a homing shot leaves for the enemy
// closest to the squad; at max level it bursts on arrival and hits everything within two units.
#pragma once
#include "battlefield/skills/BaseSkillController.h"
#include "core/tuning/ProjectileSkillSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class ProjectileSkillController : public BaseSkillController {
    RW_COMPONENT(ProjectileSkillController)
public:
    static constexpr float kSplashRadius = 2.0f;
    // Seconds a max-level shot whose target died stays before it goes back to the pool.
    static constexpr float kLingerSeconds = 2.0f;
    static constexpr int kMaxCount = 7;

    ProjectileSkillSettings projectileSkillSettings;
    engine::Ref<engine::ParticleSystem> projectileParticle;

    ProjectileSkillController() { Type = ObjectType::ProjectileSkill; }

    void CheckSkillEvent(EventArgs& args) override;
    void MaxLevel() override;
    void PlayAttackStartSound();

private:
    engine::Routine ProjectileRoutine();
    engine::Routine AttackRoutine(engine::Ref<EnemyController> enemy, engine::Ref<engine::SceneObject> projectile,
                                  float damage, AttackType attackType);
    void Fire(EnemyController& enemy);
    void Hit(EnemyController& enemy, float damage, AttackType attackType);
    static void Return(const engine::Ref<engine::SceneObject>& projectile);
    static float Reach(const EnemyController& enemy);
};

} // namespace rw
