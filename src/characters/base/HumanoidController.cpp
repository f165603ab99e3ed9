// The character base: set-up, movement, attack state, damage intake, death and pool return.
#include "characters/base/HumanoidController.h"

#include "characters/base/Variables.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/pool/ObjectPool.h"
#include "core/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/TutorialSquad.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rw {

namespace {
// Carries a pooled character through one life. Initialize clears what the last life left and
// registers for pause, resume and player death; CheckAttackDistance chooses between walking and
// attacking, and ReceiveDamage lowers health until Die. Death passes through EndLife and BaseDeath
// to Reset, which unregisters and gives the object back to the pool or, in the battle tutorial,
// switches it off. Animator, agent, renderer and death effect are reached through Variables, which
// is checked for null before use.
constexpr glm::vec3 kDeadParticleOffset{0.0f, 1.0f, 0.0f}; // where the death effect waits on a living character
constexpr float kTurnRate = 10.0f;                         // share of the turn made per second
constexpr float kFlatDirectionEpsilon = 1e-10f;            // squared length below which there is no direction
constexpr float kMeleeEffectDuration = 1.0f;               // seconds, passed with every melee hit
} // namespace

// --- set-up and registrations

void HumanoidController::Initialize(int) {
    // Tweens and routines left from an earlier use must not run on into the new life.
    engine::Tweens::Kill(Owner());
    StopAllRoutines();
    // Both flags have to be lowered again, or a reused character could not die a second time.
    lifeEnded_ = false;
    baseDeathDone_ = false;
    AttachDeadParticle();
    CaptureFirstMaterial();
    if (auto* agent = Agent()) agent->SetEnabled(true);
    if (auto* animator = FindAnimator()) animator->speed = 1.0f;
    firstSpeed = speed;
    ResetMovement();
    // Unregisters before registering, so that repeated set-up leaves one set of handlers.
    OnDisable();
    OnEnable();
    // Has to follow OnDisable, whose GameStop sets the animator speed to 0.
    GameStart();
}

void HumanoidController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Resume, this, &HumanoidController::GameStart);
    EventManager::RegisterEvent(EventTypes::Pause, this, &HumanoidController::GameStop);
    EventManager::RegisterEvent(EventTypes::PlayerDead, this, &HumanoidController::CheckDie);
}

void HumanoidController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Resume, this, &HumanoidController::GameStart);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &HumanoidController::GameStop);
    EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &HumanoidController::CheckDie);
    GameStop();
}

void HumanoidController::GameStart() {
    GameStop();
    if (auto* animator = FindAnimator()) animator->speed = 1.0f;
}

void HumanoidController::GameStop() {
    if (!Variables) return;
    if (auto* animator = FindAnimator()) animator->speed = 0.0f;
}

// --- pool

void HumanoidController::Reset() {
    GameStop();
    OnDisable();
    // Tutorial enemies skip the pool: they are taken off the squad's list, reported and switched
    // off.
    if (!IsBattleTutorial()) {
        ReturnToPool();
        return;
    }
    auto* world = engine::World::CurrentOrNull();
    if (auto* squad = world ? world->FindObjectOfType<TutorialSquad>() : nullptr)
        std::erase_if(squad->enemies, [&](const auto& e) { return e.Get() == &Owner(); });
    // Told after the list was shortened, so this enemy is no longer on it when KillEnemy runs.
    if (auto* tutorial = world ? world->FindObjectOfType<TutorialManager>() : nullptr) tutorial->KillEnemy();
    Owner().SetActive(false);
}

void HumanoidController::ReturnToPool() {
    GameManager* game = Game();
    // With no pool at hand the character is at least hidden, so a dead one does not stay on the
    // field.
    if (!game || !game->ObjectPool) {
        engine::Log::Warning("{}: no object pool to return to", Owner().Name());
        Owner().SetActive(false);
        return;
    }
    game->ObjectPool->ReturnToPool(GetObjectType(), Owner());
}

// --- animation and movement

void HumanoidController::SetAnimation(const std::string& name) {
    if (auto* animator = FindAnimator()) animator->Play(name);
}

void HumanoidController::ResetMovement() {
    stateType = CharacterSituationType::Movement;
    // Lets the agent walk right up to its destination; Attack sets the distance to attackRadius
    // instead.
    if (auto* agent = Agent()) agent->stoppingDistance = 0.0f;
    SetAnimation("Movement");
}

