// The blade ring: spawning and laying out blades, the lap tween and the shared hit rhythm.
#include "battlefield/skills/HelesonSkillController.h"

#include "characters/enemies/EnemyController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/scene/World.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace rw {

// Grants and hits run side by side: RingRoutine starts with the scene and idles until a grant puts
// the first blade into helesons. Each grant adds a blade and spreads the whole ring anew, while
// the routine tests the surroundings of each blade in every running frame. The blades share
// enemyLastDamagedTime, which holds the time of each enemy's last hit and so limits the ring as a
// whole.
void HelesonSkillController::Start() {
    // The base start step runs too, so that the blades carry the skill power from the first hit.
    BaseSkillController::Start();
    StartRoutine("RingRoutine", RingRoutine());
}

void HelesonSkillController::CheckSkillEvent(EventArgs& args) {
    if (!IsOwnGrant(args, ObjectType::HelesonSkill)) return;
    // The new blade joins the list before the check, so that MaxLevel, which scales the blades
    // listed at that moment, finds it there.
    CreateHeleson();
    CheckMaxLevel(ObjectType::HelesonSkill);
}

void HelesonSkillController::MaxLevel() {
    maxActive = true;
    for (const engine::Ref<engine::SceneObject>& blade : helesons)
        if (blade) blade->SetLocalScale(kMaxLevelScale);
}

void HelesonSkillController::CreateHeleson() {
    ObjectPool* pool = Pool();
    engine::SceneObject* blade =
        pool ? pool->SpawnFromPool(ObjectType::HelesonSkill, {0, 0, 0}, {0, 0, 0}, helesonParent.Get()) : nullptr;
    // No blade to give: the ring stays as it is.
    if (!blade) return;
    helesons.emplace_back(blade);
    LayOutBlades();
}

void HelesonSkillController::LayOutBlades() {
    GameManager* game = Game();
    const CircleAreaController* circle =
        game && game->SquadManager ? game->SquadManager->CircleAreaController.Get() : nullptr;
    // Without a circle the radius is 0 and the blades gather at the parent's centre.
    float r = circle ? circle->radius : 0.0f;
    size_t n = helesons.size();
    for (size_t i = 0; i < n; ++i) {
        if (!helesons[i]) continue;
        // Three blades stand at 0, 120 and 240 degrees. A blade that has vanished still counts in
        // n, so its place stays empty.
        float theta = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(n));
        helesons[i]->SetLocalPosition({r * std::cos(theta), 0.0f, r * std::sin(theta)});
    }
}

void HelesonSkillController::PlayAttackStartSound() {
    PlaySound(helesonSettings.AttackSound);
}

void HelesonSkillController::StartLap() {
    // The tween only turns the ring; without it the routine still goes on to its hits.
    if (!lapTween) return;
    lapTween->duration = helesonSettings.LapTime;
    lapTween->Complete();
    lapTween->Kill();
    lapTween->duration = helesonSettings.LapTime;
    lapTween->Rebuild();
    lapTween->Play();
}

engine::Routine HelesonSkillController::RingRoutine() {
    StartLap();
    while (true) {
        if (!helesons.empty() && IsRunning()) {
            double now = engine::World::Current().Time().time;
            // The pass walks a copy, so a change to helesons during a hit cannot upset the loop.
            std::vector<engine::Ref<engine::SceneObject>> blades = helesons;
            for (const engine::Ref<engine::SceneObject>& blade : blades)
                if (blade) HitAround(*blade, now);
        }
        co_await engine::NextFrame();
    }
}

void HelesonSkillController::HitAround(const engine::SceneObject& blade, double now) {
    float reach = helesonSettings.DamageRadius * (maxActive ? kMaxLevelScale : 1.0f);
    // Hits may remove enemies found in the same search, so the list holds Refs and each one is
    // tested again before its turn.
    std::vector<engine::Ref<EnemyController>> targets;
    for (EnemyController* enemy : LivingEnemiesInArea(blade.Position(), reach))
        targets.emplace_back(enemy);
    for (const engine::Ref<EnemyController>& enemy : targets) {
        if (!enemy || !enemy->IsAlive()) continue;
        auto last = enemyLastDamagedTime.find(enemy.Get());
        // An enemy hit at 10.0 is spared at 10.6 and hit again at 11.0. A second blade touching it
        // in the same pass sees a difference of 0 and skips it.
        if (last != enemyLastDamagedTime.end() && now - last->second < kHitIntervalSeconds) continue;
        enemyLastDamagedTime[enemy.Get()] = now;
        PlayAttackStartSound();
        Damage(enemy.Get(), SkillDamage(helesonSettings.Damage, extraDamageRate), helesonSettings.AttackType, 0.0f);
    }
}

} // namespace rw
