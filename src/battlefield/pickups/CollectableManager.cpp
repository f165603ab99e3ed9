// The box spawner's countdown and box placement.
#include "battlefield/pickups/CollectableManager.h"

#include "battlefield/boxes/BoxController.h"
#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/maps/MapGenerator.h"
#include "characters/enemies/EnemyController.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"

#include <cmath>
#include <vector>

namespace rw {

// Drops boxes on free map points at a steady interval of running time. BoxSpawnDelay counts frames
// up to DropRate and calls SpawnBox, which places a box and starts the next countdown. Pause stops
// the count and Resume picks it up from LeftOver, while ChapterUp clears it and sets isOnPortal
// until MapGenerator builds the next map.
void CollectableManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Resume, this, &CollectableManager::ResumeDrop);
    EventManager::RegisterEvent(EventTypes::Pause, this, &CollectableManager::PauseDrop);
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &CollectableManager::OnPortal);
}

void CollectableManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Resume, this, &CollectableManager::ResumeDrop);
    EventManager::UnregisterEvent(EventTypes::Pause, this, &CollectableManager::PauseDrop);
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &CollectableManager::OnPortal);
}

void CollectableManager::Initialize() {
    StartRoutine(kCountdown, BoxSpawnDelay());
}

void CollectableManager::ResumeDrop() {
    RestartRoutine(kCountdown, BoxSpawnDelay());
}

void CollectableManager::PauseDrop() {
    StopRoutine(kCountdown);
}

void CollectableManager::OnPortal() {
    StopRoutine(kCountdown);
    // Time counted in the finished chapter must not shorten the first wait in the next one.
    LeftOver = 0.0f;
    isOnPortal = true;
}

engine::Routine CollectableManager::BoxSpawnDelay() {
    if (DropRate <= 0.0f) co_return; // a box every frame, each placing the next at once, would never end
    float counted = LeftOver;
    // A count stopped at nearly the full interval starts over instead of dropping a box at once on
    // resuming. Otherwise it goes on: with a DropRate of 5, a pause at 3.2 leaves 1.8 seconds to
    // wait.
    if (std::abs(counted - DropRate) < kRestartWindow) counted = LeftOver = 0.0f;
    // DropRate is read again each frame, so a change also affects the countdown under way.
    while (counted < DropRate) {
        counted += engine::World::Current().Time().deltaTime;
        LeftOver = counted;
        co_await engine::NextFrame();
    }
    SpawnBox();
}

void CollectableManager::SpawnBox() {
    // Returns without a new countdown; ResumeDrop or Initialize has to start the next one.
    if (isOnPortal) return;
    engine::World& world = engine::World::Current();
    GameManager* game = GameManager::Instance.Get();
    MapGenerator* maps = game ? game->MapGenerator.Get() : nullptr;
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    // Pointers into the generator's own list, so that clearing IsEmpty below marks the real point
    // and not a copy.
    std::vector<Point*> free;
    if (maps)
        for (Point& point : maps->points)
            if (point.IsEmpty && point.SpawnTransform) free.push_back(&point);
    if (!free.empty() && pool) {
        engine::Random& random = world.GetHost().random;
        Point& point = *free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
        engine::SceneObject* box =
            pool->SpawnFromPool(ObjectType::Box, point.SpawnTransform->Position(), glm::vec3(0.0f), parent.Get());
        if (EnemyController* enemy = box ? box->GetComponent<EnemyController>() : nullptr) {
            enemy->Initialize(0);
            if (auto* standing = dynamic_cast<BoxController*>(enemy)) standing->orgPoint = point;
            box->SetLocalScale(0.0f);
            engine::Tweens::Scale(*box, 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBack);
            // game needs no test here: pool was reached through it.
            if (EnemyManager* registry = game->EnemyManager.Get()) registry->SetEnemyList(*enemy);
            point.IsEmpty = false;
            box->SetLocalEulerAngles({0.0f, static_cast<float>(random.Range(0, kTurnDegrees)), 0.0f});
        }
    }
    LeftOver = 0.0f;
    // Runs even when no point was free or the pool gave nothing, so the spawner tries again after
    // another interval.
    StartRoutine(kCountdown, BoxSpawnDelay());
}

} // namespace rw
