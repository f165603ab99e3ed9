// The boss base: ulti opening and timing, the boss's target step and melee rhythm, boosted
// intake, the death that wins the chapter, and every ability its clips fire.
#include "characters/enemies/BossControllers.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/projectiles/BaseProjectileController.h"
#include "battlefield/projectiles/BombController.h"
#include "battlefield/traps/TrapRules.h"
#include "characters/base/CharacterEffect.h"
#include "characters/base/RawPointer.h"
#include "characters/enemies/EnemyVariables.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Host.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rw {

namespace {
constexpr float kCrossFadeSeconds = 0.1f;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kZeroLength = 0.00001f;
// Summons
constexpr float kSummonSampleReach = 5.0f; // world units to the navigation mesh
constexpr float kSummonJumpHeight = 2.0f;
constexpr float kSummonJumpSeconds = 1.0f;
// Charge
constexpr float kAimTurnShortening = 0.8f; // seconds the aim's turn is shorter than its duration
constexpr float kLineGrowShare = 0.5f;     // of the aim's duration
constexpr float kChargeDelaySeconds = 0.6f;
constexpr float kSweepReach = 3.0f;   // world units
constexpr float kContactReach = 2.5f; // world units
// Slam
constexpr float kSlamCircleLifetime = 3.0f;
constexpr float kSlamCircleStartScale = 0.2f; // of its full size: the circle springs open
constexpr float kSlamCircleSeconds = 0.1f;
constexpr float kSlamCircleHeight = 0.1f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeAmplitude = 2.0f;
constexpr float kShakeFrequency = 2.0f;
constexpr float kPushDistance = 5.0f;
constexpr float kPushHeight = 4.0f;
constexpr float kPushSeconds = 0.7f;
// Rock
constexpr float kRockScale = 100.0f;
constexpr float kRockGrowSeconds = 0.1f;
constexpr float kAimSeconds = 1.6f; // running time the marker chases the squad
constexpr float kMarkerStepSeconds = 0.25f;
constexpr float kMarkerSpeed = 5.0f; // units per second
constexpr float kRockJumpHeight = 5.0f;
constexpr float kRockJumpSeconds = 0.4f;
constexpr float kRockReach = 3.0f;
// Fans, spiral, laser, turns
constexpr float kFanSpread = 160.0f; // degrees from the first to the last projectile
constexpr float kFanHalf = 80.0f;
constexpr float kVolleyGap = 0.1f; // seconds
constexpr int kVolleys = 3;
constexpr float kSpiralDamage = 5.0f;
constexpr float kSpiralTurnSeconds = 0.2f;
constexpr float kLaserTurnGap = 0.3f;
constexpr int kLaserTurns = 3;
constexpr float kLaserStrikeDelay = 1.3f;
constexpr float kLaserPushSeconds = 0.7f;
constexpr float kQuickTurnLimit = 70.0f;
constexpr float kQuickTurnSeconds = 0.7f;
constexpr float kWolfTurnLimit = 120.0f;
constexpr float kWolfTurnSeconds = 0.3f;
constexpr float kBombDamage = 5.0f;

float YawOf(glm::vec3 v) {
    return glm::degrees(std::atan2(v.x, v.z));
}

float WrapDegrees(float a) {
    while (a > 180.0f)
        a -= 360.0f;
    while (a < -180.0f)
        a += 360.0f;
    return a;
}

glm::vec3 Turned(glm::vec3 direction, float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp) * direction;
}

glm::vec3 FlatUnit(glm::vec3 v) {
    v.y = 0.0f;
    float length = glm::length(v);
    return length > kZeroLength ? v / length : glm::vec3(0.0f);
}

glm::vec3 Unit(glm::vec3 v) {
    float length = glm::length(v);
    return length > kZeroLength ? v / length : glm::vec3(0.0f);
}
} // namespace

// --- set-up and lifecycle

void BossControllers::Initialize(int lvl) {
    if (!enemyVariables) return;
    CancelAbilities();
    isUltiActive = false; // a boss killed or levelled mid-ulti must not stay frozen
    canRotate = true;
    dyingByDamage_ = false;
    chapterOver_ = false;
    static_cast<EnemySettings&>(enemyVariables->EnemySettings) = enemyBossSettings;
    ulties.clear();
    for (const Ulti& source : enemyBossSettings.Ulties)
        ulties.push_back(Ulti{source.UltiName, source.UltiTypes, false, source.BeginHealth});
    openedUlties.clear();
    ReattachAbilityObjects();
    if (HealthSlider) {
        float full = static_cast<float>(ValuesFor(lvl).Health);
        HealthSlider->SetRange(HealthSlider->minValue, full);
        HealthSlider->SetValueWithoutNotify(full);
    }
    EnemyController::Initialize(lvl);
    StartRoutine("UltimateCooldown", UltimateCooldown());
}

