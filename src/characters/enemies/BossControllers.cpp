// The boss base: ulti opening and timing, the boss's target step and melee rhythm, boosted
// intake, the death that wins the chapter, and the helpers its abilities share. The abilities
// themselves live beside it, one file each: summons, charge, ground slam, rock throw, volleys
// and the laser.
#include "characters/enemies/BossControllers.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/base/CharacterEffect.h"
#include "characters/base/RawPointer.h"
#include "characters/enemies/BossGeometry.h"
#include "characters/enemies/EnemyVariables.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Host.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace rw {

using namespace boss;

namespace {
constexpr float kCrossFadeSeconds = 0.1f;
} // namespace

// --- set-up and lifecycle

void BossControllers::Initialize(int lvl) {
    // Without enemyVariables the set-up is skipped as a whole: no state is reset and the base is
    // not initialised either.
    if (!enemyVariables) return;
    // This runs first because it still needs the references of the previous life: it kills the
    // pending tweens and pools the held projectile and the slam circle before anything below
    // starts afresh.
    CancelAbilities();
    isUltiActive = false; // a boss killed or levelled mid-ulti must not stay frozen
    canRotate = true;
    dyingByDamage_ = false;
    chapterOver_ = false;
    // Only the EnemySettings part of the boss settings is copied here. Ulties and MaxTime go on
    // being read from enemyBossSettings.
    static_cast<EnemySettings&>(enemyVariables->EnemySettings) = enemyBossSettings;
    ulties.clear();
    // Each entry is rebuilt with isOpened false, so a boss set up again has to lose the health
    // again before its ulties open.
    for (const Ulti& source : enemyBossSettings.Ulties)
        ulties.push_back(Ulti{source.UltiName, source.UltiTypes, false, source.BeginHealth});
    openedUlties.clear();
    // Comes after CancelAbilities, so that no ability tween is left to move the parts once they
    // are back in place.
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
    HideWindUpMarks(); // a lost chapter leaves no mark of an ability that would come
}

// Raises ultiReady on the first frame the timer passes MaxTime and leaves it up until SetTarget
// spends it. The loop never resets the timer; UseUlti does, in the same call that follows the
// clearing of the flag, so the next frame does not raise it again.
engine::Routine BossControllers::UltimateCooldown() {
    while (true) {
        co_await engine::NextFrame();
        timer += engine::World::Current().Time().deltaTime;
        if (timer > enemyBossSettings.MaxTime) ultiReady = true;
    }
}

// Tries the boss's own events first and hands unknown names to the base, whose answer is returned.
// A new clip event without parameters needs a row in this table to reach its method.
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
                               {"RotateWolfToPlayer", &BossControllers::RotateWolfToPlayer},
                               {"WarnFanEvent", &BossControllers::WarnFanEvent},
                               {"WarnSpiralEvent", &BossControllers::WarnSpiralEvent},
                               {"WarnSummonEvent", &BossControllers::WarnSummonEvent},
                               {"WarnBuffEvent", &BossControllers::WarnBuffEvent}}))
        return true;
    // CreateProjectile takes an argument, unlike the methods in the table, so it is called by hand
    // with the bomb.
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
    // Without a squad or its circle the boss's own position stands in, so callers need no null
    // check.
    if (squad && squad->CircleAreaController) return squad->CircleAreaController->Owner().Position();
    return Owner().Position();
}

// Finished tweens are dropped on each call, which keeps the list short over a long fight. The
// returned reference points into the vector, so it must be used before the next Keep, which may
// move the elements.
engine::Tween& BossControllers::Keep(engine::Tween tween) {
    std::erase_if(pending_, [](const engine::Tween& t) { return !t.IsActive(); });
    pending_.push_back(std::move(tween));
    return pending_.back();
}

// Counts only active tweens, since finished ones stay in the list until the next Keep.
size_t BossControllers::PendingAbilityCount() const {
    return static_cast<size_t>(std::ranges::count_if(pending_, [](const engine::Tween& t) { return t.IsActive(); }));
}

void BossControllers::ReattachAbilityObjects() {
    // A null parent means the boss itself. Unset parts are skipped, so a boss without a given
    // ability needs none of its objects.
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
    HideWindUpMarks();
    SetLine(0.0f, 0.0f);
}

void BossControllers::HideWindUpMarks() {
    for (const engine::Ref<engine::SceneObject>& mark : {fanWarning, spiralWarning, summonWarning, buffWarning})
        if (mark) mark->SetActive(false);
}

void BossControllers::CancelAbilities() {
    // The tweens die before the objects they may act on are given back below.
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
    // An ability cut short must not leave the agent switched off, or the boss could not walk
    // afterwards.
    if (engine::NavAgent* agent = Agent(); agent && !agent->Enabled()) agent->SetEnabled(true);
}

void BossControllers::ReturnHeldProjectile() {
    if (!projectileController) return;
    engine::SceneObject& held = projectileController->Owner();
    // The reference is cleared before the return to the pool, so a second call finds nothing held
    // and cannot return the same object twice.
    projectileController = nullptr;
    if (ObjectPool* pool = Pool()) pool->ReturnToPool(heldType_, held);
}

void BossControllers::PushAway(PlayerController& hero, float seconds, float height) {
    // A boss at (0, 0, 0) and a hero at (3, 0, 4) give the direction (0.6, 0, 0.8) and a landing
    // at (6, 0, 8). A hero exactly on the boss gives a zero direction and jumps on the spot.
    glm::vec3 away = Unit(hero.Owner().Position() - Owner().Position());
    // The push lands on the ground the boss stands on: a hero still in the air from an earlier push
    // would otherwise be pushed higher and stay there, off the ground it walks.
    glm::vec3 landing = hero.Owner().Position() + kPushDistance * away;
    landing.y = Owner().Position().y;
    engine::Tweens::Jump(hero.Owner(), landing, height, 1, seconds).SetEase(engine::Ease::OutQuad);
}