void HumanoidController::Movement(glm::vec3 target) {
    if (!AgentCanMove()) {
        engine::Log::Warning("{}: the navigation agent is not on the navigation mesh or is disabled", Owner().Name());
        return;
    }
    Agent()->SetDestination(target);
    // Only on a change of state, so that steering every frame does not start the walking animation
    // over.
    if (stateType != CharacterSituationType::Movement) ResetMovement();
}

void HumanoidController::CheckAttackDistance(glm::vec3 target) {
    // The edge belongs to the attack: with a radius of 2, a target at 2.0 is attacked and one at
    // 2.1 is followed.
    if (glm::distance(Owner().Position(), target) <= attackRadius)
        Attack();
    else
        Movement(target);
}

void HumanoidController::Attack() {
    // Repeated calls during an attack must not restart its animation.
    if (stateType == CharacterSituationType::Attack) return;
    stateType = CharacterSituationType::Attack;
    if (auto* agent = Agent()) agent->stoppingDistance = attackRadius;
    SetAnimation("Attack");
}

void HumanoidController::LookAtTarget(engine::SceneObject* target) {
    if (!target) return;
    glm::vec3 direction = target->Position() - Owner().Position();
    // Height is left out so that the character turns about the vertical axis only and does not
    // tilt.
    direction.y = 0.0f;
    // A target on the same spot gives no direction, and atan2(0, 0) would turn the character to
    // yaw 0.
    if (glm::dot(direction, direction) < kFlatDirectionEpsilon) return;
    // With x before z, yaw 0 looks along +z; a target straight along +x gives atan2(1, 0), which
    // is 90 degrees.
    float yawDegrees = glm::degrees(std::atan2(direction.x, direction.z));
    glm::quat goal = engine::EulerToQuat({0.0f, yawDegrees, 0.0f});
    // A share of the angle still left, so the turn slows toward its end: a frame of 0.02 seconds
    // covers 0.2 of it. Frames longer than 0.1 seconds are capped at 1, or the turn would
    // overshoot.
    float step = std::min(1.0f, engine::World::Current().Time().deltaTime * kTurnRate);
    Owner().SetRotation(glm::slerp(Owner().Rotation(), goal, step));
}

void HumanoidController::AnimatorSetFloat(std::string_view name, float value) {
    if (auto* animator = FindAnimator()) animator->SetFloat(name, value);
}

void HumanoidController::AnimatorSetBool(std::string_view name, bool condition) {
    if (auto* animator = FindAnimator()) animator->SetBool(name, condition);
}

void HumanoidController::SetSpeed(float movementSpeed) {
    if (auto* agent = Agent()) agent->speed = movementSpeed;
}

// --- fighting

void HumanoidController::ApplyAttack(HumanoidController* target, const engine::SceneObject& attackPosition) {
    if (!target) return;
    // Measured when the blow lands and from attackPosition, not from the character, so a target
    // that has stepped out of damageRadius is spared.
    if (glm::distance(target->Owner().Position(), attackPosition.Position()) <= damageRadius)
        target->ReceiveDamage(damage, attackType, kMeleeEffectDuration, 0, false);
}

void HumanoidController::ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool) {
    // Hits during a pause, or on a character already dead, are dropped and not kept for later.
    if (!IsGameRunning() || !IsAlive()) return;
    health -= value;
    // Reaching exactly 0 is death. The killing hit returns before the hit effects, so no burn or
    // stun starts on a dead character.
    if (health <= 0.0f) {
        Die();
        return;
    }
    ApplyHitEffects(value, type, duration, burnValue);
}

void HumanoidController::ApplyHitEffects(float value, rw::AttackType type, float duration, int burnValue) {
    switch (type) {
    case rw::AttackType::Default:
        StandardEffect(value);
        break;
    case rw::AttackType::Electric:
        ElectricEffect();
        StandardEffect(value);
        break;
    case rw::AttackType::Fire:
        // The burn value goes first here, and the duration is cut to whole seconds: 2.7 becomes 2.
        FireEffect(static_cast<float>(burnValue), static_cast<int>(duration));
        StandardEffect(value);
        break;
    case rw::AttackType::Ice:
        IceEffect(duration, value);
        StandardEffect(value);
        break;
    case rw::AttackType::Stun:
        StunHit(value, duration);
        break;
    case rw::AttackType::Throw:
        StandardEffect(value);
        ThrowEffect();
        break;
    case rw::AttackType::Eye:
        // Costs health in ReceiveDamage but shows no effect.
        break;
    }
}

void HumanoidController::StunHit(float value, float duration) {
    StunEffect(duration);
    StandardEffect(value);
}

