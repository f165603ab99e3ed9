// The shared flight, hit poll, life steal, sticking and withdrawal of every shot.
#include "battlefield/projectiles/BaseProjectileController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/projectiles/MovementJob.h"
#include "battlefield/projectiles/ShotSkinLooks.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/pool/ObjectPool.h"
#include "core/save/SaveManager.h"
#include "engine/base/Directions.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <glm/geometric.hpp>

namespace rw {

namespace {

// Carries a shot from the shooter's hand to a hit, a timeout or a death, and then back to the
// pool. Initialize copies the tuning; Movement starts two routines, one moving the shot each frame
// and one polling for the closest character. Attack runs when the shot is inside that character's
// footprint, and subclasses decide there whether it ends, flies on or sticks. The endings meet in
// Withdraw, which clears the launch flag, host, target and player, so player has to be set again
// for the next shot.
float FrameSeconds() {
    return engine::World::Current().Time().deltaTime;
}

double GameSeconds() {
    return engine::World::Current().Time().time;
}

constexpr const char* kMovementRoutine = "MovementRoutine";
constexpr const char* kCheckRoutine = "CheckTargetEnum";
constexpr const char* kResetRoutine = "ResetRoutine";

} // namespace

void BaseProjectileController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive,
                                          bool isCritic) {
    // The subclasses point projectileSettings at their own tuning before calling this. With a null
    // pointer the times, speed and attack type keep their previous values.
    if (projectileSettings) {
        moveTime = projectileSettings->MoveTime;
        endTime = projectileSettings->EndTime;
        endDistance = projectileSettings->EndDistance;
        attackType = projectileSettings->AttackType;
    }
    targetIsPlayer = isAtPlayer;
    objectType = type;
    isUlti = skillActive;
    critic = isCritic;
    damage = value;
}

void BaseProjectileController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::PlayerDead, this, &BaseProjectileController::OnCharacterDead);
    EventManager::RegisterEvent(EventTypes::EnemyDead, this, &BaseProjectileController::OnCharacterDead);
}

void BaseProjectileController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &BaseProjectileController::OnCharacterDead);
    EventManager::UnregisterEvent(EventTypes::EnemyDead, this, &BaseProjectileController::OnCharacterDead);
}

void BaseProjectileController::OnCharacterDead(EventArgs& args) {
    Reset(args);
}

void BaseProjectileController::Movement(glm::vec3 direction) {
    // Set before the first check runs: that check can already end in Withdraw, which clears the
    // flag, and setting it afterwards would make a returned shot look launched.
    launched_ = true;
    StartRoutine(kCheckRoutine, CheckTargetEnum());
    // A shot that hit or stuck in its first check is done launching.
    if (EndedSinceLaunch()) return;

    glm::vec3 d = engine::FlatUnitOrZero(direction);

    engine::SceneObject& self = Owner();
    self.SetParent(nullptr, true);
    self.LookAt(self.Position() + d);
    glm::vec3 position = self.Position();
    MovementJob{FrameSeconds(), endDistance, std::span<glm::vec3>(&position, 1), d}.Execute();
    self.SetPosition(position);
    if (self.ActiveInHierarchy()) StartRoutine(kMovementRoutine, MovementRoutine(d));
}