// --- the target step and melee

void BossControllers::SetTarget() {
    if (!targetArea || LifeEnded()) return;
    glm::vec3 centre = targetArea->Owner().Position();
    float distance = glm::distance(Owner().Position(), centre);
    // isInside makes each crossing announce once: with a radius of 10, a boss at 10 counts as
    // inside and one at 10.1 as outside. This stands before the busy check below, so crossings
    // during an attack or ulti are announced too.
    if (distance <= targetArea->radius && !isInside) {
        isInside = true;
        Announce(EventTypes::AddEnemy);
    } else if (distance > targetArea->radius && isInside) {
        isInside = false;
        Announce(EventTypes::RemoveEnemy);
    }
    // A busy boss chooses nothing new; CanChangeAnimation clears both flags.
    if (isAttacking || isUltiActive) return;
    // While no ulti has opened, ultiReady stays set, so the first one to open can fire at the next
    // free step. Distance plays no part in this choice.
    if (ultiReady && !openedUlties.empty()) {
        isAttacking = true;
        ultiReady = false;
        engine::Random& random = engine::World::Current().GetHost().random;
        int pick = random.Range(0, static_cast<int>(openedUlties.size()));
        UseUlti(openedUlties[static_cast<size_t>(pick)]);
        return;
    }
    // The larger radius wins: with an attack radius of 3 and an area of 8, the boss looks for a
    // hero from 8 units away instead of walking on to the centre.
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
    // Sending the agent to where it already stands stops the walk for the length of the ulti.
    if (AgentCanMove()) Agent()->SetDestination(Owner().Position());
    timer = 0.0f;
    stateType = CharacterSituationType::Attack;
    isUltiActive = true;
    canRotate = false;
    isAttacking = true;
}

void BossControllers::UpdateUltiAnimation(const Ulti& ulti) {
    float index = -1.0f;
    // The index is the place in ulties, not in openedUlties, which is in order of opening. If A
    // opens at 50 percent and B at 80, B comes first in openedUlties but still gets index 1.
    // openedUlties holds copies, so the match is by name and type.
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

// Undoes what UseUlti and Attack set. Until it runs after an ulti, SetTarget stops at its busy
// check and LookAtTarget does not turn the boss. Clearing stateType also lets the next Attack past
// its first check.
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
    // During an ulti any requested target is replaced by the boss's own position, so callers
    // cannot make it walk off.
    Agent()->SetDestination(isUltiActive ? Owner().Position() : target);
    if (stateType != CharacterSituationType::Movement) ResetMovement();
}

void BossControllers::Attack() {
    // Repeated calls during one attack must not restart its clip.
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
    // At a speed of 10, a frame of 0.02 seconds turns 0.2 of the remaining angle. The cap at 1
    // keeps a long frame from turning past the goal.
    float step = std::min(1.0f, engine::World::Current().Time().deltaTime * rotationSpeed);
    Owner().SetRotation(glm::slerp(Owner().Rotation(), goal, step));
}

void BossControllers::ApplyAttackEvent() {
    SquadManager* squad = Squad();
    if (!squad) return;
    for (auto& point : enemyVariables->AttackPositions) {
        if (!point) continue;
        // Each attack point looks for its own closest hero, so two points can strike the same one.
        // Finding none ends the loop, while an unset point is merely skipped.
        PlayerController* hero = RawPointer(squad->GetClosestPlayer(*point));
        if (!hero) break;
        ApplyAttack(hero, *point);
    }
}

// --- intake and death

void BossControllers::OpenUlties() {
    float full = static_cast<float>(ValuesFor(level).Health);
    // Guards the division below.
    if (full <= 0.0f) return;
    for (Ulti& ulti : ulties) {
        // With 900 of 2000 health left the share is 45, so an ulti with BeginHealth 50 opens. One
        // heavy hit can open several, and isOpened keeps each from being added twice.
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
    // The bonus is a percentage cut to a whole number: 15 percent of 30 is 4.5, so 34 damage goes
    // in.
    float boosted = value + std::trunc(static_cast<float>(bonus) * value / 100.0f);
    // Marks a death that happens inside the base call as one by damage. Die reads the flag, so a
    // death reached any other way does not win the chapter.
    dyingByDamage_ = true;
    EnemyController::ReceiveDamage(boosted, type, duration, burnValue, false);
    dyingByDamage_ = false;
    if (HealthSlider) HealthSlider->SetValueWithoutNotify(health);
    OpenUlties();
}

void BossControllers::Die() {
    if (LifeEnded()) return;
    // Decided before the clean-up and the base death run, from the flags as they stood when the
    // boss fell.
    bool winsChapter = dyingByDamage_ && !chapterOver_;
    StopAllRoutines();
    CancelAbilities();
    ReattachAbilityObjects();
    isUltiActive = false;
    canRotate = true;
    EnemyController::Die();
    GameManager* game = Game();
    if (winsChapter && game && game->CanDone) {
        // Set before the event goes out, so nothing it triggers can win the chapter a second time.
        // The event comes last, when the boss is already cleaned up.
        chapterOver_ = true;
        EventManager::InvokeEvent(EventTypes::Win);
    }
}

} // namespace rw
