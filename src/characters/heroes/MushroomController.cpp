// The mushroom's spinning ultimate and the shadows of its merged form.
#include "characters/heroes/MushroomController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/base/DamageRules.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/ShadowMushroomController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/Vector2Args.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// The test compares squared lengths, so 1e-10 stands for a stick length of 0.00001 and no square
// root is needed.
constexpr float kStillStick = 1e-10f; // squared joystick length read as released
// The steering handler among the hero's two movement operations.
constexpr void (MushroomController::*kSteer)(EventArgs&) = &MushroomController::Movement;
} // namespace

// Without a game manager the run counts as not going, which freezes the ultimate's timer and
// leaves the joystick unanswered.
bool MushroomController::IsRunGoing() const {
    const GameManager* game = Game();
    return game && game->isGameStart;
}

// --- registrations

void MushroomController::OnEnable() {
    // Before the hero base's own chapter reset, so the shadows are gone when it re-initialises.
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &MushroomController::ResetChapterUp);
    PlayerController::OnEnable();
}

void MushroomController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &MushroomController::ResetChapterUp);
    PlayerController::OnDisable();
    // Steering is registered by the ultimate, not by OnEnable, so a mushroom disabled in mid-spin
    // has to drop those two handlers here as well.
    PauseShadow();
}

void MushroomController::ResumeShadow() {
    // Taking the handlers off first keeps a second call from registering them twice.
    PauseShadow();
    EventManager::RegisterEvent(EventTypes::OnInputHold, this, kSteer);
    EventManager::RegisterEvent(EventTypes::NoInput, this, kSteer);
}

void MushroomController::PauseShadow() {
    EventManager::UnregisterEvent(EventTypes::OnInputHold, this, kSteer);
    EventManager::UnregisterEvent(EventTypes::NoInput, this, kSteer);
}

// --- the ultimate

void MushroomController::SkillActive() {
    PlayUltiSound();
    // The base call raises isUltiActive, which ListClearRoutine checks on its first line, so it
    // must come before the routines start.
    PlayerController::SkillActive();
    RestartRoutine("TimerRoutine", TimerRoutine());
    RestartRoutine("ListClearRoutine", ListClearRoutine());
}

void MushroomController::SpawnShadows() {
    // The small form stops here with an empty shadow list, so steering and releasing find nothing
    // to do.
    if (GetObjectType() != ObjectType::MushroomBig) return;
    GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    if (!upgrades || !pool) return;
    // Never more shadows than formation points.
    const int count = std::min<int>(upgrades->Mushroom_ShadowLevel, static_cast<int>(stopPositions.size()));
    // A shadow level of 3 with two stop positions gives two passes.
    for (int i = 0; i < count; ++i) {
        if (!stopPositions[i]) continue;
        engine::SceneObject* object =
            pool->SpawnFromPool(ObjectType::ShadowMushroom, glm::vec3(0.0f), glm::vec3(0.0f), stopPositions[i].Get());
        auto* shadow = object ? object->GetComponent<ShadowMushroomController>() : nullptr;
        if (!shadow) continue; // an empty pool answer costs this shadow only
        shadows.emplace_back(*shadow);
        shadow->Initialize(0);
        shadow->StartShadowUlti();
    }
}

void MushroomController::ReleaseShadows() {
    for (auto& shadow : shadows)
        if (shadow) shadow->StopShadowUlti();
    // Emptying the list lets the timer's end, a chapter change and a death each call this without
    // stopping a shadow twice.
    shadows.clear();
}

engine::Routine MushroomController::TimerRoutine() {
    SpawnShadows();
    ResumeShadow();
    if (playerVariables && playerVariables->UltiParticle) {
        playerVariables->UltiParticle->Stop();
        playerVariables->UltiParticle->Play();
    }
    float timer = playerVariables ? static_cast<float>(playerVariables->PlayerSettings.buffTime) : 0.0f;
    while (timer > 0.0f) {
        co_await engine::NextFrame();
        // Time is taken off only while the run goes on: a buffTime of 3 with one second of
        // standstill holds the ultimate for 4 seconds.
        if (IsRunGoing()) timer -= engine::World::Current().Time().deltaTime;
    }
    if (playerVariables && playerVariables->UltiParticle) playerVariables->UltiParticle->Stop();
    // This lowers isUltiActive through SkillCoolDown, which lets ListClearRoutine end, and starts
    // the next charge.
    SkillDoneEvent();
    PauseShadow();
    ReleaseShadows();
}

