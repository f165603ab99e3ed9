// The smoke bomb's fuse, blast and return.
#include "battlefield/projectiles/HavocProjectileContoller.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/base/DamageRules.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>

namespace rw {

// Takes a bomb through two timed stages: set-up stores the throw's values and lights the fuse, the
// blast deals damage and starts a second timer, and that timer sends the object home. Only one
// stage's timer is pending at a time, and both are killed on a new set-up and on disable, so a
// reused bomb gets no call left over from its last throw.
void HavocProjectileContoller::Initialize(float dmg, bool isCrit, float range, PlayerController* player) {
    if (SmokeBomb) SmokeBomb->SetActive(true);
    crit = isCrit;
    damage = dmg;
    radius = range;
    player_ = player;
    // At zero scale the smoke stays unseen until the blast scales it up.
    if (SmokeParent) SmokeParent->SetLocalScale(glm::vec3(0.0f));
    // A bomb prepared again early would otherwise go off on the old fuse, or be sent home in
    // mid-throw.
    fuse_.Kill();
    clearing_.Kill();
    engine::Ref<HavocProjectileContoller> self(this);
    fuse_ = engine::Tweens::DelayedCall(kFuseSeconds, [self] {
                if (self) self->GoOff();
            }).SetOwner(engine::Ref<engine::Object>(this));
}

void HavocProjectileContoller::GoOff() {
    if (SmokeBomb) SmokeBomb->SetActive(false);
    // One radius serves both the look and the damage: a range of 4 gives a scale of 4 and a search
    // within 4 units.
    if (SmokeParent) SmokeParent->SetLocalScale(glm::vec3(radius));
    engine::ParticleSystem* smoke =
        SmokeParent ? SmokeParent->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    if (smoke) smoke->Play();
    GameManager* game = GameManager::Instance.Get();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    const ItemSpecificEfects* items = game ? game->ItemSpecificEfects.Get() : nullptr;
    const float lifeSteal = items ? items->CappedLifeStealRate : 0.0f;
    if (registry) {
        for (EnemyController* enemy : registry->GetEnemiesInArea(Owner().Position(), radius)) {
            // An earlier hit may have ended the fight, and the others with it.
            if (!enemy || !enemy->IsAlive()) continue;
            enemy->ReceiveDamage(damage, AttackType::Default, 0.0f, 0, false);
            // Healing is worked out from the full damage for each enemy struck, so three living
            // enemies heal the thrower three times.
            if (player_) player_->Healing(DamageRules::LifeSteal(damage, lifeSteal));
        }
    }
    // Without a return the pool would make a new smoke for every throw.
    engine::Ref<HavocProjectileContoller> self(this);
    // Started even when there was no registry and nobody was hit, so the bomb still goes home.
    clearing_ = engine::Tweens::DelayedCall(SmokeSeconds(), [self] {
                    if (self) self->ReturnHome();
                }).SetOwner(engine::Ref<engine::Object>(this));
}

// A particle born at the very end of the emission still lives its full time, so the longest
// lifetime is added to the duration: 2 s and 1.5 s give 3.5 s.
float HavocProjectileContoller::SmokeSeconds() const {
    engine::ParticleSystem* smoke =
        SmokeParent ? SmokeParent->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
    if (!smoke) return kSmokeFallback;
    return smoke->main.duration + smoke->main.startLifetime.max;
}

void HavocProjectileContoller::ReturnHome() {
    player_ = nullptr;
    // An inactive bomb counts as already returned and is not handed to the pool a second time.
    if (!Owner().ActiveSelf()) return;
    GameManager* game = GameManager::Instance.Get();
    if (ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr)
        pool->ReturnToPool(ObjectType::HavocProjectile, Owner());
    else
        Owner().SetActive(false);
}

void HavocProjectileContoller::OnDisable() {
    fuse_.Kill();
    clearing_.Kill();
}

} // namespace rw
