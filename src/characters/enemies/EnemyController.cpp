// The enemy base: set-up per level, spawn effect, target step, attack rhythm, damage effects,
// death with orbs, and the pool.
#include "characters/enemies/EnemyController.h"

#include "battlefield/pickups/Collectible.h"
#include "characters/base/RawPointer.h"
#include "characters/enemies/EnemyVariables.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Directions.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Host.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Slider.h"
#include "interface/battle/DamageText.h"
#include "interface/tutorial/TutorialSquad.h"

#include <algorithm>
#include <cctype>
#include <glm/geometric.hpp>

namespace rw {

namespace {
constexpr int kSpawnAvoidancePriority = 1;    // spawning enemies push through the others
constexpr float kTutorialCircleRadius = 7.0f; // world units
constexpr float kDamageNumberHeight = 2.0f;   // world units above the enemy
constexpr float kHitFlashSeconds = 0.1f;
constexpr float kTintSeconds = 0.1f;
constexpr float kBurnTickSeconds = 0.5f;
constexpr float kMaxStunSeconds = 0.5f;
constexpr float kSlowAnimationSpeed = 0.5f;
constexpr float kThrowDistance = 5.0f; // world units behind the enemy
constexpr float kThrowHeight = 2.0f;
constexpr float kThrowSeconds = 1.0f;
constexpr float kOrbJumpHeight = 2.0f;
constexpr float kOrbJumpSeconds = 0.5f;
constexpr float kOrbScatter = 4.0f; // orbs land 1 to 5 units away
constexpr glm::vec3 kTutorialParking{100.0f, 100.0f, 100.0f};
constexpr glm::vec4 kWhite{1.0f};

// Compares the last four letters without regard to case: "WolfBoss" matches, "BossWolf" does not.
// The cast to unsigned char is needed because tolower is undefined for negative values.
bool EndsWithBoss(std::string_view name) {
    constexpr std::string_view suffix = "boss";
    if (name.size() < suffix.size()) return false;
    auto tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
} // namespace

// --- set-up

const EnemyValue& EnemyController::ValuesFor(int lvl) const {
    // Needs enemyVariables to be set. Levels outside the table take the nearest row: with five
    // rows, level 9 reads row 4 and level -1 reads row 0. An empty table gives a static default,
    // so the returned reference stays valid.
    const auto& table = enemyVariables->EnemySettings.EnemyValues;
    static const EnemyValue kNone{};
    if (table.empty()) return kNone;
    return table[static_cast<size_t>(std::clamp(lvl, 0, static_cast<int>(table.size()) - 1))];
}

void EnemyController::Initialize(int lvl) {
    // Serves both a fresh spawn and a level-up of a living enemy, so everything an earlier life or
    // level may have left behind has to be reset here.
    if (!enemyVariables) return;
    Variables = enemyVariables;
    engine::NavAgent* agent = Agent();
    // Captured on the first set-up only. The agent's priority is replaced by the spawn priority
    // just below, so a second set-up during the spawn effect would otherwise record that value as
    // the normal one.
    if (!capturedOnce_) {
        capturedOnce_ = true;
        CaptureFirstMaterial();
        if (agent) avoidancePriority = agent->avoidancePriority;
    }
    isSpawned = false;
    canKnockBack = enemyVariables->EnemySettings.CanThrowaway;
    // The body stays hidden until WaitSpawnVfx shows it at the end of the spawn effect.
    if (enemyVariables->MeshRenderer) enemyVariables->MeshRenderer->SetEnabled(false);
    if (agent) agent->avoidancePriority = kSpawnAvoidancePriority;
    isStunned = false;
    // Without a target area SetTarget does nothing outside the tutorial, which holds the enemy
    // still until WaitSpawnVfx fills it in.
    targetArea = nullptr;
    isBoss = EndsWithBoss(engine::EnumName(GetObjectType()));
    const EnemyValue& values = ValuesFor(lvl);
    health = maxHeath = static_cast<float>(values.Health);
    speed = values.Speed;
    attackRadius = values.AttackDistance;
    damageRadius = values.DamageRadius;
    damage = static_cast<float>(values.Damage);
    attackType = enemyVariables->EnemySettings.AttackType;
    // Stored unclamped: past the last row the level goes on counting while ValuesFor keeps giving
    // that row's figures.
    level = lvl;
    // A living enemy set up again (a level-up) leaves the circle properly.
    if (isInside) Announce(EventTypes::RemoveEnemy);
    FaceByWalking(true);
    HumanoidController::Initialize(lvl);
    AnimatorSetFloat("Speed", 1.0f);
    // The table holds an addition to the normal rate: 0 plays attacks at 1.0, and 0.5 plays them
    // at 1.5.
    AnimatorSetFloat("AttackSpeed", values.AttackSpeed + 1.0f);
    // Cleared after the RemoveEnemy above, which depends on it. If the enemy still stands in the
    // circle, its next target step announces it again.
    isInside = false;
    isAttacking = false;
    if (HealthSlider) {
        HealthSlider->SetRange(HealthSlider->minValue, static_cast<float>(values.Health));
        HealthSlider->SetValueWithoutNotify(static_cast<float>(values.Health));
    }
    if (!IsBattleTutorial()) PlayInitializeSound();
    // With no time to wait, this clears any stun, slow or tint left from before.
    StartRoutine("ResetRoutine", ResetRoutine(0.0f));
    StartRoutine("WaitSpawnVfx", WaitSpawnVfx());
}

void EnemyController::OnEnable() {
    HumanoidController::OnEnable();
    // OnDisable must take off the same two handlers, or a disabled enemy would still answer these
    // events.
    EventManager::RegisterEvent(EventTypes::Win, this, &HumanoidController::Die);
    EventManager::RegisterEvent(EventTypes::EnemyLevelUp, this, &EnemyController::LevelUp);
}

void EnemyController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &HumanoidController::Die);
    EventManager::UnregisterEvent(EventTypes::EnemyLevelUp, this, &EnemyController::LevelUp);
    HumanoidController::OnDisable();
}

