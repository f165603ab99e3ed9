// The havoc hero's smoke bomb and its damaging trail.
#include "characters/heroes/HavocController.h"

#include "battlefield/projectiles/HavocProjectileContoller.h"
#include "battlefield/projectiles/ShotSkinLooks.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/HeroStrike.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/base/Directions.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// Lobs a smoke bomb at the target and runs an ultimate whose trail of recorded points hurts
// enemies nearby. A clip event prepares the smoke with its damage already rolled, and the throw
// event sends it off, preparing one itself if none is ready. The ultimate runs on four routines:
// one times the ultimate, one keeps the tracking flag up for the trail's life, one records points
// and one deals damage. The last two share the point list and stop once the flag falls. Further
// small routines remove points as they age.
constexpr int kOneJump = 1;
} // namespace

void HavocController::Initialize(int level) {
    // A trail of an earlier chapter or life must not hurt round points of a map that is gone.
    tracking = false;
    trackedPositions.clear();
    projectileController = nullptr;
    PlayerController::Initialize(level);
}

bool HavocController::OnClipEvent(std::string_view name) {
    return engine::CallClipEvent(name, *this,
                                 {{"CreateProjectile", &HavocController::CreateProjectile},
                                  {"ThrowProjectileEvent", &HavocController::ThrowProjectileEvent}}) ||
           PlayerController::OnClipEvent(name);
}

// --- the smoke bomb

void HavocController::CreateProjectile() {
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    engine::SceneObject* object =
        pool ? pool->SpawnFromPool(projectileType, glm::vec3(0.0f), glm::vec3(0.0f)) : nullptr;
    auto* smoke = object ? object->GetComponent<HavocProjectileContoller>() : nullptr;
    // Stored even when null, so a failed spawn cannot leave an earlier smoke looking ready.
    projectileController = smoke;
    if (!smoke) return;
    object->SetPosition(projectileParent ? projectileParent->Position() : Owner().Position());
    ShotSkinLooks::Apply(*object, skinValue);
    // The roll is made now and travels with the smoke; later changes to the hero's damage do not
    // reach it.
    const HitRoll hit = HeroStrike::Roll(*this, damage, true);
    const Level2CharacterCards* upgrades = game->Level2CharacterCards.Get();
    const int level = upgrades ? upgrades->Havoc_RadiusCount : 0;
    // Each upgrade level adds one unit: level 2 gives a radius of 5.
    smoke->Initialize(hit.damage, hit.critical, static_cast<float>(level + kBaseSmokeRadius), this);
}

bool HavocController::HasLivingTarget() const {
    return targetEnemy && targetEnemy->IsAlive();
}

glm::vec3 HavocController::LandingPoint(glm::vec3 hero, glm::vec3 target) {
    // On level ground a target 2 units away is hit on the spot, while one 10 units away gets the
    // smoke 9 units from the hero.
    if (glm::distance(hero, target) < kNearThrow) return target;
    return target - engine::FlatUnitOrZero(target - hero) * kShortOfTarget;
}

void HavocController::ThrowProjectileEvent() {
    // The smoke's fuse burns from its set-up: one made without a target would go off in the hand.
    if (!HasLivingTarget()) return;
    // A prepared smoke may have gone inactive since it was made; it is then replaced rather than
    // thrown.
    if (!projectileController || !projectileController->Owner().ActiveSelf()) CreateProjectile();
    if (!projectileController) return;
    engine::SceneObject& smoke = projectileController->Owner();
    engine::Tweens::Jump(smoke, LandingPoint(Owner().Position(), targetEnemy->Owner().Position()), kThrowHeight,
                         kOneJump, kThrowSeconds);
    projectileController = nullptr;
}

// --- the trail

void HavocController::SkillActive() {
    SetAnimation("Skill");
    isUltiActive = true;
    RestartRoutine("TimerRoutine", TimerRoutine());
    // This has to come before the two loops below, which end at once if they find tracking still
    // false.
    RestartRoutine("StartTrackingAndDamage", StartTrackingAndDamage());
    RestartRoutine("TrackPosition", TrackPosition());
    RestartRoutine("ApplyDamage", ApplyDamage());
}

engine::Routine HavocController::TimerRoutine() {
    CharacterEffect* effect = playerVariables ? playerVariables->UltiParticle.Get() : nullptr;
    if (effect) {
        // Stopped first so that an effect still playing from an earlier ultimate starts afresh.
        effect->Stop();
        effect->Play();
    }
    float timer = playerVariables ? static_cast<float>(playerVariables->PlayerSettings.buffTime) : 0.0f;
    while (true) {
        if (timer <= 0.0f) {
            if (effect) effect->Stop();
            SkillDoneEvent();
            co_return;
        }
        if (IsGameRunning()) timer -= engine::World::Current().Time().deltaTime;
        co_await engine::NextFrame();
    }
}

engine::Routine HavocController::StartTrackingAndDamage() {
    tracking = true;
    float elapsed = 0.0f;
    while (elapsed < duration) { // clock time: the trail's life runs on through a pause
        co_await engine::NextFrame();
        elapsed += engine::World::Current().Time().deltaTime;
    }
    tracking = false;
    // Removals still waiting for these points will find nothing and do no harm.
    trackedPositions.clear();
}

engine::Routine HavocController::TrackPosition() {
    const float spacing = sphereRadius;
    while (tracking) {
        const glm::vec3 here = Owner().Position();
        // Only the newest point is compared, so a path that crosses itself is recorded again. A
        // hero who stands still gets a new point once the old one has expired and left the list
        // empty.
        if (trackedPositions.empty() || glm::distance(here, trackedPositions.back()) >= spacing) {
            trackedPositions.push_back(here);
            StartRoutine("RemovePositionAfterDelay", RemovePositionAfterDelay(kPointLifetime, here));
        }
        // Faster heroes are sampled more often: at speed 2 the wait is 0.05 s instead of 0.1 s. A
        // speed of 0 would divide by zero, so it uses the plain interval.
        co_await engine::Wait(speed > 0.0f ? checkInterval / speed : checkInterval);
    }
}

engine::Routine HavocController::RemovePositionAfterDelay(float delay, glm::vec3 position) {
    co_await engine::Wait(delay);
    // The point is looked up by value because its index shifts as older points are erased, and it
    // may already be gone.
    if (auto found = std::ranges::find(trackedPositions, position); found != trackedPositions.end())
        trackedPositions.erase(found);
}

engine::Routine HavocController::ApplyDamage() {
    while (tracking) {
        // The pass comes before the wait, so damage starts without a delay of one interval.
        DamagePass();
        co_await engine::Wait(damageInterval);
    }
}

void HavocController::DamagePass() {
    // A copy: a hit that wins the chapter may re-initialise this hero and empty the list.
    const std::vector<glm::vec3> points = trackedPositions;
    for (const glm::vec3& point : points)
        for (EnemyController* enemy : HeroStrike::EnemiesAround(point, sphereRadius)) {
            // The trail can outlast the ultimate's own timer; from then on it hurts with the
            // normal damage. Each hit rolls for itself, and an enemy within reach of two points is
            // hit twice in one pass.
            const float value = isUltiActive ? static_cast<float>(ultiPower) : damage;
            HeroStrike::Hit(*this, *enemy, HeroStrike::Roll(*this, value, true), AttackType::Default);
        }
}

} // namespace rw
