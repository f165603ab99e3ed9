// The boss's summons, minions jumping from its spawn points onto the navigation mesh, and its
// timed self-buff; each is shown by a modest mark from the start of its clip.
#include "characters/enemies/BossControllers.h"

#include "battlefield/enemies/EnemyManager.h"
#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

namespace rw {

namespace {
constexpr float kSummonSampleReach = 5.0f; // world units to the navigation mesh
constexpr float kSummonJumpHeight = 2.0f;
constexpr float kSummonJumpSeconds = 1.0f;
} // namespace

void BossControllers::WarnSummonEvent() {
    if (summonWarning) summonWarning->SetActive(true);
}

void BossControllers::SpawnUnitsEvent() {
    // The boss itself is passed as the starting place, so the minions leap out from it to the
    // spawn points.
    CreateEnemy(spawnEnemyType, Owner());
    if (!summonWarning) return;
    // The landing spots stay marked while the minions are in the air.
    engine::Ref<BossControllers> self(this);
    // The delay equals the length of the minions' jump, so the mark goes out as they land. Change
    // the two together.
    Keep(engine::Tweens::DelayedCall(kSummonJumpSeconds, [self] {
        if (self && self->summonWarning) self->summonWarning->SetActive(false);
    }));
}

void BossControllers::CreateEnemy(rw::ObjectType type, engine::SceneObject& transform) {
    ObjectPool* pool = Pool();
    if (!pool) return;
    auto& navigation = engine::World::Current().Get<engine::NavigationSystem>();
    GameManager* game = Game();
    // One minion is made for each usable spawn point. The given object supplies the starting
    // position and the parent, the point only the landing spot.
    for (auto& point : spawnPositions) {
        if (!point) continue;
        engine::NavHit hit =
            navigation.SamplePosition(point->Position(), kSummonSampleReach, engine::NavigationSystem::kAllAreas);
        // A point with no navigation mesh within 5 units is passed over before the pool is asked,
        // so no minion is taken out that would have nowhere to land.
        if (!hit.hit) continue;
        engine::SceneObject* minion =
            pool->SpawnFromPool(type, transform.LocalPosition(), glm::vec3(0.0f), transform.Parent());
        auto* enemy = minion ? minion->GetComponent<EnemyController>() : nullptr;
        if (!enemy) continue;
        // The minion takes the boss's level. It is set up before it joins the enemy list and
        // before CreateEnemy is sent, so whoever receives it finds its health, speed and damage
        // filled in.
        enemy->Initialize(level);
        if (game && game->EnemyManager) game->EnemyManager->SetEnemyList(*enemy);
        engine::Tweens::Jump(*minion, hit.position, kSummonJumpHeight, 1, kSummonJumpSeconds);
        SceneObjectArgs args{engine::Ref<engine::SceneObject>(*minion)};
        EventManager::InvokeEvent(EventTypes::CreateEnemy, args);
    }
}

void BossControllers::WarnBuffEvent() {
    if (buffWarning) buffWarning->SetActive(true);
}

void BossControllers::BuffHimSelfEvent() {
    // The mark warns of the buff and ends where the buff begins.
    if (buffWarning) buffWarning->SetActive(false);
    StartRoutine("BuffTimeRoutine", BuffTimeRoutine());
}

engine::Routine BossControllers::BuffTimeRoutine() {
    // The speed is written twice: the field holds the enemy's own figure, and SetSpeed applies it.
    speed = buffSpeed;
    SetSpeed(buffSpeed);
    damage = static_cast<float>(buffDamage);
    co_await engine::Wait(buffDuration);
    // The level is read after the wait, not before, so a boss whose level rose during the buff
    // drops back to the new level's speed and damage rather than the old ones.
    const EnemyValue& values = ValuesFor(level);
    speed = values.Speed;
    SetSpeed(values.Speed);
    damage = static_cast<float>(values.Damage);
}
} // namespace rw
