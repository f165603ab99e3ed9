// The boss's projectiles: three fan volleys spread over 160 degrees, a spiral that also pushes
// the squad away, each shown by its warm-red lanes from the start of its clip until it fires, and
// a bomb held in hand.
#include "characters/enemies/BossControllers.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "battlefield/projectiles/BombController.h"
#include "characters/enemies/BossGeometry.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/tweens/Tweens.h"

namespace rw {

using namespace boss;

namespace {
constexpr float kFanSpread = 160.0f; // degrees from the first to the last projectile
// Must stay half of kFanSpread, or the fan is no longer centred on the boss's heading.
constexpr float kFanHalf = 80.0f;
constexpr float kVolleyGap = 0.1f; // seconds
constexpr int kVolleys = 3;
constexpr float kSpiralDamage = 5.0f;
constexpr float kSpiralTurnSeconds = 0.2f;
constexpr float kBombDamage = 5.0f;
} // namespace

// Takes a shot from the pool, under projectileParent or else under the boss, and sets it up with
// the given damage. Returns null when there is no pool, no object or no projectile component on
// it, so callers test the result before they launch it.
BaseProjectileController* BossControllers::TakeProjectile(rw::ObjectType type, float value) {
    ObjectPool* pool = Pool();
    engine::SceneObject* parent = projectileParent ? projectileParent.Get() : &Owner();
    engine::SceneObject* shot = pool ? pool->SpawnFromPool(type, glm::vec3(0.0f), glm::vec3(0.0f), parent) : nullptr;
    auto* projectile = shot ? shot->GetComponent<BaseProjectileController>() : nullptr;
    if (projectile) projectile->Initialize(type, true, value, false, false);
    return projectile;
}

float BossControllers::FanAngle(int i, int n) {
    if (n <= 1) return 0.0f; // a single projectile flies straight ahead
    // The spread is divided by the gaps, one fewer than the shots, so the first and last lie on
    // the edges. Five shots have gaps of 40 degrees and fly at -80, -40, 0, 40 and 80.
    return kFanSpread / static_cast<float>(n - 1) * static_cast<float>(i) - kFanHalf;
}

float BossControllers::SpiralAngle(int i, int n) {
    if (n <= 0) return 0.0f;
    // The step is a whole number of degrees. Eight shots stand 45 apart, from 0 to 315; seven
    // stand 51 apart, which ends at 306 and leaves 54 degrees back to the first.
    return static_cast<float>(i * (360 / n));
}

void BossControllers::FanVolley() {
    int n = EyeProjectileCount;
    for (int i = 0; i < n; ++i) {
        BaseProjectileController* shot = TakeProjectile(EyeProjectileControllerType, damage);
        // The heading is read for each shot, so a volley fired while the boss turns follows its
        // present heading, not that of the volley before.
        if (shot) shot->Movement(Turned(Owner().Forward(), FanAngle(i, n)));
    }
}

void BossControllers::WarnFanEvent() {
    if (fanWarning) fanWarning->SetActive(true);
}

void BossControllers::ThrowProjectileEvent() {
    // EnemyController::SetTarget returns early while this is set, so that step neither moves the
    // enemy nor picks a target during the volleys.
    isAttacking = true;
    engine::Ref<BossControllers> self(this);
    for (int v = 0; v < kVolleys; ++v)
        Keep(engine::Tweens::DelayedCall(kVolleyGap * static_cast<float>(v), [self, last = v == kVolleys - 1] {
            if (!self) return;
            self->FanVolley();
            // The lanes stay until the last volley is off: the shots flying down them mark them then.
            if (last && self->fanWarning) self->fanWarning->SetActive(false);
        }));
}

void BossControllers::WarnSpiralEvent() {
    if (spiralWarning) spiralWarning->SetActive(true);
}

void BossControllers::SpiralMovementRoutine() {
    if (spiralWarning) spiralWarning->SetActive(false);
    // The whole ring leaves in this one call, at even angles from the boss's heading. Its shots
    // carry the fixed kSpiralDamage, not the boss's damage, so neither level nor buff changes
    // them.
    for (int i = 0; i < EyeSpiralCount; ++i) {
        BaseProjectileController* shot = TakeProjectile(EyeProjectileControllerType, kSpiralDamage);
        if (shot) shot->Movement(Turned(Owner().Forward(), SpiralAngle(i, EyeSpiralCount)));
    }
    SquadManager* squad = Squad();
    if (!squad) return;
    if (IsGameRunning())
        for (PlayerController* hero : squad->GetPlayersInArea(Owner(), kSpiralPushReach))
            PushAway(*hero, kPushSeconds, kPushHeight);
    if (squad->CircleAreaController) {
        engine::SceneObject& circle = squad->CircleAreaController->Owner();
        // The circle is held to the same reach as the heroes, so a squad far from the boss keeps
        // its place. The landing height is set to zero to keep the circle on the ground.
        if (glm::distance(circle.Position(), Owner().Position()) <= kSpiralPushReach) {
            glm::vec3 d = Unit(circle.Position() - Owner().Position());
            glm::vec3 p = circle.Position();
            engine::Tweens::Jump(circle, {p.x + kPushDistance * d.x, 0.0f, p.z + kPushDistance * d.z}, kPushHeight, 1,
                                 kPushSeconds)
                .SetEase(engine::Ease::OutQuad);
        }
        // Outside the distance test: the boss turns to the circle even when it was too far away to
        // be pushed.
        Keep(engine::Tweens::LookAt(Owner(), circle.Position(), kSpiralTurnSeconds));
    }
}

void BossControllers::CreateProjectile(rw::ObjectType projectileType) {
    ReturnHeldProjectile(); // a projectile still in hand goes back before another is made
    ObjectPool* pool = Pool();
    engine::SceneObject* parent = projectileParent ? projectileParent.Get() : &Owner();
    engine::SceneObject* shot =
        pool ? pool->SpawnFromPool(projectileType, glm::vec3(0.0f), glm::vec3(0.0f), parent) : nullptr;
    auto* bomb = shot ? shot->GetComponent<BombController>() : nullptr;
    if (!bomb) {
        // An object without a BombController cannot be held as a bomb. It goes straight back, or
        // it would stay out of the pool with nothing pointing to it.
        if (shot) pool->ReturnToPool(projectileType, *shot);
        return;
    }
    bomb->Initialize(projectileType, true, kBombDamage, false, false);
    // The bomb and its type are stored together, because the pool needs the type as well as the
    // object when something is returned.
    projectileController = bomb;
    heldType_ = projectileType;
}

} // namespace rw
