// The tank's splashing hit, its golden ultimate and the merged form's ground slams.
#include "characters/heroes/TankController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/HeroStrike.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <glm/geometric.hpp>

namespace rw {

namespace {
// Deals the tank's hit with its splash, sends the merged form's ground slams and runs the golden
// ultimate. ApplyAttackEvent strikes at once, while Level2Attack queues delayed calls to Slam that
// carry their own copy of place, damage and life. life_ links the two: Die raises it, so a late
// slam can tell whether its tank is still in the same life. SkillActive, TimerRoutine and
// SkillDoneEvent take the ultimate from start to end.
constexpr glm::vec3 kDustTurn{-90.0f, 0.0f, 0.0f}; // lays the dust ring flat on the ground

float ClipLength(const engine::AnimatorState& state) {
    if (state.clip) return state.clip->Length();
    // A blended state is measured by its first clip; a state without clips gives 0.
    return state.blend.empty() || !state.blend.front().clip ? 0.0f : state.blend.front().clip->Length();
}
} // namespace

// --- the hit

void TankController::SetAnimation(const std::string& name) {
    engine::Animator* animator = FindAnimator();
    if (!animator) return;
    const engine::AnimatorState* state = animator->Controller() ? animator->Controller()->Find(name) : nullptr;
    // The fade is a share of the clip's length, so short clips fade in faster. A state that is not
    // found gets no fade.
    animator->CrossFade(name, state ? kFadeShare * ClipLength(*state) : 0.0f);
}

void TankController::ApplyAttackEvent() {
    GameManager* game = Game();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    if (!Variables || Variables->AttackPositions.empty() || !Variables->AttackPositions.front()) return;
    const engine::SceneObject& point = *Variables->AttackPositions.front();
    EnemyController* closest = registry ? registry->GetClosestEnemy(point) : nullptr;
    // Gathered before any damage is dealt, so the main hit cannot change who stands in the splash.
    std::vector<EnemyController*> splash = HeroStrike::EnemiesAround(point.Position(), kSplashRadius);
    const HitRoll hit = HeroStrike::Roll(*this, damage, true);
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    // Comes before the range test on purpose of order: the slams go out even when the swing itself
    // reaches nobody.
    if (IsBig() && upgrades && upgrades->Tank_UltiCount >= 1) Level2Attack();
    // The closest enemy is chosen from the attack point, but its range is measured from the tank.
    // If it is too far away, the splash is dropped too.
    if (!closest || glm::distance(closest->Owner().Position(), Owner().Position()) > attackRadius) return;
    HeroStrike::Hit(*this, *closest, hit, attackType);
    // The splash divides the damage already rolled and keeps its critical flag, so one swing is
    // critical for all or for none.
    const HitRoll share{hit.damage / kSplashShare, hit.critical};
    for (EnemyController* enemy : splash)
        if (enemy != closest) HeroStrike::Hit(*this, *enemy, share, attackType, kSplashSeconds);
}

void TankController::Level2Attack() {
    GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    if (!upgrades) return;
    glm::vec3 forward = Owner().Forward();
    const glm::vec3 from = Owner().Position();
    // The slams roll apart from the swing, and all slams of one swing share this roll.
    const HitRoll roll = HeroStrike::Roll(*this, damage, true);
    engine::Ref<TankController> self(this);
    const unsigned life = life_;
    for (int i = 1; i <= upgrades->Tank_UltiCount; ++i) {
        // Counting from 1 puts the first slam one spacing ahead of the tank, not under it. A count
        // of 3 gives slams at 1, 2 and 3 spacings, after as many intervals, along the line faced
        // at the swing.
        const glm::vec3 at = from + forward * (kSlamSpacing * static_cast<float>(i));
        // Real time, so a slam lands also while the run is paused. Owned by the tank, so that
        // pending slams go with the scene; a pooled tank is inactive, not destroyed, and its slams go on.
        engine::Tweens::DelayedCall(kSlamInterval * static_cast<float>(i), [self, at, roll, life] {
            if (self) self->Slam(at, roll, life);
        }).SetOwner(engine::Ref<engine::Object>(this));
    }
}

void TankController::Slam(glm::vec3 at, HitRoll roll, unsigned life) {
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    engine::SceneObject* dust = pool ? pool->SpawnFromPool(ObjectType::DustParticle, at, glm::vec3(0.0f)) : nullptr;
    if (dust) { // no dust from the pool: the slam still hits
        dust->SetEulerAngles(kDustTurn);
        if (auto* particles = dust->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
        engine::Ref<engine::SceneObject> effect(*dust);
        engine::Tweens::DelayedCall(kDustSeconds, [effect] {
            GameManager* g = GameManager::Instance.Get();
            // The dust may have gone back to the pool in the meantime; the ActiveSelf test keeps
            // it from being returned twice. The game is looked up anew because this runs later.
            if (effect && effect->ActiveSelf() && g && g->ObjectPool)
                g->ObjectPool->ReturnToPool(ObjectType::DustParticle, *effect);
        }).SetOwner(engine::Ref<engine::Object>(*dust));
    }
    // A slam of an earlier life hurts all the same but heals nobody: the tank it came from is gone.
    const bool heals = life == life_ && IsAlive();
    for (EnemyController* enemy : HeroStrike::EnemiesAround(at, kSlamRadius)) {
        if (!enemy->IsAlive()) continue;
        enemy->ReceiveDamage(roll.damage, AttackType::Throw, 0.0f, 0, roll.critical);
        // Runs once per enemy struck, so a slam that hits three heals three times.
        if (heals) Healing(DamageRules::LifeSteal(roll.damage, HeroStrike::LifeStealRate()));
    }
}

// --- damage intake and death

void TankController::ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool) {
    if (isUltiActive) return; // golden: nothing gets through
    PlayerController::ReceiveDamage(value, type, duration, burnValue, false);
}

void TankController::Die() {
    // Asked before the base class runs, so that repeated calls for the same death raise the count
    // just once.
    if (!LifeEnded()) ++life_;
    PlayerController::Die();
}

// --- the ultimate

void TankController::SkillCanStart() {
    SkillActive();
}

void TankController::GrowTo(float scale) {
    engine::Tweens::Scale(Owner(), glm::vec3(scale), kGrowSeconds);
}

void TankController::SkillActive() {
    PlayUltiSound();
    if (playerVariables && playerVariables->UltiParticle) playerVariables->UltiParticle->Play();
    isUltiActive = true;
    GrowTo(IsBig() ? kBigUltiScale : kSmallUltiScale);
    RestartRoutine("TimerRoutine", TimerRoutine());
}

engine::Routine TankController::TimerRoutine() {
    float timer = playerVariables ? static_cast<float>(playerVariables->PlayerSettings.buffTime) : 0.0f;
    while (timer > 0.0f) {
        // Time is counted only while the game runs, so a pause does not use up the ultimate.
        if (IsGameRunning()) {
            // Checked on each running frame, because something else may change the material during
            // the ultimate; the gold is then put back.
            if (playerVariables && playerVariables->MeshRenderer &&
                playerVariables->MeshRenderer->material != _goldMaterial)
                ShowMaterial(_goldMaterial);
            timer -= engine::World::Current().Time().deltaTime;
        }
        co_await engine::NextFrame();
    }
    SkillDoneEvent();
}

void TankController::SkillDoneEvent() {
    if (playerVariables && playerVariables->UltiParticle) playerVariables->UltiParticle->Stop();
    GrowTo(IsBig() ? kBigScale : kSmallScale);
    // firstMaterial is refreshed before it is shown, as the line below relies on it to replace the
    // gold.
    CaptureFirstMaterial();
    ShowMaterial(firstMaterial);
    SkillCoolDown();
}

} // namespace rw
