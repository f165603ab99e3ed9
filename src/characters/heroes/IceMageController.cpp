// The ice mage's shots, skill clip and snow storm.
#include "characters/heroes/IceMageController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/HeroAreaHit.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

// --- registrations and pool

void IceMageController::OnEnable() {
    RangedPlayerController::OnEnable();
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &IceMageController::ResetNado);
}

void IceMageController::OnDisable() {
    RangedPlayerController::OnDisable();
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &IceMageController::ResetNado);
}

void IceMageController::Reset() {
    RangedPlayerController::Reset();
    ResetNado();
    StopRoutine("IceNadoEffect");
    // A mage that fell or merged in mid-clip would come back with its animation locked.
    ultiAnimation = false;
}

void IceMageController::ResetNado() {
    engine::SceneObject* storm = spawnedNado.Get();
    spawnedNado = nullptr;
    if (!storm || !storm->ActiveSelf()) return;
    if (ObjectPool* pool = Game() ? Game()->ObjectPool.Get() : nullptr)
        pool->ReturnToPool(ObjectType::SnowStorm, *storm);
}

bool IceMageController::OnClipEvent(std::string_view name) {
    return engine::CallClipEvent(name, *this, {{"ResetAnimationEvent", &IceMageController::ResetAnimationEvent}}) ||
           RangedPlayerController::OnClipEvent(name);
}

// --- animation

float IceMageController::StateSeconds(const std::string& name) {
    engine::Animator* animator = FindAnimator();
    const engine::AnimatorController* controller = animator ? animator->Controller() : nullptr;
    const engine::AnimatorState* state = controller ? controller->Find(name) : nullptr;
    if (!state) return 0.0f;
    if (state->clip) return state->clip->Length();
    return state->blend.empty() || !state->blend.front().clip ? 0.0f : state->blend.front().clip->Length();
}

void IceMageController::SetAnimation(const std::string& name) {
    if (!playerVariables || !playerVariables->PlayerSettings.CanSkillActiveWhileRunning || ultiAnimation) return;
    if (engine::Animator* animator = FindAnimator()) animator->CrossFade(name, kCrossFadeShare * StateSeconds(name));
    if (name == "Skill") ultiAnimation = true;
}

void IceMageController::ResetAnimationEvent() {
    ultiAnimation = false;
    TakeUpStateAgain();
}

void IceMageController::LookAtTarget(engine::SceneObject* target) {
    HumanoidController::LookAtTarget(target); // the mage keeps facing its foe during the storm
}

// --- shots

void IceMageController::CreateProjectile() {
    ReturnPrepared(); // an interrupted swing must not leave its ice ball in the hand
    // The ultimate marks the ice ball but never lends it its power.
    projectileController = TakeProjectile(ProjectileParent(), ShotRule::Plain);
}

void IceMageController::ThrowProjectileEvent() {
    if (!projectileController) CreateProjectile();
    if (!projectileController) return;
    // Straight ahead, wherever the mage faces: the ball needs no target to fly.
    if (projectileController->Owner().ActiveInHierarchy()) projectileController->Movement(Owner().Forward());
    projectileController = nullptr;
}

// --- the snow storm

void IceMageController::SkillCanStart() {
    // Waits for the next attack, whatever the settings say about running.
    RestartRoutine("SkillRoutine", SkillRoutine());
}

void IceMageController::SkillEffect() {
    RestartRoutine("IceNadoEffect", IceNadoEffect());
}

bool IceMageController::RaiseStorm() {
    GameManager* game = Game();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    EnemyController* closest = registry ? registry->GetClosestEnemy(Owner()) : nullptr;
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    if (!closest || !pool) return false;
    ResetNado(); // a storm still standing from an earlier clip goes first
    spawnedNado = pool->SpawnFromPool(ObjectType::SnowStorm, closest->Owner().Position(), glm::vec3(0.0f));
    return static_cast<bool>(spawnedNado);
}

void IceMageController::EndStorm() {
    SkillDoneEvent();
    ResetNado();
}

engine::Routine IceMageController::IceNadoEffect() {
    // No enemy, or no storm to be had: the ultimate ends at once.
    if (!RaiseStorm()) {
        SkillDoneEvent();
        co_return;
    }
    const Level2CharacterCards* upgrades = Game()->Level2CharacterCards.Get();
    const float level = upgrades ? upgrades->IceMage_UltiLevel : 0.0f;
    const float firstStun = kFirstStunSeconds - level;
    const float stunSeconds = level + 1.0f;
    const PlayeerSettings& settings = playerVariables->PlayerSettings;
    const float radius = settings.buffCircleValue;
    const float duration = static_cast<float>(settings.buffTime);
    std::vector<StunWait> waits;
    float damageClock = 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // A chapter change took the storm away: nothing stands to hurt anyone.
        if (!spawnedNado) break;
        if (!IsGameRunning()) {
            co_await engine::NextFrame();
            continue;
        }
        const float dt = engine::World::Current().Time().deltaTime;
        EnemyManager* registry = Game()->EnemyManager.Get();
        std::vector<EnemyController*> inside =
            registry ? registry->GetEnemiesInArea(spawnedNado->Position(), radius) : std::vector<EnemyController*>{};
        StunThoseInside(inside, waits, dt, firstStun, stunSeconds);
        ForgetThoseOutside(waits, radius);
        damageClock += dt;
        if (damageClock >= kDamageInterval) {
            HeroAreaHit::Strike(*this, inside);
            damageClock = 0.0f;
        }
        elapsed += dt;
        co_await engine::NextFrame();
    }
    EndStorm();
}

void IceMageController::StunThoseInside(const std::vector<EnemyController*>& inside, std::vector<StunWait>& waits,
                                        float dt, float firstStun, float stunSeconds) const {
    for (EnemyController* enemy : inside) {
        if (!enemy->IsAlive()) continue;
        auto entry = std::ranges::find_if(waits, [enemy](const StunWait& w) { return w.first.Get() == enemy; });
        if (entry == waits.end()) {
            waits.emplace_back(enemy, firstStun);
            continue;
        }
        entry->second -= dt;
        if (entry->second > 0.0f) continue;
        enemy->ReceiveDamage(0.0f, AttackType::Stun, stunSeconds, 0, false);
        entry->second = kStunRepeatSeconds;
    }
}

void IceMageController::ForgetThoseOutside(std::vector<StunWait>& waits, float radius) const {
    const glm::vec3 centre = spawnedNado ? spawnedNado->Position() : Owner().Position();
    // One that steps out and back in waits for a first stun again; the fallen are gone for good.
    std::erase_if(waits, [&](const StunWait& w) {
        return !w.first || !w.first->IsAlive() || glm::distance(w.first->Owner().Position(), centre) > radius;
    });
}

} // namespace rw