void BossControllers::OnEnable() {
    EnemyController::OnEnable();
    EventManager::RegisterEvent(EventTypes::Win, this, &BossControllers::MarkChapterOver);
    EventManager::RegisterEvent(EventTypes::Lose, this, &BossControllers::MarkChapterOver);
}

void BossControllers::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &BossControllers::MarkChapterOver);
    EventManager::UnregisterEvent(EventTypes::Lose, this, &BossControllers::MarkChapterOver);
    EnemyController::OnDisable();
}

void BossControllers::MarkChapterOver() {
    chapterOver_ = true;
}

engine::Routine BossControllers::UltimateCooldown() {
    while (true) {
        co_await engine::NextFrame();
        timer += engine::World::Current().Time().deltaTime;
        if (timer > enemyBossSettings.MaxTime) ultiReady = true;
    }
}

bool BossControllers::OnClipEvent(std::string_view name) {
    if (engine::CallClipEvent(name, *this,
                              {{"BuffHimSelfEvent", &BossControllers::BuffHimSelfEvent},
                               {"SpawnUnitsEvent", &BossControllers::SpawnUnitsEvent},
                               {"LaunchTargetEvent", &BossControllers::LaunchTargetEvent},
                               {"StartAimTargetEvent", &BossControllers::StartAimTargetEvent},
                               {"ThrowObjectEvent", &BossControllers::ThrowObjectEvent},
                               {"ThrowProjectileEvent", &BossControllers::ThrowProjectileEvent},
                               {"CanChangeAnimation", &BossControllers::CanChangeAnimation},
                               {"SpawnIndicator", &BossControllers::SpawnIndicator},
                               {"GroundSlam", &BossControllers::GroundSlam},
                               {"CreateRock", &BossControllers::CreateRock},
                               {"SpiralMovementRoutine", &BossControllers::SpiralMovementRoutine},
                               {"LaserUlti", &BossControllers::LaserUlti},
                               {"RotateToPlayer", &BossControllers::RotateToPlayer},
                               {"RotateWolfToPlayer", &BossControllers::RotateWolfToPlayer}}))
        return true;
    if (name == "CreateProjectile") {
        CreateProjectile(ObjectType::Bomb);
        return true;
    }
    return EnemyController::OnClipEvent(name);
}

// --- helpers

ObjectPool* BossControllers::Pool() const {
    GameManager* game = Game();
    return game ? game->ObjectPool.Get() : nullptr;
}

SquadManager* BossControllers::Squad() const {
    GameManager* game = Game();
    return game ? game->SquadManager.Get() : nullptr;
}

PlayerController* BossControllers::ClosestHero() const {
    SquadManager* squad = Squad();
    return squad ? RawPointer(squad->GetClosestPlayer(Owner())) : nullptr;
}

glm::vec3 BossControllers::CirclePosition() const {
    SquadManager* squad = Squad();
    if (squad && squad->CircleAreaController) return squad->CircleAreaController->Owner().Position();
    return Owner().Position();
}

engine::Tween& BossControllers::Keep(engine::Tween tween) {
    std::erase_if(pending_, [](const engine::Tween& t) { return !t.IsActive(); });
    pending_.push_back(std::move(tween));
    return pending_.back();
}

size_t BossControllers::PendingAbilityCount() const {
    return static_cast<size_t>(std::ranges::count_if(pending_, [](const engine::Tween& t) { return t.IsActive(); }));
}

void BossControllers::ReattachAbilityObjects() {
    auto putBack = [this](const engine::Ref<engine::SceneObject>& part, engine::SceneObject* parent) {
        if (!part) return;
        part->SetParent(parent ? parent : &Owner(), false);
        part->SetLocalPosition(glm::vec3(0.0f));
        part->SetActive(false);
    };
    putBack(launchIndicator, nullptr);
    putBack(indicatorTemplate, nullptr);
    putBack(projectileTemplate, projectileParent.Get());
    if (projectileTemplate) projectileTemplate->SetLocalScale(0.0f);
    if (indicatorTemplate)
        if (auto* marker = indicatorTemplate->GetComponentInChildren<CharacterEffect>(true)) marker->Stop();
    if (projectileImpact) projectileImpact->Stop();
    if (UltiParticle) UltiParticle->Stop();
    if (laserWarning) laserWarning->SetActive(false);
    SetLine(0.0f, 0.0f);
}