bool EnemyController::MayRun() const {
    // The battle tutorial counts as running even when the game itself does not.
    return IsGameRunning() || IsBattleTutorial();
}

void EnemyController::GameStart() {
    HumanoidController::GameStart();
    // The base has already started by now, so GameStop is called to undo it, and the target step
    // below is not registered.
    if (!MayRun()) {
        // Set up during a pause: stay stopped until the run resumes.
        GameStop();
        return;
    }
    if (engine::NavAgent* agent = Agent()) {
        agent->SetEnabled(true);
        agent->speed = speed;
    }
    // The enemy's movement and targeting hang on this event: GameStop removes the handler, and
    // with it the enemy stops choosing where to go.
    EventManager::RegisterEvent(EventTypes::Always, this, &EnemyController::SetTarget);
}

void EnemyController::GameStop() {
    HumanoidController::GameStop();
    EventManager::UnregisterEvent(EventTypes::Always, this, &EnemyController::SetTarget);
    if (engine::NavAgent* agent = Agent()) agent->SetEnabled(false);
}

void EnemyController::SetAnimationSpeed(float value) {
    if (!MayRun()) return; // a paused enemy keeps its animation frozen
    if (engine::Animator* animator = FindAnimator()) animator->speed = value;
}

// --- spawn effect

engine::Routine EnemyController::WaitSpawnVfx() {
    // In the tutorial the enemy faces the circle and appears without a wait. Otherwise it stays
    // hidden for the length of the spawn effect, or less if the run stops. With no effect the
    // length is zero, the loop is skipped and the enemy appears at once.
    if (IsBattleTutorial()) {
        auto* squad = engine::World::Current().FindObjectOfType<TutorialSquad>();
        if (squad && squad->circle) Owner().LookAt(squad->circle->Position());
    } else {
        CharacterEffect* effect = enemyVariables->SpawnParticle.Get();
        float elapsed = 0.0f;
        float length = effect ? effect->duration : 0.0f;
        if (effect) effect->Play();
        while (elapsed < length && IsGameRunning()) {
            co_await engine::NextFrame();
            elapsed += engine::World::Current().Time().deltaTime;
        }
        SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
        targetArea = squad ? squad->CircleAreaController : nullptr;
        if (targetArea) Owner().LookAt(targetArea->Owner().Position());
    }
    // Ends the spawn priority set in Initialize, so the enemy goes back to giving way as its agent
    // was set up to.
    if (engine::NavAgent* agent = Agent()) agent->avoidancePriority = avoidancePriority;
    if (enemyVariables->MeshRenderer) enemyVariables->MeshRenderer->SetEnabled(true);
    isSpawned = true;
}

