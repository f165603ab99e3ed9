// The ship's patrol, its volleys, their blasts and the trap's pause and departure.
#include "battlefield/traps/ShipTrapController.h"

#include "battlefield/projectiles/BombController.h"
#include "battlefield/traps/TrapRules.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Host.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// Sails a ship round four corners by tweens while a repeating routine fires volleys of pooled
// bombs at points near the closest hero. Fire launches a bomb with its ground mark, Blast hurts
// the heroes round the mark, and ReturnVolley hands both back to the pool. Five lists,
// bombControllers, indicatorParticles, indicators_, bombTweens and delayedCallTweens, hold one
// entry per bomb at the same index, so they must grow and shrink together; returnCalls_ stands
// outside that order. Pause, Resume and Die reach the work in progress through these stored
// entries.
constexpr float kDegenerateLength = 1e-5f;
constexpr const char* kAiming = "StartAiming";
constexpr float kFlatDegrees = 90.0f; // the indicator's disc lies on the ground

// Null without a game or a pool; callers check before they spawn or return.
ObjectPool* Pool() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->ObjectPool.Get() : nullptr;
}
} // namespace

void ShipTrapController::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Win, this, &ShipTrapController::Die);
    EventManager::RegisterEvent(EventTypes::Pause, this, &ShipTrapController::Pause);
    EventManager::RegisterEvent(EventTypes::Resume, this, &ShipTrapController::Resume);
}

void ShipTrapController::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &ShipTrapController::Die);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &ShipTrapController::Pause);
    EventManager::UnregisterEvent(EventTypes::Resume, this, &ShipTrapController::Resume);
}

void ShipTrapController::OnDestroy() {
    // Destroyed without a win (a scene reload): no timer of this ship may run on.
    for (engine::Tween& tween : bombTweens)
        tween.Kill();
    for (engine::Tween& tween : delayedCallTweens)
        tween.Kill();
    for (engine::Tween& tween : returnCalls_)
        tween.Kill();
    rotateTween.Kill();
    moveTween.Kill();
}

void ShipTrapController::Initialize() {
    TrapRules::SetDynamicSource(audioSource.Get());
    if (shotParticle) shotParticle->Stop();
    // Neighbouring entries differ in one coordinate, also from the last to the first, so the legs
    // between them run along the sides of a square.
    corners = {glm::vec3(kLane, kWaterHeight, -kLane), glm::vec3(kLane, kWaterHeight, kLane),
               glm::vec3(-kLane, kWaterHeight, kLane), glm::vec3(-kLane, kWaterHeight, -kLane)};
    // The place must be set before MoveToNextCorner, which measures its turn from it.
    Owner().SetPosition(corners.back());
    MoveToNextCorner();
    // The routine waits before it fires, so the first volley comes dropRate seconds from now.
    StartRoutine(kAiming, StartAiming());
    aimingRoutine = true;
}

// Turns first and sails when the turn is complete. The end of the leg advances the index and calls
// this method again, so the patrol needs no loop of its own.
void ShipTrapController::MoveToNextCorner() {
    glm::vec3 corner = corners[static_cast<size_t>(currentCornerIndex)];
    glm::vec3 along = corner - Owner().Position();
    glm::vec3 look = glm::length(along) > kDegenerateLength ? Owner().Position() + along : Owner().Position();
    engine::Ref<ShipTrapController> self(this);
    rotateTween = engine::Tweens::LookAt(Owner(), look, kTurnSeconds).OnComplete([self, corner] {
        if (!self) return;
        // speedOfShip is passed as the duration of the leg, so a larger value makes a slower ship.
        // The tween is kept in moveTween so that a pause or the ship's end can reach it.
        self->moveTween = engine::Tweens::Move(self->Owner(), corner, self->shipTrapSettings.speedOfShip)
                              .SetEase(engine::Ease::Linear)
                              .OnComplete([self] {
                                  if (!self) return;
                                  // After index 3 comes (3 + 1) % 4 = 0, the first corner again.
                                  self->currentCornerIndex = (self->currentCornerIndex + 1) % 4;
                                  self->MoveToNextCorner();
                              });
    });
}

engine::Routine ShipTrapController::StartAiming() {
    co_await engine::Wait(shipTrapSettings.dropRate);
    ProjectileFollowTarget();
    // The routine starts its own successor, so one chain runs on; a second start from elsewhere
    // would double the volleys.
    StartRoutine(kAiming, StartAiming());
}

int ShipTrapController::BombCount() const {
    return shipTrapSettings.InitialNumberOfBombs +
           TrapRules::Steps(TrapRules::Chapter(), shipTrapSettings.anotherBombCopyLevel);
}

float ShipTrapController::BlastDamage() const {
    return TrapRules::ScaledDamage(shipTrapSettings.damage, TrapRules::Chapter(), kChapterDivisor);
}

