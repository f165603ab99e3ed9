// The orb's pick-up test, flight, rewards and pulls.
#include "battlefield/pickups/Collectible.h"

#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>

namespace rw {
namespace {

// Carries an orb from lying on the ground to its reward and back to the pool. CheckRoutine
// measures the distance to the heroes and hands over to MoveToPlayer through StartFlight; on
// arrival OnReachPlayer pays and calls Reset. Win, ChapterUp and the magnet cut this path short
// with PullToCircle, which stops both routines and pays when its tween ends. isMoving keeps the
// test, which goes on during a flight, from starting a second one.
constexpr int32_t kExperience = 1;
constexpr int32_t kBoostedExperience = 2; // with the item stat pool's XP flag
constexpr int32_t kGold = 1;

GameManager* Game() {
    return GameManager::Instance.Get();
}

SquadManager* Squad() {
    GameManager* game = Game();
    return game ? game->SquadManager.Get() : nullptr;
}

bool IsGameStart() {
    GameManager* game = Game();
    return game && game->isGameStart;
}

} // namespace

void Collectible::DistanceJob::Execute() {
    distances.clear();
    for (const glm::vec3& position : playerPositions)
        distances.push_back(glm::distance(collectiblePosition, position));
}

void Collectible::AddHandlers() {
    EventManager::RegisterEvent(EventTypes::Lose, this, &Collectible::Reset);
    EventManager::RegisterEvent(EventTypes::Win, this, &Collectible::GetGoldGameEnd);
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &Collectible::GetGoldGameEnd);
    EventManager::RegisterEvent(EventTypes::MagnetEvent, this, &Collectible::MagnetEvent);
}

void Collectible::RemoveHandlers() {
    EventManager::UnregisterEvent(EventTypes::Lose, this, &Collectible::Reset);
    EventManager::UnregisterEvent(EventTypes::Win, this, &Collectible::GetGoldGameEnd);
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &Collectible::GetGoldGameEnd);
    EventManager::UnregisterEvent(EventTypes::MagnetEvent, this, &Collectible::MagnetEvent);
}

void Collectible::Initialize() {
    // OnEnable may have added the handlers already; removing them first avoids registering them
    // twice.
    RemoveHandlers();
    AddHandlers();
    isMoving = false;
    speed = 1.0f;
    glm::vec3 position = Owner().Position();
    Owner().SetPosition({position.x, 0.0f, position.z});
    // The radius is read here and not at each test, so a later change of the squad's radius does
    // not reach an orb already lying.
    if (SquadManager* squad = Squad()) collectibleRadius = squad->collectibleRadius;
    if (!Owner().ActiveInHierarchy()) return;
    RestartRoutine(kCheckRoutine, CheckRoutine());
}

engine::Routine Collectible::CheckRoutine() {
    for (;;) {
        SquadManager* squad = Squad();
        if (squad && !squad->Players.empty()) {
            DistanceJob job;
            job.collectiblePosition = Owner().Position();
            for (const auto& player : squad->Players)
                if (player) job.playerPositions.push_back(player->Owner().Position());
            job.Execute();
            // Starts at the largest float, so a list without a living hero fails the radius test.
            // With a radius of 3, distances of 7.5 and 2.4 give 2.4 and start the flight.
            float closest = kNoDistance;
            for (float d : job.distances)
                closest = std::min(closest, d);
            if (closest <= collectibleRadius && !isMoving) StartFlight();
        }
        co_await engine::Wait(kCheckSeconds);
    }
}

void Collectible::StartFlight() {
    SquadManager* squad = Squad();
    PlayerController* hero = squad ? squad->GetClosestPlayer(Owner()) : nullptr;
    // isMoving is still false here, so the next test tries again.
    if (!hero) return;
    moveCount = 0;
    isMoving = true;
    StartRoutine(kFlightRoutine, MoveToPlayer(engine::Ref<engine::SceneObject>(hero->Owner())));
}