// --- the target step

void EnemyController::CrossCircle(float distance, float radius) {
    // Sends one event per crossing, not one per step: isInside remembers the side, so AddEnemy and
    // RemoveEnemy alternate here. A distance equal to the radius counts as inside. The flag
    // changes before the event goes out, so handlers see the new state.
    if (distance <= radius && !isInside) {
        isInside = true;
        Announce(EventTypes::AddEnemy);
    } else if (distance > radius && isInside) {
        isInside = false;
        Announce(EventTypes::RemoveEnemy);
    }
}

bool EnemyController::TargetStillInSquad() const {
    PlayerController* target = targetPlayer.Get();
    if (!target || !target->IsAlive()) return false;
    if (IsBattleTutorial()) return true;
    SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
    // Being alive is not enough, since a merged hero may have left the list. The pointer is looked
    // up among the squad's present players.
    return squad && std::ranges::any_of(squad->Players, [&](const auto& p) { return RawPointer(p) == target; });
}

void EnemyController::StepTowardSquad(glm::vec3 centre, float radius, PlayerController* closest, bool rechoose) {
    // A long-range enemy may engage from outside the circle: with an attack radius of 10 and a
    // circle of 6 it reaches 10. With an attack radius of 2 it reaches 6, and CheckAttackDistance
    // handles the rest of the approach.
    float reach = IsBattleTutorial() ? radius : std::max(attackRadius, radius);
    if (!closest || glm::distance(Owner().Position(), closest->Owner().Position()) > reach) {
        // Out of reach, the old target is dropped, so the enemy picks a new one when it comes near
        // again instead of returning to a hero now far off.
        targetPlayer = nullptr;
        Movement(centre);
        return;
    }
    // A target that died or merged away is chosen again, like a missing one.
    if (rechoose || !TargetStillInSquad()) SelectTarget();
    // Tested again because SelectTarget leaves the target null when it finds no hero.
    if (targetPlayer) CheckAttackDistance(targetPlayer->Owner().Position());
}

void EnemyController::SetTarget() {
    // An enemy in the middle of an attack keeps its place and target until ApplyAttackEvent clears
    // the flag.
    if (isAttacking || LifeEnded()) return;
    if (!targetArea && !IsBattleTutorial()) return;
    AnimatorSetFloat("Speed", 2.0f);
    if (IsBattleTutorial()) {
        auto* squad = engine::World::Current().FindObjectOfType<TutorialSquad>();
        if (!squad || !squad->circle) return;
        glm::vec3 centre = squad->circle->Position();
        CrossCircle(glm::distance(Owner().Position(), centre), kTutorialCircleRadius);
        StepTowardSquad(centre, kTutorialCircleRadius, RawPointer(squad->GetClosestPlayer(Owner())), false);
        return;
    }
    glm::vec3 centre = targetArea->Owner().Position();
    CrossCircle(glm::distance(Owner().Position(), centre), targetArea->radius);
    SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
    // A boss chooses its target anew on every step in reach, so it turns to whoever is closest.
    // Other enemies keep theirs until it dies or leaves the squad.
    StepTowardSquad(centre, targetArea->radius, squad ? RawPointer(squad->GetClosestPlayer(Owner())) : nullptr, isBoss);
}

void EnemyController::SelectTarget() {
    if (IsBattleTutorial()) {
        auto* squad = engine::World::Current().FindObjectOfType<TutorialSquad>();
        targetPlayer = squad ? RawPointer(squad->GetClosestPlayer(Owner())) : nullptr;
        return;
    }
    SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
    targetPlayer = squad ? RawPointer(squad->GetClosestPlayer(Owner())) : nullptr;
}

// --- attack rhythm

void EnemyController::Movement(glm::vec3 target) {
    // While walking, the agent turns the body along its path. Attack switches that off, because
    // the agent would otherwise work against LookAtTarget.
    FaceByWalking(true);
    HumanoidController::Movement(target);
}

