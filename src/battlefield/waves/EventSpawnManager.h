// The event map's spawner: spawns the kinds of its table whose minute has come, and starts over with
// one more minute counted at every full minute of the event timer.
#pragma once
#include "core/tuning/EventMapSpawnSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace rw {

class EventSpawnManager : public engine::Component {
    RW_COMPONENT(EventSpawnManager)
public:
    static constexpr const char* kSpawnRoutine = "SpawnEnemiesContinuously";

    ::rw::EventMapSpawnSettings SpawnSettings;
    // Full minutes counted on the event map.
    int32_t WaveLevel = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Called once, when the start countdown has run out.
    void Initialize();
    // A full minute: one more minute counted, and the spawn starts over.
    void EnemyLevelUp();
    void Win();

    bool IsSpawning() const { return IsRoutineRunning(kSpawnRoutine); }

    engine::Routine SpawnEnemiesContinuously();
};

} // namespace rw