void BossControllers::CancelAbilities() {
    for (engine::Tween& tween : pending_)
        tween.Kill();
    pending_.clear();
    ReturnHeldProjectile();
    if (indicator) {
        ReturnCircle(*indicator);
        indicator = nullptr;
        indicatorParticle = nullptr;
    }
    targetPlayers.clear();
    if (engine::NavAgent* agent = Agent(); agent && !agent->Enabled()) agent->SetEnabled(true);
}

void BossControllers::ReturnHeldProjectile() {
    if (!projectileController) return;
    engine::SceneObject& held = projectileController->Owner();
    projectileController = nullptr;
    if (ObjectPool* pool = Pool()) pool->ReturnToPool(heldType_, held);
}

// --- the target step and melee

void BossControllers::SetTarget() {
    if (!targetArea || LifeEnded()) return;
    glm::vec3 centre = targetArea->Owner().Position();
    float distance = glm::distance(Owner().Position(), centre);
    if (distance <= targetArea->radius && !isInside) {
        isInside = true;
        Announce(EventTypes::AddEnemy);
    } else if (distance > targetArea->radius && isInside) {
        isInside = false;
        Announce(EventTypes::RemoveEnemy);
    }
    if (isAttacking || isUltiActive) return;
    if (ultiReady && !openedUlties.empty()) {
        isAttacking = true;
        ultiReady = false;
        engine::Random& random = engine::World::Current().GetHost().random;
        int pick = random.Range(0, static_cast<int>(openedUlties.size()));
        UseUlti(openedUlties[static_cast<size_t>(pick)]);
        return;
    }
    float reach = std::max(attackRadius, targetArea->radius);
    if (distance > reach) {
        targetPlayer = nullptr;
        Movement(centre);
        return;
    }
    SelectTarget();
    if (targetPlayer)
        CheckAttackDistance(targetPlayer->Owner().Position());
    else
        Movement(centre);
}

void BossControllers::UseUlti(const Ulti& ulti) {
    UpdateUltiAnimation(ulti);
    if (AgentCanMove()) Agent()->SetDestination(Owner().Position());
    timer = 0.0f;
    stateType = CharacterSituationType::Attack;
    isUltiActive = true;
    canRotate = false;
    isAttacking = true;
}

void BossControllers::UpdateUltiAnimation(const Ulti& ulti) {
    float index = -1.0f;
    for (size_t i = 0; i < ulties.size(); ++i)
        if (ulties[i].UltiName == ulti.UltiName && ulties[i].UltiTypes == ulti.UltiTypes) index = static_cast<float>(i);
    AnimatorSetFloat("Ulti", index);
    engine::Animator* animator = FindAnimator();
    if (!animator) return;
    // An ulti that follows one still finishing its clip starts its own clip from the top: carried
    // on at the old clip's time it would skip the events that fire its ability and release the boss.
    if (animator->IsInState("Ulti"))
        animator->Play("Ulti", 0.0f);
    else
        animator->CrossFade("Ulti", kCrossFadeSeconds);
}

void BossControllers::CanChangeAnimation() {
    isUltiActive = false;
    canRotate = true;
    isAttacking = false;
    stateType = CharacterSituationType::None;
}

void BossControllers::SetAnimation(const std::string& name) {
    if (engine::Animator* animator = FindAnimator()) animator->CrossFade(name, kCrossFadeSeconds);
}

void BossControllers::Movement(glm::vec3 target) {
    if (!AgentCanMove()) return;
    Agent()->SetDestination(isUltiActive ? Owner().Position() : target);
    if (stateType != CharacterSituationType::Movement) ResetMovement();
}

void BossControllers::Attack() {
    if (stateType == CharacterSituationType::Attack) return;
    stateType = CharacterSituationType::Attack;
    isAttacking = true;
    if (engine::NavAgent* agent = Agent()) agent->stoppingDistance = attackRadius;
    SetAnimation("Attack");
}

void BossControllers::LookAtTarget(engine::SceneObject* target) {
    if (!canRotate || !target) return;
    glm::vec3 direction = FlatUnit(target->Position() - Owner().Position());
    if (direction == glm::vec3(0.0f)) return;
    glm::quat goal = glm::angleAxis(glm::radians(YawOf(direction)), kUp);
    float step = std::min(1.0f, engine::World::Current().Time().deltaTime * rotationSpeed);
    Owner().SetRotation(glm::slerp(Owner().Rotation(), goal, step));
}

void BossControllers::ApplyAttackEvent() {
    SquadManager* squad = Squad();
    if (!squad) return;
    for (auto& point : enemyVariables->AttackPositions) {
        if (!point) continue;
        PlayerController* hero = RawPointer(squad->GetClosestPlayer(*point));
        if (!hero) break;
        ApplyAttack(hero, *point);
    }
}