// --- death

void HumanoidController::Die() {
    // EndLife says yes once per life, so a second call ends here.
    if (!EndLife()) return;
    BaseDeath();
}

bool HumanoidController::EndLife() {
    if (lifeEnded_) return false;
    lifeEnded_ = true;
    return true;
}

void HumanoidController::BaseDeath() {
    // Needs a flag of its own, because Die has already set lifeEnded_ by the time it gets here. A
    // direct call is covered too, as lifeEnded_ is set below.
    if (baseDeathDone_) return;
    baseDeathDone_ = true;
    lifeEnded_ = true;
    health = 0.0f;
    if (Variables && Variables->DeadParticle) {
        // Released from the character before it plays, since Reset may switch the character off
        // and would hide a child with it. AttachDeadParticle takes it back at the next set-up.
        Variables->DeadParticle->Owner().SetParent(nullptr);
        Variables->DeadParticle->Play();
    }
    // Before Reset, so the character does not leave in the material of a hit flash or tint.
    ResetMaterial();
    // Kept last: after it the object may already be back in the pool.
    Reset();
}

void HumanoidController::ResetMaterial() {
    // Covers a call made before any material was captured.
    CaptureFirstMaterial();
    ShowMaterial(firstMaterial);
}

// --- helpers

rw::ObjectType HumanoidController::GetObjectType() const {
    // ReturnToPool files the object under this type, so it must match the kind the object really
    // is.
    return Variables ? Variables->ObjectType : rw::ObjectType::Archer;
}

bool HumanoidController::OnClipEvent(std::string_view name) {
    // The strings must agree letter for letter with the event names sent in, while the methods may
    // be renamed freely.
    return engine::CallClipEvent(name, *this,
                                 {{"ApplyAttackEvent", &HumanoidController::ApplyAttackEvent},
                                  {"SkillEffect", &HumanoidController::SkillEffect},
                                  {"SkillDoneEvent", &HumanoidController::SkillDoneEvent},
                                  {"PlayInitializeSound", &HumanoidController::PlayInitializeSound},
                                  {"PlayAttackStartSound", &HumanoidController::PlayAttackStartSound},
                                  {"PlayUltiSound", &HumanoidController::PlayUltiSound},
                                  {"PlayAttackEndSound", &HumanoidController::PlayAttackEndSound},
                                  {"PlayDeadSound", &HumanoidController::PlayDeadSound}});
}

bool HumanoidController::IsBattleTutorial() {
    GameServicesManager* services = GameServicesManager::Instance.Get();
    SaveManager* save = services ? services->SaveManager.Get() : nullptr;
    // Without a save the answer is no, and a dead character takes the way to the pool.
    return save && save->TutorialCount == 0;
}

GameManager* HumanoidController::Game() {
    return GameManager::Instance.Get();
}

bool HumanoidController::IsGameRunning() {
    GameManager* game = Game();
    // No manager counts as not running, so ReceiveDamage then ignores hits.
    return game && game->isGameStart;
}

engine::Animator* HumanoidController::FindAnimator() {
    if (!Variables) return nullptr;
    // Searched for on first need and kept in Variables; a failed search is tried again at the next
    // call.
    if (!Variables->Animator) Variables->Animator = Owner().GetComponentInChildren<engine::Animator>(true);
    return Variables->Animator.Get();
}

engine::NavAgent* HumanoidController::Agent() const {
    return Variables ? Variables->NavigationAgent.Get() : nullptr;
}

bool HumanoidController::AgentCanMove() const {
    engine::NavAgent* agent = Agent();
    return agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh();
}

void HumanoidController::ShowMaterial(const CharacterMaterialPtr& material) {
    if (Variables && Variables->MeshRenderer && material) Variables->MeshRenderer->material = material;
}

void HumanoidController::CaptureFirstMaterial() {
    // Only the first material found is kept. Capturing again while a tint is shown would make that
    // tint the one ResetMaterial restores.
    if (!firstMaterial && Variables && Variables->MeshRenderer) firstMaterial = Variables->MeshRenderer->material;
}

void HumanoidController::AttachDeadParticle() {
    if (!Variables || !Variables->DeadParticle) return;
    engine::SceneObject& particle = Variables->DeadParticle->Owner();
    particle.SetParent(&Owner(), false);
    // Set again at each set-up, because BaseDeath left the effect where the last life ended.
    particle.SetLocalPosition(kDeadParticleOffset);
}

} // namespace rw
