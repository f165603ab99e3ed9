// The box spawner: while a chapter runs, a breakable box appears every DropRate seconds of running
// time on a free prop point of the map. Only running time counts (a pause keeps what was counted),
// and no box comes while the portal room stands; the map generator clears that flag once the next
// map's props are placed.
#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class CollectableManager : public engine::Component {
    RW_COMPONENT(CollectableManager)
public:
    static constexpr float kRestartWindow = 0.25f; // seconds; a countdown this close to its end starts over
    static constexpr float kGrowSeconds = 0.75f;   // a new box scales in from nothing
    static constexpr int kTurnDegrees = 360;       // a box turns by a whole number in [0, 359]
    static constexpr const char* kCountdown = "BoxSpawnDelay";

    float DropRate = 5.0f; // seconds of running time between boxes
    engine::Ref<engine::SceneObject> parent;
    float LeftOver = 0.0f; // running time counted toward the next box
    bool isOnPortal = false;

    void OnEnable() override;
    void OnDisable() override;

    // Starts the countdown (the first Resume does the same).
    void Initialize();
    // Resume: the countdown goes on from what it counted.
    void ResumeDrop();
    // Pause: the countdown stops; LeftOver keeps the time counted.
    void PauseDrop();
    // ChapterUp: the portal room follows, the countdown starts over.
    void OnPortal();

    engine::Routine BoxSpawnDelay();
    // Places one box on a free prop point, then counts toward the next.
    void SpawnBox();
};

} // namespace rw