void EnemyController::Attack() {
    // May be called again while the attack goes on: the start happens only on entry to the attack
    // state, while the turn toward the target is repeated on each call.
    if (stateType != CharacterSituationType::Attack) {
        isAttacking = true;
        FaceByWalking(false);
        HumanoidController::Attack();
    }
    if (targetPlayer) LookAtTarget(&targetPlayer->Owner());
}

void EnemyController::ApplyAttackEvent() {
    // Each attack point strikes the hero closest to that point, not targetPlayer. An enemy with
    // two points can hit two heroes in one swing, or the same hero twice.
    for (auto& point : enemyVariables->AttackPositions) {
        if (!point) continue;
        PlayerController* hero = nullptr;
        if (IsBattleTutorial()) {
            auto* squad = engine::World::Current().FindObjectOfType<TutorialSquad>();
            hero = squad ? RawPointer(squad->GetClosestPlayer(*point)) : nullptr;
        } else if (SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr) {
            hero = RawPointer(squad->GetClosestPlayer(*point));
        }
        if (!hero) break;
        ApplyAttack(hero, *point);
        // Frees SetTarget, which has been waiting since Attack set the flag.
        isAttacking = false;
    }
}

void EnemyController::FaceByWalking(bool walking) {
    if (engine::NavAgent* agent = Agent()) agent->updateRotation = walking;
}

int EnemyController::GetCollisionDamage() const {
    // Read from the first row whatever the enemy's level, so collision damage does not grow with
    // level-ups.
    return enemyVariables ? ValuesFor(0).CollisionDamage : 0;
}

// --- damage intake and effects

void EnemyController::ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic) {
    // Hits after death are ignored, so a late burn tick or projectile cannot lower the health or
    // call Die again.
    if (LifeEnded() || !enemyVariables) return;
    health -= value;
    if (!IsBattleTutorial()) {
        ObjectPool* pool = Game() ? Game()->ObjectPool.Get() : nullptr;
        glm::vec3 at = Owner().Position() + glm::vec3(0.0f, kDamageNumberHeight, 0.0f);
        engine::SceneObject* number = pool ? pool->SpawnFromPool(ObjectType::DamageTest, at, glm::vec3(0.0f)) : nullptr;
        if (auto* text = number ? number->GetComponent<DamageText>() : nullptr)
            text->Initialize(critic, std::to_string(static_cast<int>(value)));
    }
    if (HealthSlider) HealthSlider->SetValueWithoutNotify(health);
    // Comes after the damage number, so the last blow is shown too, and before the hit effects, so
    // no flash, burn or stun is started on a dead enemy.
    if (health <= 0.0f) {
        Die();
        return;
    }
    ApplyHitEffects(value, type, duration, burnValue);
}

// An enemy flashes first, and no stun holds it longer than half a second.
void EnemyController::StunHit(float value, float duration) {
    StandardEffect(value);
    StunEffect(std::min(duration, kMaxStunSeconds));
}

void EnemyController::StandardEffect(float value) {
    // A hit without damage gives no flash, so a pure stun leaves the material alone.
    if (value == 0.0f) return;
    ShowMaterial(enemyVariables->HitColor);
    StartRoutine("DelayRoutine", DelayRoutine());
}

engine::Routine EnemyController::DelayRoutine() {
    co_await engine::Wait(kHitFlashSeconds);
    ShowMaterial(firstMaterial);
}

void EnemyController::TweenBaseColor(const glm::vec4& color) {
    CharacterRenderer* body = enemyVariables->MeshRenderer.Get();
    if (!body) return;
    // The two functions hold a bare pointer to the renderer, so the tween is also given a
    // reference to it as the object it works on.
    engine::Tweens::Color(
        engine::Ref<engine::Object>(body), [body] { return body->GetColor(CharacterRenderer::kBaseColor); },
        [body](const glm::vec4& c) { body->SetColor(CharacterRenderer::kBaseColor, c); }, color, kTintSeconds)
        .SetOwner(engine::Ref<engine::Object>(this));
}

void EnemyController::FireEffect(float value, int duration) {
    // Counts ticks, not seconds: a duration of 4 burns four times at 0.5 s, for 2 s in all. A new
    // burn replaces the running one and starts its count from zero, so burns do not stack.
    burnDuration = duration;
    TweenBaseColor(enemyVariables->BurnColor);
    StopRoutine("BurnEffectRoutine");
    StartRoutine("BurnEffectRoutine", BurnEffectRoutine(static_cast<int>(value)));
}