// --- intake and death

void BossControllers::OpenUlties() {
    float full = static_cast<float>(ValuesFor(level).Health);
    if (full <= 0.0f) return;
    for (Ulti& ulti : ulties) {
        if (ulti.isOpened || health / full * 100.0f > ulti.BeginHealth) continue;
        ulti.isOpened = true;
        openedUlties.push_back(ulti);
    }
}

void BossControllers::ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool) {
    if (LifeEnded()) return;
    GameManager* game = Game();
    ItemSpecificEfects* items = game ? game->ItemSpecificEfects.Get() : nullptr;
    int bonus = items ? items->BossDamage : 0;
    float boosted = value + std::trunc(static_cast<float>(bonus) * value / 100.0f);
    dyingByDamage_ = true;
    EnemyController::ReceiveDamage(boosted, type, duration, burnValue, false);
    dyingByDamage_ = false;
    if (HealthSlider) HealthSlider->SetValueWithoutNotify(health);
    OpenUlties();
}

void BossControllers::Die() {
    if (LifeEnded()) return;
    bool winsChapter = dyingByDamage_ && !chapterOver_;
    StopAllRoutines();
    CancelAbilities();
    ReattachAbilityObjects();
    isUltiActive = false;
    canRotate = true;
    EnemyController::Die();
    GameManager* game = Game();
    if (winsChapter && game && game->CanDone) {
        chapterOver_ = true;
        EventManager::InvokeEvent(EventTypes::Win);
    }
}

// --- summons and self-buff

void BossControllers::SpawnUnitsEvent() {
    CreateEnemy(spawnEnemyType, Owner());
}

void BossControllers::CreateEnemy(rw::ObjectType type, engine::SceneObject& transform) {
    ObjectPool* pool = Pool();
    if (!pool) return;
    auto& navigation = engine::World::Current().Get<engine::NavigationSystem>();
    GameManager* game = Game();
    for (auto& point : spawnPositions) {
        if (!point) continue;
        engine::NavHit hit =
            navigation.SamplePosition(point->Position(), kSummonSampleReach, engine::NavigationSystem::kAllAreas);
        if (!hit.hit) continue;
        engine::SceneObject* minion =
            pool->SpawnFromPool(type, transform.LocalPosition(), glm::vec3(0.0f), transform.Parent());
        auto* enemy = minion ? minion->GetComponent<EnemyController>() : nullptr;
        if (!enemy) continue;
        enemy->Initialize(level);
        if (game && game->EnemyManager) game->EnemyManager->SetEnemyList(*enemy);
        engine::Tweens::Jump(*minion, hit.position, kSummonJumpHeight, 1, kSummonJumpSeconds);
        SceneObjectArgs args{engine::Ref<engine::SceneObject>(*minion)};
        EventManager::InvokeEvent(EventTypes::CreateEnemy, args);
    }
}

void BossControllers::BuffHimSelfEvent() {
    StartRoutine("BuffTimeRoutine", BuffTimeRoutine());
}

engine::Routine BossControllers::BuffTimeRoutine() {
    speed = buffSpeed;
    SetSpeed(buffSpeed);
    damage = static_cast<float>(buffDamage);
    co_await engine::Wait(buffDuration);
    const EnemyValue& values = ValuesFor(level);
    speed = values.Speed;
    SetSpeed(values.Speed);
    damage = static_cast<float>(values.Damage);
}

// --- charge

void BossControllers::SetLine(float from, float to) {
    // The lane is a flat warm-red bar along the boss's forward axis, from `from` to `to`.
    engine::SceneObject* line = launchIndicator ? launchIndicator->Find("Line") : nullptr;
    if (!line) return;
    float length = std::abs(to - from);
    line->SetLocalPosition({0.0f, line->LocalPosition().y, (from + to) * 0.5f});
    glm::vec3 scale = line->LocalScale();
    line->SetLocalScale({scale.x, scale.y, std::max(length, 0.0001f)});
}

