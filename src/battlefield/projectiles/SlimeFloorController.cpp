// The slime puddle's arming, bites, running lifetime and return to the pool.
#include "battlefield/projectiles/SlimeFloorController.h"

#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

namespace rw {

namespace {
// Runs a puddle from arming to its return to the pool. Set-up starts a delay; once armed, and
// while the run is going, two routines work side by side, one biting and one counting the
// lifetime. Pause stops both and Resume starts them again, with the armed flag and the elapsed
// time carrying the state across. The end of the lifetime, a new chapter and a win all finish in
// the same Reset.
GameManager* Game() {
    return GameManager::Instance.Get();
}
bool RunGoing() {
    const GameManager* game = Game();
    return game && game->isGameStart;
}
} // namespace

void SlimeFloorController::OnEnable() {
    Register();
}

// A pending arming call must not fire on a puddle that has gone back to the pool.
void SlimeFloorController::OnDisable() {
    Unregister();
    arming_.Kill();
    armed_ = false;
}

void SlimeFloorController::Register() {
    EventManager::RegisterEvent(EventTypes::Resume, this, &SlimeFloorController::Resume);
    EventManager::RegisterEvent(EventTypes::Pause, this, &SlimeFloorController::Pause);
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &SlimeFloorController::Reset);
    EventManager::RegisterEvent(EventTypes::Win, this, &SlimeFloorController::Reset);
}

void SlimeFloorController::Unregister() {
    EventManager::UnregisterEvent(EventTypes::Resume, this, &SlimeFloorController::Resume);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &SlimeFloorController::Pause);
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &SlimeFloorController::Reset);
    EventManager::UnregisterEvent(EventTypes::Win, this, &SlimeFloorController::Reset);
}

void SlimeFloorController::Initialize() {
    elapsedTime = 0.0f;
    armed_ = false;
    if (FloorParent) FloorParent->SetLocalScale(glm::vec3(static_cast<float>(slimeFloorSettings.Radius)));
    // OnEnable may have registered already, so unregistering first keeps each handler from being
    // called twice per event.
    Unregister();
    Register();
    // An earlier delay still running would arm the new puddle too soon.
    arming_.Kill();
    engine::Ref<SlimeFloorController> self(this);
    arming_ = engine::Tweens::DelayedCall(kArmingSeconds, [self] {
                  if (self) self->Arm();
              }).SetOwner(engine::Ref<engine::Object>(this));
}

void SlimeFloorController::Arm() {
    if (!Owner().ActiveInHierarchy()) return;
    armed_ = true;
    // Armed during a pause, it waits for the run to resume.
    if (RunGoing()) StartRoutines();
}

void SlimeFloorController::StartRoutines() {
    StopRoutines(); // one bite and one lifetime count at a time
    StartRoutine("CheckRoutine", CheckRoutine());
    StartRoutine("StayDuration", StayDuration());
}

void SlimeFloorController::StopRoutines() {
    StopRoutine("CheckRoutine");
    StopRoutine("StayDuration");
}

// The bite comes before the wait, so heroes are hurt the moment the routine starts, both on arming
// and after a pause. Heroes are looked up anew for each bite, so only those standing in the puddle
// at that moment are hurt.
engine::Routine SlimeFloorController::CheckRoutine() {
    while (true) {
        GameManager* game = Game();
        SquadManager* squad = game ? game->SquadManager.Get() : nullptr;
        if (squad) {
            const float radius = static_cast<float>(slimeFloorSettings.Radius);
            for (PlayerController* hero : squad->GetPlayersInArea(Owner(), radius))
                if (hero)
                    hero->ReceiveDamage(static_cast<float>(slimeFloorSettings.Damage), AttackType::Default, 0.0f, 0,
                                        false);
        }
        co_await engine::Wait(kBiteInterval);
    }
}

// Time is kept in a member, not a local, so that a pause does not restart it: with a Duration of
// 5, a puddle paused at 2 has 3 seconds left.
engine::Routine SlimeFloorController::StayDuration() {
    while (elapsedTime < slimeFloorSettings.Duration) {
        elapsedTime += engine::World::Current().Time().deltaTime;
        co_await engine::NextFrame();
    }
    // Kept as the last step, because Reset stops this very routine.
    Reset();
}

// Leaves the arming delay running and the armed flag set, which Resume relies on.
void SlimeFloorController::Pause() {
    StopRoutines();
}

void SlimeFloorController::Resume() {
    // A puddle not yet armed starts nothing here; Arm starts the routines itself when its delay
    // ends.
    if (armed_ && Owner().ActiveInHierarchy()) StartRoutines();
}

void SlimeFloorController::Reset() {
    // A chapter change or a win can arrive during the delay, and the puddle must not arm after
    // that.
    arming_.Kill();
    armed_ = false;
    StopRoutines();
    if (!Owner().ActiveSelf()) return; // already home
    GameManager* game = Game();
    if (ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr)
        pool->ReturnToPool(ObjectType::SlimeFloor, Owner());
    else
        Owner().SetActive(false);
}

} // namespace rw
