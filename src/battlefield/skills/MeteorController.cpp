// A meteor's fall, landing hit and burn ticks.
#include "battlefield/skills/MeteorController.h"

#include "battlefield/skills/BaseSkillController.h"
#include "core/enums/AttackType.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/AudioManager.h"
#include "engine/tweens/Tweens.h"

namespace rw {

namespace {

// Hits through the skills' shared rule, which skips the dead.
class MeteorHits : public BaseSkillController {
public:
    using BaseSkillController::DamageArea;
};

} // namespace

// A meteor runs two things at once from Initialize: the fall tween, which ends in Land, and
// DestroyAndAttackRoutine, which deals the burn ticks and returns the object to the pool. Both
// work from the owner's current position, and the lifetime counts from the launch, not from the
// landing. The copy leaves out fallTween, so a clone has no fall until its own Initialize.
MeteorController::MeteorController(const MeteorController& other)
    : engine::Component(other), burnDamage(other.burnDamage), destroyTime(other.destroyTime),
      damageRadius(other.damageRadius), AttackSound(other.AttackSound), model(other.model), particle(other.particle) {}

void MeteorController::Initialize(glm::vec3 target, float destroyTime, float moveTime, float fallDamage, int burnDamage,
                                  float damageRadius, const AssetRef& AttackSound) {
    // A reused meteor comes back as Land left it, with the model hidden and the particle on, so
    // both are switched back first.
    if (particle) particle->SetActive(false);
    if (model) model->SetActive(true);
    this->destroyTime = destroyTime;
    this->burnDamage = burnDamage;
    this->damageRadius = damageRadius;
    this->AttackSound = AttackSound;
    StartRoutine("DestroyAndAttackRoutine", DestroyAndAttackRoutine());
    fallTween = engine::Tweens::Move(Owner(), target, moveTime)
                    .SetEase(engine::Ease::InQuad)
                    .SetOwner(this)
                    .OnComplete([this, fallDamage] { Land(fallDamage); });
}

void MeteorController::PlayAttackStartSound() {
    GameManager* game = GameManager::Instance.Get();
    if (game && game->AudioManager) game->AudioManager->PlaySoundEffect(AttackSound);
}

void MeteorController::Land(float fallDamage) {
    PlayAttackStartSound();
    // The meteor was spawned as a child of the skill's object; detached, it no longer follows the
    // squad while it burns.
    Owner().SetParent(nullptr, true);
    if (model) model->SetActive(false);
    if (particle) {
        particle->SetActive(true);
        // The picture scales with the reach, so the half-radius meteors of a volley also look
        // smaller.
        particle->SetLocalScale(damageRadius);
    }
    MeteorHits::DamageArea(Owner().Position(), damageRadius, fallDamage, AttackType::Fire, 0.0f);
}

engine::Routine MeteorController::DestroyAndAttackRoutine() {
    // A lifetime of 1.2 gives three ticks, leaving 0.7, 0.2 and -0.3, so the meteor lives 1.5
    // seconds.
    while (destroyTime > 0.0f) {
        co_await engine::Wait(kBurnTickSeconds);
        destroyTime -= kBurnTickSeconds;
        MeteorHits::DamageArea(Owner().Position(), damageRadius, static_cast<float>(burnDamage), AttackType::Fire,
                               kBurnSeconds);
    }
    GameManager* game = GameManager::Instance.Get();
    if (game && game->ObjectPool) game->ObjectPool->ReturnToPool(ObjectType::MeteorSkill, Owner());
}

void MeteorController::OnDisable() {
    // A meteor whose lifetime ends before its fall must not land from inside the pool.
    fallTween.Kill();
}

} // namespace rw