engine::Routine EnemyController::BurnEffectRoutine(int value) {
    int ticks = 0;
    while (ticks < burnDuration) {
        co_await engine::Wait(kBurnTickSeconds);
        ++ticks;
        // Each tick passes through the normal damage path, so it shows its number and can kill. It
        // carries the default type and no burn value, so that the burn does not feed itself.
        ReceiveDamage(static_cast<float>(value), rw::AttackType::Default, 0.0f, 0, false);
        // The tick may have been the fatal one. EnemyDeath has then already restored the look, and
        // nothing more may be done to it here.
        if (LifeEnded()) co_return;
    }
    ShowMaterial(firstMaterial);
    TweenBaseColor(kWhite);
}

void EnemyController::IceEffect(float duration, float value) {
    // A slow on a stunned enemy would set its animation moving again and give it back some speed,
    // so the stun wins.
    if (isStunned) return;
    if (value != 0.0f) {
        if (enemyVariables->SnowParticle) enemyVariables->SnowParticle->Play();
        // Halves the present speed, so slows add up: 4 becomes 2, then 1 on a second hit before
        // the reset. With a value of zero only the animation and the tint change. ClearOverlays
        // returns to firstSpeed, not to a doubled figure.
        speed *= 0.5f;
    }
    SetAnimationSpeed(kSlowAnimationSpeed);
    SetSpeed(speed);
    TweenBaseColor(enemyVariables->SlowColor);
    StartRoutine("ResetRoutine", ResetRoutine(duration));
}

void EnemyController::ElectricEffect() {
    if (enemyVariables->ElectricParticle) enemyVariables->ElectricParticle->Play();
}

void EnemyController::StunEffect(float duration) {
    isStunned = true;
    // Set directly, not through SetAnimationSpeed, which would ignore the call during a pause.
    if (engine::Animator* animator = FindAnimator()) animator->speed = 0.0f;
    if (enemyVariables->StunParticle) enemyVariables->StunParticle->Play();
    SetSpeed(0.0f);
    // A timer left from an earlier slow would end this stun too soon: with 0.1 s left on it, a
    // stun of 0.5 s would last 0.1 s.
    StopRoutine("ResetRoutine");
    StartRoutine("ResetRoutine", ResetRoutine(duration));
}

void EnemyController::ThrowEffect() {
    if (!enemyVariables->EnemySettings.CanThrowaway) return;
    // Thrown against its own heading: an enemy at the origin that faces +z lands at z = -5.
    glm::vec3 landing = Owner().Position() - kThrowDistance * Owner().Forward();
    engine::Tweens::Jump(Owner(), landing, kThrowHeight, 1, kThrowSeconds);
}

void EnemyController::ClearOverlays() {
    // Undoes slow, stun and tints together, whichever of them brought it here. The effects
    // therefore share one timer, ResetRoutine, and its end clears them all.
    isStunned = false;
    SetAnimationSpeed(1.0f);
    speed = firstSpeed;
    SetSpeed(firstSpeed);
    if (enemyVariables->SnowParticle) enemyVariables->SnowParticle->Stop();
    if (enemyVariables->StunParticle) enemyVariables->StunParticle->Stop();
    ShowMaterial(firstMaterial);
    TweenBaseColor(kWhite);
}

engine::Routine EnemyController::ResetRoutine(float time) {
    co_await engine::Wait(time);
    ClearOverlays();
}

// --- death

void EnemyController::Announce(EventTypes event) {
    SceneObjectArgs args{engine::Ref<engine::SceneObject>(Owner())};
    EventManager::InvokeEvent(event, args);
}

void EnemyController::Die() {
    // EndLife lets the death go on only when it returns true, which keeps a fatal hit and a Win
    // event from running it twice.
    if (!EndLife()) return;
    EnemyDeath();
}