// Despite its name it clears no list: it is the beat of the spin, calling ApplyAttackEvent after
// each kSpinInterval.
engine::Routine MushroomController::ListClearRoutine() {
    if (!isUltiActive) co_return;
    do {
        co_await engine::Wait(kSpinInterval);
        ApplyAttackEvent();
    } while (isUltiActive);
}

void MushroomController::ApplyAttackEvent() {
    if (!isUltiActive) {
        PlayerController::ApplyAttackEvent();
        return;
    }
    // During the ultimate a hit is a spin with the ultimate's power in place of the melee hit at
    // the attack positions.
    Spin(*this, static_cast<float>(ultiPower));
}

// Static, with the spinner handed in, so another hero can deal the same spin: position, attack
// type and healing are the spinner's. The item rates are read once and count as 0 without an item
// pool.
void MushroomController::Spin(PlayerController& spinner, float value) {
    GameManager* game = Game();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    if (!registry) return;
    const ItemSpecificEfects* items = game->ItemSpecificEfects.Get();
    const float critChance = items ? items->CappedCritChance : 0.0f;
    const float lifeSteal = items ? items->CappedLifeStealRate : 0.0f;
    for (EnemyController* enemy : registry->GetEnemiesInArea(spinner.Owner().Position(), kSpinRadius)) {
        // An earlier hit of this spin may have ended a boss fight and with it the others.
        if (!enemy || !enemy->IsAlive()) continue;
        HitRoll hit = DamageRules::Critical(value, critChance, DamageRules::DrawRoll());
        enemy->ReceiveDamage(hit.damage, spinner.attackType, 0.0f, 0, hit.critical);
        // Life steal follows each hit here, while the base's MeleeHit heals on criticals alone. It
        // is reckoned from the rolled damage, not from the health the enemy lost.
        spinner.Healing(DamageRules::LifeSteal(hit.damage, lifeSteal));
    }
}

void MushroomController::SetAnimation(const std::string& name) {
    // Stricter than the base, which refuses only when the hero may not run during its ultimate.
    // SkillActive still gets its clip because it asks before raising the flag.
    if (isUltiActive) return;
    PlayerController::SetAnimation(name);
}

// --- shadow steering

void MushroomController::Movement(EventArgs& args) {
    if (!isUltiActive || !IsRunGoing()) return;
    auto* stick = dynamic_cast<Vector2Args*>(&args);
    glm::vec2 v = stick ? glm::vec2(stick->x, stick->y) : glm::vec2(0.0f);
    const SquadManager* squad = Game()->SquadManager.Get();
    // With the stick at rest and enemies listed, the heroes are told to pick targets and the
    // shadows get no new goal. Arguments of another type read as a resting stick.
    if (glm::dot(v, v) < kStillStick && squad && !squad->enemies.empty()) {
        EventManager::InvokeEvent(EventTypes::NoMovement);
        return;
    }
    PlayerMovements();
}

void MushroomController::PlayerMovements() {
    for (std::size_t i = 0; i < shadows.size() && i < stopPositions.size(); ++i)
        if (shadows[i] && stopPositions[i]) shadows[i]->Movement(stopPositions[i]->Position());
}

// --- leaving

void MushroomController::ResetChapterUp() {
    // The timer goes first, so that it cannot later run its own ending on a mushroom that has
    // already been reset.
    StopRoutine("TimerRoutine");
    ReleaseShadows();
    PauseShadow();
}

void MushroomController::Die() {
    ResetChapterUp();
    PlayerController::Die();
}

} // namespace rw
