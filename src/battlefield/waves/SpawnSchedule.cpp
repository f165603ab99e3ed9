// The spawn loop's frames, passes and batches.
#include "battlefield/waves/SpawnSchedule.h"

#include "battlefield/enemies/EnemyManager.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "engine/scene/World.h"

namespace rw {
namespace {

// Turns rows into enemies: Run lowers each row's timer by the frame time and, when one runs out,
// has SpawnOne make the batch. The manager and its registry are looked up afresh at each use, so
// the loop holds no pointer to them between frames. Without a manager there is no room and no
// started game, and the loop idles.
EnemyManager* Registry() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->EnemyManager.Get() : nullptr;
}

} // namespace

bool SpawnSchedule::RegistryHasRoom() {
    EnemyManager* registry = Registry();
    return registry && static_cast<int64_t>(registry->enemies.size()) < registry->Max;
}

bool SpawnSchedule::IsGameStart() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->isGameStart;
}

void SpawnSchedule::SpawnOne(const Row& row) {
    PoolTypeArgs args(row.type);
    EventManager::InvokeEvent(EventTypes::CreateEnemy, args);
    if (EnemyManager* registry = Registry()) registry->CreateEnemy(row.type, row.level);
}

engine::Routine SpawnSchedule::Run(std::vector<Row> rows) {
    for (;;) {
        if (RegistryHasRoom()) {
            for (Row& row : rows) {
                if (!IsGameStart()) continue;
                row.timer -= engine::World::Current().Time().deltaTime;
                if (row.timer > 0.0f) continue;
                row.timer = row.spawnTime; // the overshoot is dropped
                for (int32_t made = 0; made < row.count; ++made) {
                    SpawnOne(row);
                    // The pass itself waits here, so the other rows' timers stand still meanwhile:
                    // a batch of 5 holds them for five frames.
                    co_await engine::NextFrame();
                }
            }
        }
        // Reached even when the registry is full or there are no rows; without it the loop would
        // never give control back.
        co_await engine::NextFrame();
    }
}

} // namespace rw