// May return fewer points than asked for, down to none, when the draws run out; the volley is then
// smaller.
std::vector<glm::vec3> ShipTrapController::DrawLandingPoints(glm::vec3 centre, int count) const {
    std::vector<glm::vec3> points;
    if (count <= 0) return points;
    engine::World& world = engine::World::Current();
    engine::Random& random = world.GetHost().random;
    const auto& navigation = world.Get<engine::NavigationSystem>();
    // The points fall in a square, not a circle: a bombDropRadius of 10 allows 5 units to each
    // side of the hero.
    const float reach = static_cast<float>(shipTrapSettings.bombDropRadius / 2);
    // Bounded: a tiny square or no mesh near the hero would otherwise never yield enough points.
    for (int draw = 0; draw < count * kDrawsPerBomb && static_cast<int>(points.size()) < count; ++draw) {
        float x = random.Range(centre.x - reach, centre.x + reach);
        float z = random.Range(centre.z - reach, centre.z + reach);
        glm::vec3 point(x, kGroundHeight, z);
        // Just an exact repeat is refused, so two blasts may still overlap.
        if (std::find(points.begin(), points.end(), point) != points.end()) continue;
        // The mesh test decides about the drawn point but does not move it onto the mesh.
        if (!navigation.SamplePosition(point, kMeshReach, engine::NavigationSystem::kAllAreas).hit) continue;
        points.push_back(point);
    }
    return points;
}

void ShipTrapController::ProjectileFollowTarget() {
    SquadManager* squad = TrapRules::Squad();
    PlayerController* target = squad ? squad->GetClosestPlayer(Owner()) : nullptr;
    if (!target) return; // no hero: skip this volley, the timer goes on
    // The aim is taken once: the points stay where they are when the hero walks on.
    randomPositions = DrawLandingPoints(target->Owner().Position(), BombCount());
    if (shotParticle) shotParticle->Play();
    for (const glm::vec3& point : randomPositions)
        Fire(point);
}

void ShipTrapController::Fire(glm::vec3 point) {
    ObjectPool* pool = Pool();
    if (!pool) return;
    glm::vec3 muzzle = attackPosition ? attackPosition->Position() : Owner().Position();
    engine::SceneObject* bombObject = pool->SpawnFromPool(ObjectType::Bomb, muzzle, glm::vec3(0.0f), nullptr);
    BombController* bomb = bombObject ? bombObject->GetComponent<BombController>() : nullptr;
    if (!bomb) {
        // An object without a BombController was taken from the pool all the same and must go
        // back.
        if (bombObject) pool->ReturnToPool(ObjectType::Bomb, *bombObject);
        return; // an empty pool answer skips this one bomb
    }
    engine::SceneObject* indicator =
        pool->SpawnFromPool(ObjectType::CircleIndicator, point, glm::vec3(kFlatDegrees, 0.0f, 0.0f), nullptr);
    if (!indicator) {
        // Bomb and mark go out as a pair; without a mark the bomb returns before any list knows of
        // it.
        pool->ReturnToPool(ObjectType::Bomb, *bombObject);
        return;
    }
    // The bomber may have hidden the model when it last used this bomb.
    if (bomb->model) bomb->model->SetActive(true);
    engine::Ref<BombController> bombRef(bomb);
    engine::Ref<ShipTrapController> self(this);
    // From here on all five lists get their entry, and none of the pushes may be skipped.
    bombControllers.push_back(bombRef);
    bombTweens.push_back(engine::Tweens::Jump(*bombObject, point, kFlightHeight, 1, kFlightSeconds)
                             .SetEase(engine::Ease::InQuad)
                             .OnComplete([bombRef] {
                                 if (bombRef) bombRef->PlayParticle();
                             }));
    auto* mark = indicator->GetComponentInChildren<engine::ParticleSystem>();
    // Added even when mark is null, to keep the indices in step.
    indicatorParticles.emplace_back(mark);
    indicators_.emplace_back(indicator);
    if (mark) mark->Play();
    TrapRules::PlayEffect(shipTrapSettings.attackClip);
    // The blast has its own timer beside the flight tween. It carries the bomb and not an index,
    // because earlier removals shift the indices.
    delayedCallTweens.push_back(engine::Tweens::DelayedCall(kBlastDelay, [self, bombRef] {
                                    if (self) self->Blast(bombRef);
                                }).SetOwner(engine::Ref<engine::Object>(this)));
}

// The list's size is the answer for a bomb that is not listed; callers must test for it before
// they index.
size_t ShipTrapController::IndexOf(const engine::Ref<BombController>& bomb) const {
    for (size_t i = 0; i < bombControllers.size(); ++i)
        if (bombControllers[i].Get() == bomb.Get()) return i;
    return bombControllers.size();
}