void EnemyController::EnemyDeath() {
    {
        // The events go out first, while the enemy still stands where it died. RemoveEnemy is sent
        // even if the enemy never entered the circle, so its handlers must accept one they did not
        // add.
        SceneObjectArgs args{engine::Ref<engine::SceneObject>(Owner())};
        EventManager::InvokeEvent(EventTypes::EnemyDead, args);
        EventManager::InvokeEvent(EventTypes::RemoveEnemy, args);
    }
    if (!IsBattleTutorial() && IsGameRunning()) CreateCollectible();
    ShowMaterial(firstMaterial);
    // Written straight to the renderer, because a fading tint would be cut off by the Kill below.
    if (enemyVariables->MeshRenderer) enemyVariables->MeshRenderer->SetColor(CharacterRenderer::kBaseColor, kWhite);
    // Burn, flash and reset timers, and a throw still in flight, must end before the enemy is
    // parked or handed back, or they would go on changing it afterwards.
    StopAllRoutines();
    engine::Tweens::Kill(Owner());
    if (IsBattleTutorial()) {
        Owner().SetPosition(kTutorialParking);
    } else {
        // The burst of orbs is for enemies that have a health bar; it comes on top of the single
        // orb from CreateCollectible.
        if (HealthSlider) SpawnExperienceCollectibles();
        ClearOverlays();
    }
    BaseDeath();
}

void EnemyController::CreateCollectible() {
    PlayDeadSound();
    ObjectPool* pool = Game() ? Game()->ObjectPool.Get() : nullptr;
    glm::vec3 at = Owner().Position();
    // The orb is placed at ground level, even if the enemy dies in the air during a throw.
    at.y = 0.0f;
    engine::SceneObject* orb = pool ? pool->SpawnFromPool(ObjectType::Collectible, at, glm::vec3(0.0f)) : nullptr;
    if (auto* collectible = orb ? orb->GetComponent<Collectible>() : nullptr) collectible->Initialize();
}

void EnemyController::SpawnExperienceCollectibles() {
    if (!IsGameRunning()) return;
    ObjectPool* pool = Game() ? Game()->ObjectPool.Get() : nullptr;
    if (!pool) return;
    engine::Random& random = engine::World::Current().GetHost().random;
    glm::vec3 origin = Owner().Position();
    for (int i = 0; i < kOrbBurstCount; ++i) {
        glm::vec3 direction;
        // Draws points in a cube until one falls inside the unit ball, which keeps the corners
        // from being favoured: (1, 1, 1) has a squared length of 3 and is drawn again, (0.5, 0.5,
        // 0.5) has 0.75 and is kept. The result is then flattened to a heading along the ground.
        do {
            direction = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        } while (glm::dot(direction, direction) > 1.0f);
        direction = engine::FlatUnitOrZero(direction);
        glm::vec3 offset = direction * random.Range(0.0f, kOrbScatter);
        // One more unit along the same heading keeps orbs off the spot of the death: an offset of
        // 2.5 lands 3.5 away.
        glm::vec3 landing = origin + offset + engine::UnitOrZero(offset);
        engine::SceneObject* orb = pool->SpawnFromPool(ObjectType::Collectible, origin, glm::vec3(0.0f));
        if (!orb) continue;
        engine::Ref<Collectible> collectible(orb->GetComponent<Collectible>());
        engine::Tweens::Jump(*orb, landing, kOrbJumpHeight, 1, kOrbJumpSeconds).OnComplete([collectible] {
            // The orb is set up as a collectible only when it lands. The reference is tested
            // because the orb may be gone by then.
            if (collectible) collectible->Initialize();
        });
    }
}

void EnemyController::LevelUp() {
    // Runs the whole set-up again, so a level-up also refills the health and replays the spawn
    // effect.
    Initialize(level + 1);
}

// --- sounds

namespace {
void PlayClip(const AssetRef& clip) {
    // Enemy sounds all pass through here, which keeps them silent in the battle tutorial and where
    // there is no audio manager.
    if (HumanoidController::IsBattleTutorial()) return;
    GameManager* game = HumanoidController::Game();
    if (game && game->AudioManager) game->AudioManager->PlaySoundEffect(clip);
}
} // namespace

void EnemyController::PlayInitializeSound() {
    PlayClip(enemyVariables->EnemySettings.InitializeSound);
}
void EnemyController::PlayAttackStartSound() {
    PlayClip(enemyVariables->EnemySettings.AttackStartSound);
}
void EnemyController::PlayAttackEndSound() {
    PlayClip(enemyVariables->EnemySettings.AttackEndSound);
}
void EnemyController::PlayDeadSound() {
    PlayClip(enemyVariables->EnemySettings.DeadSound);
}

} // namespace rw