engine::Routine Collectible::MoveToPlayer(engine::Ref<engine::SceneObject> hero) {
    // A tween still running on the orb, such as its spawn jump, would fight the steps below over
    // the position.
    engine::Tweens::Kill(Owner());
    float sinceStep = kStepSeconds;
    for (;;) {
        engine::SceneObject* target = hero.Get();
        if (!target) {
            // The hero's object is gone with its scene: nobody is left to collect the orb.
            Reset();
            co_return;
        }
        glm::vec3 position = Owner().Position();
        glm::vec3 goal = target->Position();
        float distance = glm::distance(position, goal);
        if (distance <= kArriveDistance) {
            OnReachPlayer();
            co_return;
        }
        float deltaTime = engine::World::Current().Time().deltaTime;
        // While the game is not started the orb hangs in place, though the arrival test above
        // still runs.
        if (sinceStep > kStepSeconds && IsGameStart()) {
            // Capped at the distance left, so a fast orb cannot shoot past the hero. The arrival
            // test has already returned for short distances, so the division below never meets
            // zero.
            float step = std::min(speed * deltaTime, distance);
            Owner().SetPosition(position + (goal - position) / distance * step);
            // Grows per step, not per second: from the 1 set by Initialize the speed goes to 2.5,
            // 4, 5.5 and so on.
            speed += kSpeedGain;
            sinceStep = 0.0f;
        }
        sinceStep += deltaTime;
        co_await engine::NextFrame();
    }
}

void Collectible::OnReachPlayer() {
    isMoving = false;
    TakeExp();
    TakeGold();
    Reset();
}

void Collectible::TakeExp() {
    if (!IsGameStart()) return;
    GameManager* game = Game();
    // IsGameStart was true, so game is not null.
    const ItemSpecificEfects* items = game->ItemSpecificEfects.Get();
    IntArgs experience(items && items->XP ? kBoostedExperience : kExperience);
    EventManager::InvokeEvent(EventTypes::EarnExp, experience);
}

void Collectible::TakeGold() {
    IntArgs gold(kGold);
    EventManager::InvokeEvent(EventTypes::EarnMoney, gold);
}

void Collectible::Reset() {
    // The spawn jump's completion would set up a pooled orb again and leave its handlers on the bus.
    engine::Tweens::Kill(Owner());
    Owner().SetParent(nullptr);
    StopAllRoutines();
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    if (pool)
        pool->ReturnToPool(type, Owner());
    else
        Owner().SetActive(false);
}

// Also redirects an orb already flying to a hero, which then gives no experience.
void Collectible::GetGoldGameEnd() {
    PullToCircle(false);
}

void Collectible::MagnetEvent() {
    PullToCircle(true);
}

void Collectible::PullToCircle(bool withExperience) {
    engine::Tweens::Kill(Owner());
    StopRoutine(kCheckRoutine);
    StopRoutine(kFlightRoutine);
    // Win, ChapterUp or another magnet during the pull would otherwise start it again. A loss no
    // longer recalls the orb either; it finishes its half second.
    RemoveHandlers();
    SquadManager* squad = Squad();
    const CircleAreaController* circle = squad ? squad->CircleAreaController.Get() : nullptr;
    // The goal is fixed now and does not follow the circle. Without a circle the orb stays where
    // it is and still pays when the time is up.
    glm::vec3 goal = circle ? circle->Owner().Position() : Owner().Position();
    engine::Ref<Collectible> self(this);
    engine::Tweens::Move(Owner(), goal, kPullSeconds).OnComplete([self, withExperience] {
        // The orb may be destroyed before the tween completes, so the callback goes through a
        // reference it can test.
        if (!self) return;
        self->isMoving = false;
        if (withExperience) self->TakeExp();
        self->TakeGold();
        // Comes last because it hands the orb back to the pool.
        self->Reset();
    });
}

} // namespace rw
