// The ice ball and its freezing field.
#include "battlefield/projectiles/IceballController.h"

#include "characters/enemies/EnemyController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/flow/GameManager.h"
#include "core/presentation/AudioManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

namespace rw {

// Prepares an ice shot that can end in two ways. A normal strike hits one target, or everyone near
// the ball with the area item, and resets the shot at once. The field instead stops the flight and
// hands over to a routine that keeps the ball in place, renews the ice every frame and resets the
// shot only after the field has shrunk away.
void IceballController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive, bool isCritic) {
    projectileSettings = &iceBallSettings;
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
    iceTime = iceBallSettings.IceDuration;
    if (model) model->SetActive(true);
    if (ulti) ulti->SetActive(false);
    if (particleParent) particleParent->SetLocalScale(glm::vec3(0.0f));
    GameManager* game = GameManager::Instance.Get();
    ItemSpecificEfects* items = game ? game->ItemSpecificEfects.Get() : nullptr;
    // Read once per shot, so a change of items in flight does not alter this one.
    isArea = items && items->AreaActive;
}

void IceballController::Attack() {
    // Without a target the shot is not reset and flies on; with a dead one it deals nothing but
    // still ends below.
    if (!target) return;
    if (isArea) {
        for (EnemyController* enemy : LivingEnemiesAround(Owner().Position(), kAreaRadius)) {
            // The list was made before the first hit, and an earlier hit in this loop may have
            // killed a later entry.
            if (!enemy->IsAlive()) continue;
            LifeSteal();
            Hit(*enemy, iceTime);
        }
    } else if (target->IsAlive()) {
        LifeSteal();
        Hit(*target, iceTime);
    }
    Reset();
}

void IceballController::UltiAttack() {
    GameManager* game = GameManager::Instance.Get();
    if (isUlti && game && game->AudioManager) game->AudioManager->PlaySoundEffect(ultiEndSound);
    if (particle) particle->Play();
    // The field grows to the same radius that DestroyRoutine searches for enemies.
    if (particleParent) engine::Tweens::Scale(*particleParent, iceBallSettings.ultiRadius, kFieldGrowSeconds);
    if (ulti) ulti->SetActive(false);
    // The field stays where it opened.
    StopRoutine("MovementRoutine");
    StartRoutine("DestroyRoutine", DestroyRoutine());
}

// The opening hit deals the damage and asks for ice over the whole stay plus iceTime; the hits
// after it deal none and only renew the ice, which also catches enemies who walk in later. With
// ultiTime 3 and iceTime 2, the opening asks for 5 s, about when the last renewal runs out.
engine::Routine IceballController::DestroyRoutine() {
    const float radius = iceBallSettings.ultiRadius;
    for (EnemyController* enemy : LivingEnemiesAround(Owner().Position(), radius))
        if (enemy->IsAlive()) enemy->ReceiveDamage(damage, attackType, iceBallSettings.ultiTime + iceTime, 0, false);
    float timer = iceBallSettings.ultiTime;
    while (timer > 0.0f) {
        for (EnemyController* enemy : LivingEnemiesAround(Owner().Position(), radius))
            if (enemy->IsAlive()) enemy->ReceiveDamage(0.0f, attackType, iceTime, 0, critic);
        timer -= engine::World::Current().Time().deltaTime;
        co_await engine::NextFrame();
    }
    if (particleParent) {
        engine::Tween shrink = engine::Tweens::Scale(*particleParent, 0.0f, kFieldShrinkSeconds);
        // The reset waits for the shrink to end, so the field does not vanish at full size.
        engine::WaitAwaiter shrunk = engine::WaitWhile([shrink] { return shrink.IsActive(); });
        co_await shrunk;
    }
    Reset();
}

} // namespace rw
