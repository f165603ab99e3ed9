// The bomb's flight to its landing point, the blast test and damage, and its lingering end.
#include "battlefield/projectiles/BombController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "core/events/EventManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

namespace rw {

namespace {
constexpr float kFlatFlight = 0.0f; // the flight is a straight line: no arc
constexpr int kOneLanding = 1;
} // namespace

BombController::BombController() {
    // A bomb the ship takes without a set-up still goes home under its own kind.
    objectType = ObjectType::Bomb;
}

void BombController::OnEnable() {
    BaseProjectileController::OnEnable();
    EventManager::RegisterEvent(EventTypes::Win, this, &BombController::WinReset);
}

void BombController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &BombController::WinReset);
    modelBack_.Kill();
    BaseProjectileController::OnDisable();
}

void BombController::WinReset() {
    Reset();
}

void BombController::ShowModel(bool shown) {
    if (model) model->SetActive(shown);
}

void BombController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive, bool isCritic) {
    ShowModel(true);
    jumpPower = bombSettings.JumpPower;
    projectileSettings = &bombSettings;
    radius = bombSettings.Range;
    if (particleTransform) particleTransform->SetLocalScale(glm::vec3(bombSettings.Range));
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
}

void BombController::Movement(glm::vec3 point) {
    // A bomb withdrawn while still in the hand (a won chapter) is not thrown.
    if (!Owner().ActiveInHierarchy()) return;
    MarkLaunched();
    Owner().SetParent(nullptr, true);
    engine::Ref<BombController> self(this);
    engine::Tweens::Jump(Owner(), point, kFlatFlight, kOneLanding, moveTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->Land();
        });
}

void BombController::Land() {
    CheckTarget();
    ShowModel(false);
    RestartRoutine("ResetRoutine", ResetRoutine());
}

void BombController::CheckTarget() {
    if (particle) particle->Play();
    controllers.clear();
    if (targetIsPlayer) return; // no thrower aims a landing bomb at heroes
    EnemyManager* registry = Registry();
    if (!registry) return;
    for (EnemyController* enemy : registry->GetEnemiesInArea(Owner().Position(), radius))
        controllers.emplace_back(enemy);
    EnemyController* closest = registry->GetClosestEnemy(Owner());
    target = closest;
    if (closest && registry->IsInside(Owner().Position(), closest)) Attack();
}

void BombController::Attack() {
    for (auto& character : controllers) {
        // An earlier hit may have ended the fight, and the others with it.
        if (!character || !character->IsAlive()) continue;
        LifeSteal();
        character->ReceiveDamage(damage, attackType, 0.0f, 0, critic);
    }
}

engine::Routine BombController::ResetRoutine() {
    float timer = endTime;
    while (timer > 0.0f) {
        timer -= engine::World::Current().Time().deltaTime;
        co_await engine::NextFrame();
    }
    Reset();
}

void BombController::PlayParticle() {
    ShowModel(false);
    if (particle) particle->Play();
    modelBack_.Kill();
    engine::Ref<BombController> self(this);
    modelBack_ = engine::Tweens::DelayedCall(kModelBackSeconds, [self] {
                     if (self) self->ShowModel(true);
                 }).SetOwner(engine::Ref<engine::Object>(this));
}

} // namespace rw