engine::Routine BaseProjectileController::MovementRoutine(glm::vec3 d) {
    float timer = moveTime;
    glm::vec3 flight = Owner().Position();
    while (true) {
        float dt = FrameSeconds();
        MovementJob{dt, endDistance, std::span<glm::vec3>(&flight, 1), d}.Execute();
        Owner().SetPosition(flight);
        timer -= dt;
        if (timer <= 0.0f) {
            Reset();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Without settings, or with a MoveTime of zero, there is no polling at all. The interval is a
// fortieth of moveTime, so 2 s of flight give a check every 0.05 s. The first check comes before
// the first wait, which lets a shot hit a character it already touches at launch.
engine::Routine BaseProjectileController::CheckTargetEnum() {
    float lifetime = projectileSettings ? projectileSettings->MoveTime : 0.0f;
    if (lifetime <= 0.0f) co_return;
    float interval = moveTime / kPollsPerFlight;
    double start = GameSeconds();
    while (GameSeconds() - start < lifetime) {
        CheckOnce();
        co_await engine::Wait(interval);
    }
}

void BaseProjectileController::CheckOnce() {
    if (targetIsPlayer)
        CheckAtHeroes();
    else
        CheckAtEnemies();
}

// The closest hero becomes target even when the shot is outside the footprint, so a set target
// does not mean a hit. Closeness is measured from attackPosition if there is one, but the
// footprint test uses the shot's own position.
void BaseProjectileController::CheckAtHeroes() {
    GameManager* game = GameManager::Instance.Get();
    SquadManager* squad = game ? game->SquadManager.Get() : nullptr;
    if (!squad) return;
    engine::SceneObject& from = attackPosition ? *attackPosition : Owner();
    PlayerController* closest = squad->GetClosestPlayer(from);
    // The last hero has fallen: nothing left to hit.
    if (!closest) return;
    target = closest;
    if (SquadManager::IsInside(Owner().Position(), closest)) Attack();
}

void BaseProjectileController::CheckAtEnemies() {
    EnemyManager* registry = Registry();
    if (!registry) return;
    engine::SceneObject& from = attackPosition ? *attackPosition : Owner();
    EnemyController* closest = registry->GetClosestEnemy(from);
    if (!closest) return;
    target = closest;
    if (registry->IsInside(Owner().Position(), closest)) Attack();
}

void BaseProjectileController::Attack() {
    if (!target) return;
    LifeSteal();
    target->ReceiveDamage(damage, attackType, 1.0f, 0, false);
}

// The heal follows the shot's damage value, not the health the target really lost. Damage 50 at a
// rate of 5 gives 2.5, cut to 2; damage 10 at the same rate heals 0.
void BaseProjectileController::LifeSteal() const {
    if (!player) return;
    GameManager* game = GameManager::Instance.Get();
    ItemSpecificEfects* items = game ? game->ItemSpecificEfects.Get() : nullptr;
    float rate = items ? items->CappedLifeStealRate : 0.0f;
    player->Healing(static_cast<int>(damage * rate / 100.0f));
}

void BaseProjectileController::Hit(HumanoidController& character, float duration, int burnValue) const {
    character.ReceiveDamage(damage, attackType, duration, burnValue, critic);
}

// The poll can find the same character several times while a piercing shot crosses it; this list
// turns those finds into a single hit. Subclasses clear it in Initialize, because pooled shots are
// used again.
bool BaseProjectileController::FirstHitOnTarget(std::vector<engine::Ref<HumanoidController>>& hits) const {
    std::erase_if(hits, [](const auto& h) { return !h; });
    for (const auto& h : hits)
        if (h.Get() == target.Get()) return false;
    hits.emplace_back(target);
    return true;
}

// The test uses the count before the decrease: a count of 3 passes two characters (3, then 2) and
// ends at the third (1). A count of 1 or less ends at the first hit. Call it after the damage, so
// that a target killed by this hit leads to Reset instead of a stuck shot.
void BaseProjectileController::PiercingRule(int& piercingCount) {
    int before = piercingCount--;
    if (before >= 2) return;
    if (!target || !target->IsAlive())
        Reset();
    else
        StickIntoTarget();
}

void BaseProjectileController::SetHost(HumanoidController* character) {
    host_ = character;
}

void BaseProjectileController::StickIntoTarget() {
    engine::Tweens::Kill(Owner());
    // Left running, the flight would keep pulling the shot off its host and would withdraw it when
    // moveTime ran out, whatever endTime says.
    StopRoutine(kMovementRoutine);
    host_ = target;
    Owner().SetParent(&target->Owner(), true);
    StartRoutine(kResetRoutine, ResetRoutine());
}

// With endTime 0 the shot withdraws at once. Otherwise each pass takes off the frame time before
// waiting, and a host that is dead or gone ends the lingering on the next pass, however much time
// is left.
engine::Routine BaseProjectileController::ResetRoutine() {
    float timer = endTime;
    while (true) {
        if (timer > 0.0f) {
            timer -= FrameSeconds();
            // The host, not `target`: the poll may have picked another character meanwhile.
            if (host_ && host_->IsAlive()) {
                co_await engine::NextFrame();
                continue;
            }
        }
        Reset();
        co_return;
    }
}

void BaseProjectileController::Reset() {
    Withdraw(false);
}

// Enabled shots hear of each death and act only if the dead object is their host, or their shooter
// while they still hang under it; a detached shot outlives its shooter. This path goes straight to
// Withdraw, so overrides of the Reset without arguments do not run.
void BaseProjectileController::Reset(EventArgs& args) {
    auto* dead = dynamic_cast<SceneObjectArgs*>(&args);
    engine::SceneObject* object = dead ? dead->sceneObject.Get() : nullptr;
    if (!object || !Owner().ActiveSelf()) return;
    bool hostDied = host_ && &host_->Owner() == object;
    // A shot still in the hand of a fallen hero would leave the pool with it.
    bool shooterDied = player && &player->Owner() == object && Owner().IsChildOf(*object);
    if (!hostDied && !shooterDied) return;
    Owner().SetParent(nullptr, true);
    Withdraw(true);
}

void BaseProjectileController::SetSkin(int a) {
    ShotSkinLooks::Apply(Owner(), a);
}

void BaseProjectileController::Withdraw(bool toPoolAlways) {
    engine::SceneObject& self = Owner();
    engine::Tweens::Kill(self);
    StopRoutine(kMovementRoutine);
    launched_ = false;
    host_ = nullptr;
    target = nullptr;
    player = nullptr;
    SetSkin(0); // the next shooter of this kind may have no skins to choose from
    // The state above is cleared even for an inactive shot, but one that is already switched off
    // is not handed to the pool again.
    if (!self.ActiveSelf()) return;
    GameManager* game = GameManager::Instance.Get();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    // During the tutorials an ordinary ending just switches the shot off, while one caused by a
    // death goes to the pool even then.
    if (pool && (toPoolAlways || !InTutorial()))
        pool->ReturnToPool(objectType, self);
    else
        self.SetActive(false);
}

// Missing services or save data count as being outside the tutorials.
bool BaseProjectileController::InTutorial() {
    GameServicesManager* services = GameServicesManager::Instance.Get();
    SaveManager* save = services ? services->SaveManager.Get() : nullptr;
    return save && save->TutorialCount <= kLastTutorialCount;
}

EnemyManager* BaseProjectileController::Registry() {
    if (InTutorial()) return engine::World::Current().FindObjectOfType<EnemyManager>();
    GameManager* game = GameManager::Instance.Get();
    return game ? game->EnemyManager.Get() : nullptr;
}

// Striking one character of the result may end others in it, so test IsAlive again before each
// strike.
std::vector<EnemyController*> BaseProjectileController::LivingEnemiesAround(glm::vec3 point, float radius) {
    EnemyManager* registry = Registry();
    if (!registry) return {};
    std::vector<EnemyController*> found = registry->GetEnemiesInArea(point, radius);
    std::erase_if(found, [](EnemyController* e) { return !e->IsAlive(); });
    return found;
}

glm::vec3 BaseProjectileController::TipPosition() const {
    return attackPosition ? attackPosition->Position() : Owner().Position();
}

} // namespace rw
