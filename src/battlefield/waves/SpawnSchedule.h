// The spawn loop that both spawners run: per-kind timers that count running time and, when one
// runs out, a batch of that kind created one enemy per frame through the enemy registry.
//
// Once per frame, while the registry holds fewer than its Max, one pass goes over the rows in
// order; while the run is paused the rows are skipped and their timers keep their values. A batch
// that has begun runs to its end (a pause or a full registry does not stop it; stopping the
// routine does), and the pass goes on with the next row in the frame after its last creation.
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <vector>

namespace rw {

class SpawnSchedule {
public:
    struct Row {
        ObjectType type = ObjectType::FatMan;
        float spawnTime = 0.0f; // seconds between batches
        int32_t count = 0;      // enemies per batch
        int32_t level = 0;      // given to each enemy
        float timer = 0.0f;     // seconds left to the next batch
    };

    // The loop, for ever; the rows are its own for its lifetime.
    static engine::Routine Run(std::vector<Row> rows);

private:
    static bool RegistryHasRoom();
    static bool IsGameStart();
    static void SpawnOne(const Row& row);
};

} // namespace rw