void BossControllers::LaunchTargetEvent() {
    if (!launchIndicator) return;
    glm::vec3 aim = CirclePosition();
    aim.y = Owner().Position().y;
    float turnSeconds = std::max(0.0f, launchRotationDuration - kAimTurnShortening);
    engine::Ref<BossControllers> self(this);
    Keep(engine::Tweens::LookAt(Owner(), aim, turnSeconds)
             .OnStart([self] {
                 if (!self) return;
                 self->launchIndicator->SetParent(&self->Owner(), false);
                 self->launchIndicator->SetLocalPosition(glm::vec3(0.0f));
                 self->launchIndicator->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                 self->launchIndicator->SetActive(true);
                 self->SetLine(0.0f, 0.0f);
                 self->Keep(engine::Tweens::Value(0.0f, self->launchMoveDistance,
                                                  self->launchRotationDuration * kLineGrowShare, [self](float x) {
                                                      if (self) self->SetLine(0.0f, x);
                                                  }));
             })
             .OnUpdate([self] {
                 if (!self) return;
                 glm::vec3 at = self->CirclePosition();
                 at.y = self->Owner().Position().y;
                 if (glm::distance(at, self->Owner().Position()) > kZeroLength) self->Owner().LookAt(at);
             })
             .OnComplete([self] {
                 if (!self) return;
                 self->launchIndicator->SetParent(nullptr, true);
                 self->launchIndicator->SetActive(true);
                 engine::SceneObject& boss = self->Owner();
                 self->LaunchTarget(boss.Position() + boss.Forward() * self->launchMoveDistance, boss.Rotation());
             }));
}

void BossControllers::LaunchTarget(glm::vec3 targetPosition, glm::quat rotation) {
    auto sweptHeroes = std::make_shared<std::vector<engine::Ref<PlayerController>>>();
    engine::Ref<BossControllers> self(this);
    Keep(engine::Tweens::DelayedCall(kChargeDelaySeconds, [self, targetPosition, rotation, sweptHeroes] {
        if (!self) return;
        float distance = self->launchMoveDistance;
        self->Keep(engine::Tweens::Value(0.0f, distance, self->launchMoveDuration, [self, distance](float y) {
            if (self) self->SetLine(y, distance);
        }));
        self->Keep(engine::Tweens::Move(self->Owner(), targetPosition, self->launchMoveDuration)
                       .OnStart([self] {
                           if (!self) return;
                           if (engine::NavAgent* agent = self->Agent()) agent->SetEnabled(false);
                           self->targetPlayers.clear();
                       })
                       .OnUpdate([self, rotation, sweptHeroes] {
                           if (!self) return;
                           self->CheckClampPosition(rotation);
                           SquadManager* squad = self->Squad();
                           if (!squad) return;
                           for (PlayerController* hero : squad->GetPlayersInArea(self->Owner(), kSweepReach)) {
                               if (std::ranges::any_of(*sweptHeroes, [&](auto& h) { return h.Get() == hero; }))
                                   continue;
                               sweptHeroes->emplace_back(hero);
                               hero->ReceiveDamage(self->damage, self->attackType, 0.0f, 0, false);
                           }
                       })
                       .OnComplete([self] {
                           if (!self) return;
                           if (engine::NavAgent* agent = self->Agent()) agent->SetEnabled(true);
                           self->launchIndicator->SetParent(&self->Owner(), false);
                           self->launchIndicator->SetLocalPosition(glm::vec3(0.0f));
                           self->launchIndicator->SetActive(false);
                           self->CanChangeAnimation();
                       }));
    }));
}

void BossControllers::CheckClampPosition(glm::quat rotation) {
    canRotate = false;
    glm::vec3 p = Owner().Position();
    float limit = static_cast<float>(clamp);
    p.x = std::clamp(p.x, -limit, limit);
    p.z = std::clamp(p.z, -limit, limit);
    Owner().SetPosition(p);
    Owner().SetRotation(rotation);
    PlayerController* hero = ClosestHero();
    if (!hero || glm::distance(hero->Owner().Position(), p) >= kContactReach) return;
    if (std::ranges::any_of(targetPlayers, [&](auto& h) { return h.Get() == hero; })) return;
    targetPlayers.emplace_back(hero);
    hero->ReceiveDamage(damage, AttackType::Default, 0.0f, 0, false);
}

// --- ground slam

void BossControllers::SpawnIndicator() {
    ObjectPool* pool = Pool();
    if (!pool || enemyVariables->AttackPositions.empty() || !enemyVariables->AttackPositions[0]) return;
    if (indicator) ReturnCircle(*indicator);
    glm::vec3 at = enemyVariables->AttackPositions[0]->Position();
    engine::SceneObject* circle = pool->SpawnFromPool(ObjectType::CircleIndicator, at, glm::vec3(0.0f));
    indicator = circle;
    if (!circle) return;
    circle->SetEulerAngles({90.0f, 0.0f, 0.0f});
    indicatorParticle = circle->GetComponentInChildren<CharacterEffect>();
    if (indicatorParticle) {
        indicatorParticle->duration = kSlamCircleLifetime;
        indicatorParticle->Play();
    }
    // The circle covers exactly the slam's reach: the pooled circle marks kCircleIndicatorRadius at
    // scale 1, as it does for the ship's bombs, so the boss scales it by reach / that radius.
    const float fullScale = SlamReach() / TrapRules::kCircleIndicatorRadius;
    circle->SetLocalScale(fullScale * kSlamCircleStartScale);
    Keep(engine::Tweens::Scale(*circle, fullScale, kSlamCircleSeconds));
    glm::vec3 p = circle->Position();
    circle->SetPosition({p.x, kSlamCircleHeight, p.z});
}