// Bomb and mark stay in the lists after the blast, since ReturnVolley needs them when it runs
// kReturnDelay later.
void ShipTrapController::Blast(const engine::Ref<BombController>& bomb) {
    size_t index = IndexOf(bomb);
    if (index == bombControllers.size()) return;
    engine::ParticleSystem* mark = indicatorParticles[index].Get();
    if (mark) mark->Stop();
    if (shotParticle) shotParticle->Stop();
    TrapRules::PlayEffect(shipTrapSettings.bombBlowClip);
    SquadManager* squad = TrapRules::Squad();
    // The blast is centred on the mark, not on the bomb. If the mark is gone nobody is hurt, but
    // the return is still scheduled.
    if (engine::SceneObject* circle = indicators_[index].Get(); squad && circle) {
        float damage = BlastDamage();
        for (PlayerController* hero : squad->GetPlayersInArea(*circle, kBlastRadius))
            if (TrapRules::IsRunning()) hero->ReceiveDamage(damage, AttackType::Default, 0.0f, 0, false);
    }
    engine::Ref<ShipTrapController> self(this);
    returnCalls_.push_back(engine::Tweens::DelayedCall(kReturnDelay, [self, bomb] {
                               if (self) self->ReturnVolley(bomb);
                           }).SetOwner(engine::Ref<engine::Object>(this)));
}

// Handles one bomb and its mark, not the whole volley. The pool returns and kills come before the
// erasing, while index still points at this bomb in all the lists.
void ShipTrapController::ReturnVolley(const engine::Ref<BombController>& bomb) {
    size_t index = IndexOf(bomb);
    if (index == bombControllers.size()) return;
    ObjectPool* pool = Pool();
    if (pool && bomb && bomb->Owner().ActiveSelf()) pool->ReturnToPool(ObjectType::Bomb, bomb->Owner());
    ReturnIndicator(index);
    bombTweens[index].Kill();
    delayedCallTweens[index].Kill();
    // With three bombs, erasing index 1 moves the last one from 2 to 1, and it has to do so in
    // each list.
    auto at = [index](auto& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(index)); };
    at(bombControllers);
    at(indicatorParticles);
    at(indicators_);
    at(bombTweens);
    at(delayedCallTweens);
    // Spent calls are swept here; one that still counts as active stays for a later sweep.
    std::erase_if(returnCalls_, [](const engine::Tween& tween) { return !tween.IsActive(); });
}

void ShipTrapController::Pause() {
    // The wait in progress is dropped; Resume begins a whole dropRate again.
    StopRoutine(kAiming);
    aimingRoutine = false;
    rotateTween.Pause();
    moveTween.Pause();
    for (engine::Tween& tween : bombTweens)
        tween.Pause();
    for (engine::Tween& tween : delayedCallTweens)
        tween.Pause();
    for (auto& mark : indicatorParticles)
        if (mark) mark->Pause();
    isPaused = true;
}

void ShipTrapController::Resume() {
    // A resume that no pause came before must not start a second aiming chain.
    if (isPaused) {
        StartRoutine(kAiming, StartAiming());
        aimingRoutine = true;
    }
    rotateTween.Play();
    moveTween.Play();
    for (engine::Tween& tween : bombTweens)
        tween.Play();
    for (engine::Tween& tween : delayedCallTweens)
        tween.Play();
    for (auto& mark : indicatorParticles)
        if (mark) mark->Play();
    isPaused = false;
}

// Leaves the entries in the lists, since Die walks them by index and ReturnVolley erases them
// afterwards.
void ShipTrapController::ReturnIndicator(size_t index) {
    if (engine::ParticleSystem* mark = indicatorParticles[index].Get()) mark->Stop();
    engine::SceneObject* circle = indicators_[index].Get();
    ObjectPool* pool = Pool();
    if (pool && circle && circle->ActiveSelf()) pool->ReturnToPool(ObjectType::CircleIndicator, *circle);
}

void ShipTrapController::Die() {
    rotateTween.Kill();
    moveTween.Kill();
    for (engine::Tween& tween : returnCalls_)
        tween.Kill(); // a blast's pending return would hand bomb and mark back a second time
    returnCalls_.clear();
    ObjectPool* pool = Pool();
    // One index serves the tweens, the bomb and the mark, which rests on the lists being equally
    // long.
    for (size_t i = 0; i < bombControllers.size(); ++i) {
        bombTweens[i].Kill();
        delayedCallTweens[i].Kill();
        // A bomb its own win handler already pooled is inactive: it goes back once only.
        BombController* bomb = bombControllers[i].Get();
        if (pool && bomb && bomb->Owner().ActiveSelf()) pool->ReturnToPool(ObjectType::Bomb, bomb->Owner());
        ReturnIndicator(i);
    }
    // Emptied together; a blast or return that still came would find no index and do nothing.
    bombControllers.clear();
    indicatorParticles.clear();
    indicators_.clear();
    bombTweens.clear();
    delayedCallTweens.clear();
    StopRoutine(kAiming);
    aimingRoutine = false;
    engine::World::Current().Destroy(Owner());
}

} // namespace rw
