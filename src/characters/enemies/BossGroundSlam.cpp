// The boss's ground slam: a warm-red circle opens where it will strike, then the slam stuns and
// throws every hero inside it with the first level's damage and reach.
#include "characters/enemies/BossControllers.h"

#include "battlefield/traps/TrapRules.h"
#include "characters/base/CharacterEffect.h"
#include "characters/enemies/BossGeometry.h"
#include "characters/enemies/EnemyVariables.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/CameraManager.h"
#include "engine/tweens/Tweens.h"

namespace rw {

using namespace boss;

namespace {
constexpr float kSlamCircleLifetime = 3.0f;
constexpr float kSlamCircleStartScale = 0.2f; // of its full size: the circle springs open
constexpr float kSlamCircleSeconds = 0.1f;
constexpr float kSlamCircleHeight = 0.1f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeAmplitude = 2.0f;
constexpr float kShakeFrequency = 2.0f;
} // namespace

void BossControllers::SpawnIndicator() {
    ObjectPool* pool = Pool();
    if (!pool || enemyVariables->AttackPositions.empty() || !enemyVariables->AttackPositions[0]) return;
    if (indicator) ReturnCircle(*indicator);
    glm::vec3 at = enemyVariables->AttackPositions[0]->Position();
    engine::SceneObject* circle = pool->SpawnFromPool(ObjectType::CircleIndicator, at, glm::vec3(0.0f));
    indicator = circle;
    if (!circle) return;
    circle->SetEulerAngles({90.0f, 0.0f, 0.0f});
    indicatorParticle = circle->GetComponentInChildren<CharacterEffect>();
    if (indicatorParticle) {
        indicatorParticle->duration = kSlamCircleLifetime;
        indicatorParticle->Play();
    }
    // The circle covers exactly the slam's reach: the pooled circle marks kCircleIndicatorRadius at
    // scale 1, as it does for the ship's bombs, so the boss scales it by reach / that radius.
    const float fullScale = SlamReach() / TrapRules::kCircleIndicatorRadius;
    circle->SetLocalScale(fullScale * kSlamCircleStartScale);
    Keep(engine::Tweens::Scale(*circle, fullScale, kSlamCircleSeconds));
    glm::vec3 p = circle->Position();
    circle->SetPosition({p.x, kSlamCircleHeight, p.z});
}

void BossControllers::GroundSlam() {
    GameManager* game = Game();
    if (game && game->CameraManager) game->CameraManager->ShakeCamera(kShakeSeconds, kShakeAmplitude, kShakeFrequency);
    const EnemyValue& first = ValuesFor(0);
    SquadManager* squad = Squad();
    if (squad && !enemyVariables->AttackPositions.empty() && enemyVariables->AttackPositions[0]) {
        for (PlayerController* hero : squad->GetPlayersInArea(*enemyVariables->AttackPositions[0], SlamReach())) {
            hero->ReceiveDamage(static_cast<float>(first.Damage), AttackType::Stun, 0.0f, 0, false);
            if (hero->IsAlive()) PushAway(*hero, kPushSeconds, kPushHeight);
        }
    }
    if (!indicator) return;
    if (indicatorParticle) indicatorParticle->Stop();
    engine::SceneObject& circle = *indicator;
    indicator = nullptr;
    indicatorParticle = nullptr;
    ReturnCircle(circle);
}

float BossControllers::SlamReach() const {
    return ValuesFor(0).DamageRadius * kSlamRadiusFactor;
}

// The circle goes back at its unit size, so the next user (a ship's bomb) marks its own radius.
void BossControllers::ReturnCircle(engine::SceneObject& circle) {
    engine::Tweens::Kill(circle);
    circle.SetLocalScale(1.0f);
    if (ObjectPool* pool = Pool()) pool->ReturnToPool(ObjectType::CircleIndicator, circle);
}
} // namespace rw