void BossControllers::PushAway(PlayerController& hero, float seconds, float height) {
    glm::vec3 away = Unit(hero.Owner().Position() - Owner().Position());
    engine::Tweens::Jump(hero.Owner(), hero.Owner().Position() + kPushDistance * away, height, 1, seconds)
        .SetEase(engine::Ease::OutQuad);
}

void BossControllers::GroundSlam() {
    GameManager* game = Game();
    if (game && game->CameraManager) game->CameraManager->ShakeCamera(kShakeSeconds, kShakeAmplitude, kShakeFrequency);
    const EnemyValue& first = ValuesFor(0);
    SquadManager* squad = Squad();
    if (squad && !enemyVariables->AttackPositions.empty() && enemyVariables->AttackPositions[0]) {
        for (PlayerController* hero : squad->GetPlayersInArea(*enemyVariables->AttackPositions[0], SlamReach())) {
            hero->ReceiveDamage(static_cast<float>(first.Damage), AttackType::Stun, 0.0f, 0, false);
            if (hero->IsAlive()) PushAway(*hero, kPushSeconds, kPushHeight);
        }
    }
    if (!indicator) return;
    if (indicatorParticle) indicatorParticle->Stop();
    engine::SceneObject& circle = *indicator;
    indicator = nullptr;
    indicatorParticle = nullptr;
    ReturnCircle(circle);
}

float BossControllers::SlamReach() const {
    return ValuesFor(0).DamageRadius * kSlamRadiusFactor;
}

// The circle goes back at its unit size, so the next user (a ship's bomb) marks its own radius.
void BossControllers::ReturnCircle(engine::SceneObject& circle) {
    engine::Tweens::Kill(circle);
    circle.SetLocalScale(1.0f);
    if (ObjectPool* pool = Pool()) pool->ReturnToPool(ObjectType::CircleIndicator, circle);
}

// --- aimed rock

void BossControllers::CreateRock() {
    if (!projectileTemplate || !projectileParent) return;
    projectileTemplate->SetActive(true);
    projectileTemplate->SetParent(projectileParent.Get(), false);
    projectileTemplate->SetLocalPosition(glm::vec3(0.0f));
    if (handParent) {
        projectileParent->SetParent(handParent.Get(), false);
        projectileParent->SetLocalPosition(glm::vec3(0.0f));
    }
    Keep(engine::Tweens::Scale(*projectileTemplate, kRockScale, kRockGrowSeconds));
}

void BossControllers::StartAimTargetEvent() {
    if (!indicatorTemplate) return;
    StartRoutine("SkeletonIndicator", SkeletonIndicator());
}

engine::Routine BossControllers::SkeletonIndicator() {
    engine::SceneObject& marker = *indicatorTemplate;
    CharacterEffect* glow = marker.GetComponentInChildren<CharacterEffect>(true);
    float aim = 0.0f;
    float interval = 0.0f;
    marker.SetParent(nullptr, true);
    glm::vec3 start = CirclePosition();
    marker.SetPosition({start.x, 0.0f, start.z});
    marker.SetActive(true);
    if (glow) {
        glow->loop = true;
        glow->Play();
    }
    while (aim < kAimSeconds) {
        co_await engine::NextFrame();
        if (!IsGameRunning()) continue; // a paused run holds the aim
        float dt = engine::World::Current().Time().deltaTime;
        aim += dt;
        interval += dt;
        if (interval <= kMarkerStepSeconds) continue;
        interval = 0.0f;
        glm::vec3 goal = CirclePosition();
        goal.y = 0.0f;
        glm::vec3 step = Unit(goal - marker.Position()) * (kMarkerSpeed * kMarkerStepSeconds);
        Keep(engine::Tweens::Move(marker, marker.Position() + step, kMarkerStepSeconds).SetEase(engine::Ease::Linear));
        // Face the marker at the boss's own height while aiming.
        glm::vec3 face = marker.Position();
        face.y = Owner().Position().y;
        if (glm::distance(face, Owner().Position()) > kZeroLength)
            Keep(engine::Tweens::LookAt(Owner(), face, kMarkerStepSeconds));
    }
    if (glow) glow->Stop();
}

