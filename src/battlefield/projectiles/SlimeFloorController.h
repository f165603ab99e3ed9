// The slime puddle a small slime leaves when it dies, and the Abomination's attacks spread: after
// a short arming delay it hurts the heroes standing in it twice a second for its running lifetime.
//
//   auto* floor = pool.SpawnFromPool(ObjectType::SlimeFloor, groundPoint, {});
//   if (floor) floor->GetComponent<SlimeFloorController>()->Initialize();
#pragma once
#include "core/tuning/SlimeFloorSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tween.h"

namespace rw {

class SlimeFloorController : public engine::Component {
    RW_COMPONENT(SlimeFloorController)
public:
    static constexpr float kArmingSeconds = 0.7f; // real time before the first bite
    static constexpr float kBiteInterval = 0.5f;  // seconds between bites

    SlimeFloorSettings slimeFloorSettings;
    engine::Ref<engine::SceneObject> FloorParent;
    float elapsedTime = 0.0f;

    void Initialize();
    void Pause();
    void Resume();
    void Reset();

    void OnEnable() override;
    void OnDisable() override;

    bool IsArmed() const { return armed_; }

private:
    void Register();
    void Unregister();
    void Arm();
    void StartRoutines();
    void StopRoutines();
    engine::Routine CheckRoutine();
    engine::Routine StayDuration();

    engine::Tween arming_;
    bool armed_ = false;
};

} // namespace rw
