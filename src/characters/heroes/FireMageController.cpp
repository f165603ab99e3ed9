// The fire mage's shots and burning trail.
#include "characters/heroes/FireMageController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/base/CharacterEffect.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/HeroAreaHit.h"
#include "core/flow/GameManager.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace rw {

// Throws plain fireballs and runs an ultimate that burns enemies along the trail behind the mage.
// SkillActive shows the trail and starts a timer, which counts down the ultimate and sets off a
// burn at intervals. Each burn gathers the enemies near the trail's points and passes them to
// HeroAreaHit, which strikes them with one shared roll. When the time is up, SkillDoneEvent hides
// the trail and starts the cooldown.
void FireMageController::Initialize(int level) {
    RangedPlayerController::Initialize(level);
    ShowTrail(false);
}

void FireMageController::ShowTrail(bool shown) {
    // Flames rise at the mage's feet while the trail burns.
    if (CharacterEffect* flames = playerVariables ? playerVariables->UltiParticle.Get() : nullptr) {
        if (shown)
            flames->Play();
        else
            flames->Stop();
    }
    if (!trailRenderer) return;
    // Old points are dropped on showing as well as hiding, since burns are measured from them and
    // a new trail must not hurt enemies along the last one.
    trailRenderer->Clear();
    trailRenderer->SetEnabled(shown);
}

void FireMageController::SkillCanStart() {
    // The ultimate starts at once here, without asking for a skill clip first.
    SkillActive();
}

void FireMageController::SkillActive() {
    ShowTrail(true);
    isUltiActive = true;
    RestartRoutine("TimerRoutine", TimerRoutine());
}

engine::Routine FireMageController::TimerRoutine() {
    float timer = playerVariables ? static_cast<float>(playerVariables->PlayerSettings.buffTime) : 0.0f;
    float tick = 0.0f;
    while (true) {
        // Tested before the frame's work, so a buff time of 0 ends the ultimate without a single
        // burn.
        if (timer <= 0.0f) {
            SkillDoneEvent();
            co_return;
        }
        if (IsGameRunning()) {
            const float dt = engine::World::Current().Time().deltaTime;
            timer -= dt;
            tick += dt;
        }
        // The surplus over the interval is dropped, not carried over: with frames of 0.25 s the
        // burn comes at 0.75 s and counting starts again from 0.
        if (tick > kTickSeconds) {
            tick = 0.0f;
            BurnTick();
        }
        co_await engine::NextFrame();
    }
}

void FireMageController::CollectTrailEnemies(float radius) {
    enemies.clear();
    GameManager* game = Game();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    if (!registry || !trailRenderer) return;
    for (const engine::TrailRenderer::Point& point : trailRenderer->Points())
        for (EnemyController* enemy : registry->GetEnemiesInArea(point.position, radius))
            if (std::ranges::none_of(enemies, [enemy](const auto& e) { return e.Get() == enemy; }))
                enemies.emplace_back(enemy);
}

void FireMageController::BurnTick() {
    CollectTrailEnemies(playerVariables ? playerVariables->PlayerSettings.buffCircleValue : 0.0f);
    // Strike gets a list of its own, so a change to the member list during the hits cannot upset
    // its loop.
    std::vector<EnemyController*> victims;
    for (const auto& enemy : enemies)
        victims.push_back(enemy.Get());
    HeroAreaHit::Strike(*this, victims);
}

void FireMageController::SkillDoneEvent() {
    // The trail ends with the ultimate; walking and fighting go on as they were.
    ShowTrail(false);
    SkillCoolDown();
}

void FireMageController::CreateProjectile() {
    ReturnPrepared(); // an interrupted swing must not leave its fireball in the hand
    // The ultimate marks the fireball but never lends it its power.
    projectileController = TakeProjectile(ProjectileParent(), ShotRule::Plain);
}

} // namespace rw