void BossControllers::ThrowObjectEvent() {
    if (!projectileTemplate || !indicatorTemplate) return;
    glm::vec3 target = indicatorTemplate->Position();
    if (projectileImpact) projectileImpact->Owner().SetPosition(target);
    projectileTemplate->SetActive(true);
    projectileTemplate->SetParent(nullptr, true);
    engine::Ref<BossControllers> self(this);
    Keep(engine::Tweens::Jump(*projectileTemplate, target, kRockJumpHeight, 1, kRockJumpSeconds).OnComplete([self] {
        if (!self) return;
        glm::vec3 at = self->indicatorTemplate->Position();
        if (self->projectileImpact) {
            self->projectileImpact->Owner().SetParent(nullptr, true);
            self->projectileImpact->Owner().SetPosition(at);
            self->projectileImpact->Play();
        }
        self->indicatorTemplate->SetParent(&self->Owner(), true);
        if (SquadManager* squad = self->Squad())
            for (PlayerController* hero : squad->GetPlayersInArea(*self->indicatorTemplate, kRockReach))
                hero->ReceiveDamage(self->damage, self->attackType, 0.0f, 0, false);
        self->projectileTemplate->SetActive(false);
        self->indicatorTemplate->SetActive(false);
    }));
}

// --- projectiles

BaseProjectileController* BossControllers::TakeProjectile(rw::ObjectType type, float value) {
    ObjectPool* pool = Pool();
    engine::SceneObject* parent = projectileParent ? projectileParent.Get() : &Owner();
    engine::SceneObject* shot = pool ? pool->SpawnFromPool(type, glm::vec3(0.0f), glm::vec3(0.0f), parent) : nullptr;
    auto* projectile = shot ? shot->GetComponent<BaseProjectileController>() : nullptr;
    if (projectile) projectile->Initialize(type, true, value, false, false);
    return projectile;
}

float BossControllers::FanAngle(int i, int n) {
    if (n <= 1) return 0.0f; // a single projectile flies straight ahead
    return kFanSpread / static_cast<float>(n - 1) * static_cast<float>(i) - kFanHalf;
}

void BossControllers::FanVolley() {
    int n = EyeProjectileCount;
    for (int i = 0; i < n; ++i) {
        BaseProjectileController* shot = TakeProjectile(EyeProjectileControllerType, damage);
        if (shot) shot->Movement(Turned(Owner().Forward(), FanAngle(i, n)));
    }
}

void BossControllers::ThrowProjectileEvent() {
    isAttacking = true;
    engine::Ref<BossControllers> self(this);
    for (int v = 0; v < kVolleys; ++v)
        Keep(engine::Tweens::DelayedCall(kVolleyGap * static_cast<float>(v), [self] {
            if (self) self->FanVolley();
        }));
}

void BossControllers::SpiralMovementRoutine() {
    if (EyeSpiralCount > 0) {
        int step = 360 / EyeSpiralCount;
        for (int i = 0; i < EyeSpiralCount; ++i) {
            BaseProjectileController* shot = TakeProjectile(EyeProjectileControllerType, kSpiralDamage);
            if (shot) shot->Movement(Turned(Owner().Forward(), static_cast<float>(i * step)));
        }
    }
    SquadManager* squad = Squad();
    if (!squad) return;
    if (IsGameRunning())
        for (PlayerController* hero : squad->GetPlayersInArea(Owner(), kSpiralPushReach))
            PushAway(*hero, kPushSeconds, kPushHeight);
    if (squad->CircleAreaController) {
        engine::SceneObject& circle = squad->CircleAreaController->Owner();
        if (glm::distance(circle.Position(), Owner().Position()) <= kSpiralPushReach) {
            glm::vec3 d = Unit(circle.Position() - Owner().Position());
            glm::vec3 p = circle.Position();
            engine::Tweens::Jump(circle, {p.x + kPushDistance * d.x, 0.0f, p.z + kPushDistance * d.z}, kPushHeight, 1,
                                 kPushSeconds)
                .SetEase(engine::Ease::OutQuad);
        }
        Keep(engine::Tweens::LookAt(Owner(), circle.Position(), kSpiralTurnSeconds));
    }
}

// --- laser

void BossControllers::LaserUlti() {
    if (UltiParticle) {
        UltiParticle->Owner().SetActive(true);
        UltiParticle->Play();
    }
    LaserFollow();
}

bool BossControllers::AngleToClosest(float limit, float& angle) const {
    PlayerController* hero = ClosestHero();
    if (!hero) return false;
    glm::vec3 to = FlatUnit(hero->Owner().Position() - Owner().Position());
    if (to == glm::vec3(0.0f)) return false;
    angle = std::clamp(WrapDegrees(YawOf(to) - YawOf(Owner().Forward())), -limit, limit);
    return true;
}

