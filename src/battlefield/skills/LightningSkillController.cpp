// The lightning skill's strike rhythm, target pick and strike effect.
#include "battlefield/skills/LightningSkillController.h"

#include "characters/enemies/EnemyController.h"
#include "core/pool/ObjectPool.h"
#include "engine/platform/Host.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace rw {

// Each own grant raises the level and restarts LightningRoutine, whose timer counts up in running
// play until it passes Interval and calls Strike. An ordinary strike sends its effect straight to
// DestroyLightningRoutine; a max-level one leaves it in lingeringEffect, and the routine hands it
// over after a wait. The restart would cut that wait short, so a grant hands over the effect
// first.
void LightningSkillController::CheckSkillEvent(EventArgs& args) {
    if (!IsOwnGrant(args, ObjectType::ElectricSkill)) return;
    count += 1;
    timer = Interval();
    CheckMaxLevel(ObjectType::ElectricSkill);
    HandOverLingeringEffect();
    RestartRoutine("LightningRoutine", LightningRoutine());
}

void LightningSkillController::MaxLevel() {
    maxActive = true;
}

void LightningSkillController::PlayAttackStartSound() {
    PlaySound(lightningSettings.AttackSound);
}

float LightningSkillController::Interval() const {
    return Shortened(LevelEntry(lightningSettings.AttackTimers, count), CappedSpeed());
}

void LightningSkillController::HandOverLingeringEffect() {
    if (!lingeringEffect) return;
    StartRoutine("DestroyLightningRoutine", DestroyLightningRoutine(lingeringEffect));
    lingeringEffect = nullptr;
}

engine::Routine LightningSkillController::LightningRoutine() {
    // The timer starts at the full entry, so with a speed bonus the first strike comes in the
    // first running frame.
    timer = LevelEntry(lightningSettings.AttackTimers, count);
    while (true) {
        if (IsRunning()) {
            timer += DeltaTime();
            // Interval is read anew each frame, so a change of speed counts at once: an entry of 4
            // seconds at 25 percent gives 3.
            if (timer > Interval()) {
                timer = 0.0f;
                bool linger = Strike();
                if (linger) {
                    // The timer stands at 0 during this wait, which therefore adds to the
                    // interval. The handover then waits the same time again, so a max-level effect
                    // stays for two waits.
                    co_await engine::Wait(lightningSettings.LightningDestroyTimer);
                    HandOverLingeringEffect();
                }
            }
        }
        co_await engine::NextFrame();
    }
}

bool LightningSkillController::Strike() {
    std::vector<EnemyController*> near = LivingEnemiesInArea(Owner().Position(), lightningSettings.DamageRadius);
    // An empty search still uses up the interval, as the timer has already been reset.
    if (near.empty()) return false;
    engine::Random& random = engine::World::Current().GetHost().random;
    EnemyController* picked = near[static_cast<size_t>(random.Range(0, static_cast<int>(near.size())))];
    glm::vec3 spot = picked->Owner().Position();
    ObjectPool* pool = Pool();
    // Without an effect from the pool the strike still lands; only its picture is missing.
    engine::SceneObject* effect = pool ? pool->SpawnFromPool(ObjectType::ElectricSkill, spot, {0, 0, 0}) : nullptr;
    PlayAttackStartSound();
    if (effect) effect->SetPosition(spot);
    float damage = SkillDamage(lightningSettings.Damage, extraDamageRate);
    if (maxActive) {
        if (effect)
            if (auto* flash = effect->GetComponentInChildren<engine::ParticleSystem>()) flash->Play();
        // The picked enemy stands at the centre, so the area hit covers it without a separate
        // Damage call.
        DamageArea(spot, kMaxStrikeRadius, damage, lightningSettings.AttackType, 0.0f);
        lingeringEffect = effect;
        return true;
    }
    // Counting from -1, the eighth grant reaches 7. This strike still lands in the ordinary form;
    // the next one takes the max-level branch.
    if (count == kMaxCount) maxActive = true;
    Damage(picked, damage, lightningSettings.AttackType, 0.0f);
    if (effect) StartRoutine("DestroyLightningRoutine", DestroyLightningRoutine(effect));
    return false;
}

engine::Routine LightningSkillController::DestroyLightningRoutine(engine::Ref<engine::SceneObject> effect) {
    co_await engine::Wait(lightningSettings.LightningDestroyTimer);
    ObjectPool* pool = Pool();
    if (effect && pool) pool->ReturnToPool(ObjectType::ElectricSkill, *effect);
}

} // namespace rw
