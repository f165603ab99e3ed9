// An orb left by a defeated enemy: it waits until a hero comes within the squad's pick-up radius,
// flies to that hero with growing speed and gives experience and gold. A won chapter pulls every
// lying orb to the squad for gold only; a magnet pulls them in for both; a loss takes them back.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/interfaces/IPoolable.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace rw {

class Collectible : public engine::Component, public IPoolable {
    RW_COMPONENT(Collectible)
public:
    // The distances from an orb to every hero of one pick-up test.
    struct DistanceJob {
        glm::vec3 collectiblePosition{0.0f};
        std::vector<glm::vec3> playerPositions;
        std::vector<float> distances;
        void Execute();
    };

    static constexpr float kCheckSeconds = 0.25f;  // between pick-up tests, game time
    static constexpr float kArriveDistance = 1.0f; // units from the hero that count as arrived
    static constexpr float kStepSeconds = 0.02f;   // the least time between flight steps
    static constexpr float kSpeedGain = 1.5f;      // units per second added after each step
    static constexpr float kPullSeconds = 0.5f;    // flight to the circle at a chapter end or magnet
    static constexpr float kNoDistance = 3.4028235e38f;
    static constexpr const char* kCheckRoutine = "CheckRoutine";
    static constexpr const char* kFlightRoutine = "MoveToPlayer";

    ObjectType type = ObjectType::Collectible;
    std::vector<glm::vec3> playerPositions;
    std::vector<float> distances;
    float collectibleRadius = 0.0f;
    float speed = 1.0f; // units per second
    int32_t moveCount = 0;
    bool isMoving = false;

    // Back to the pool: detached, its routines and tweens stopped.
    void Reset() override;
    // Put on the ground with the squad's radius; the pick-up test starts anew.
    virtual void Initialize();
    void OnEnable() override { AddHandlers(); }
    void OnDisable() override { RemoveHandlers(); }
    virtual void OnReachPlayer();

    engine::Routine CheckRoutine();
    engine::Routine MoveToPlayer(engine::Ref<engine::SceneObject> hero);
    void TakeExp();
    void TakeGold();
    // Win and ChapterUp: fly to the squad circle for gold only.
    void GetGoldGameEnd();
    // The magnet: fly to the squad circle as any arriving orb.
    void MagnetEvent();

protected:
    virtual void AddHandlers();
    virtual void RemoveHandlers();

private:
    void StartFlight();
    void PullToCircle(bool withExperience);
};

} // namespace rw