void BossControllers::TurnBy(float degrees, float seconds) {
    glm::quat end = glm::angleAxis(glm::radians(degrees), kUp) * Owner().Rotation();
    Keep(engine::Tweens::Rotate(Owner(), end, seconds).SetEase(engine::Ease::Linear));
}

void BossControllers::LaserFollow() {
    engine::Ref<BossControllers> self(this);
    laserHitFirst_ = false;
    if (laserWarning) laserWarning->SetActive(true); // the lane glows warm red until the strike
    for (int i = 0; i < kLaserTurns; ++i)
        Keep(engine::Tweens::DelayedCall(kLaserTurnGap * static_cast<float>(i), [self] {
            float a = 0.0f;
            if (self && self->AngleToClosest(180.0f, a)) self->TurnBy(a, kLaserTurnGap);
        }));
    Keep(engine::Tweens::DelayedCall(kLaserStrikeDelay, [self] {
        if (!self) return;
        if (self->laserWarning) self->laserWarning->SetActive(false);
        SquadManager* squad = self->Squad();
        if (!squad) return;
        engine::SceneObject& boss = self->Owner();
        for (PlayerController* hero :
             self->GetEnemiesInLine(boss.Position(), boss.Forward(), kLaserLength, kLaserThickness)) {
            if (!IsGameRunning()) break;
            hero->ReceiveDamage(self->damage * kLaserDamageFactor, AttackType::Default, 0.0f, 0, false);
            glm::vec3 away = Unit(hero->Owner().Position() - boss.Position());
            engine::Tweens::Move(hero->Owner(), hero->Owner().Position() + kPushDistance * away, kLaserPushSeconds);
            if (self->laserHitFirst_ || !squad->CircleAreaController) continue;
            self->laserHitFirst_ = true;
            engine::SceneObject& circle = squad->CircleAreaController->Owner();
            glm::vec3 d = Unit(circle.Position() - boss.Position());
            glm::vec3 p = circle.Position();
            engine::Tweens::Move(circle, {p.x + kPushDistance * d.x, 0.0f, p.z + kPushDistance * d.z},
                                 kLaserPushSeconds);
        }
    }));
}

glm::vec3 BossControllers::GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
    lineStart.y = 0.0f;
    lineEnd.y = 0.0f;
    glm::vec3 along = lineEnd - lineStart;
    float length = glm::length(along);
    glm::vec3 d = length > kZeroLength ? along / length : glm::vec3(0.0f);
    float t = std::clamp(glm::dot(point - lineStart, d), 0.0f, length);
    glm::vec3 result = lineStart + d * t;
    result.y = 0.0f;
    return result;
}

std::vector<PlayerController*> BossControllers::GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction,
                                                                 float magnitude, float lineThickness) const {
    std::vector<PlayerController*> found;
    SquadManager* squad = Squad();
    if (!squad) return found;
    glm::vec3 end = lineStart + direction * magnitude;
    for (auto& member : squad->Players) {
        PlayerController* hero = RawPointer(member);
        if (!hero) continue;
        glm::vec3 at = hero->Owner().Position();
        if (glm::distance(at, GetClosestPointOnLine(lineStart, end, at)) <= lineThickness * 0.5f) found.push_back(hero);
    }
    return found;
}

// --- quick turns and the bomb in hand

void BossControllers::RotateToPlayer() {
    float a = 0.0f;
    if (AngleToClosest(kQuickTurnLimit, a)) TurnBy(a, kQuickTurnSeconds);
}

void BossControllers::RotateWolfToPlayer() {
    float a = 0.0f;
    if (AngleToClosest(kWolfTurnLimit, a)) TurnBy(a, kWolfTurnSeconds);
}

void BossControllers::CreateProjectile(rw::ObjectType projectileType) {
    ReturnHeldProjectile(); // a projectile still in hand goes back before another is made
    ObjectPool* pool = Pool();
    engine::SceneObject* parent = projectileParent ? projectileParent.Get() : &Owner();
    engine::SceneObject* shot =
        pool ? pool->SpawnFromPool(projectileType, glm::vec3(0.0f), glm::vec3(0.0f), parent) : nullptr;
    auto* bomb = shot ? shot->GetComponent<BombController>() : nullptr;
    if (!bomb) {
        if (shot) pool->ReturnToPool(projectileType, *shot);
        return;
    }
    bomb->Initialize(projectileType, true, kBombDamage, false, false);
    projectileController = bomb;
    heldType_ = projectileType;
}

} // namespace rw
