// The battle tutorial's reduced squad: moves the circle inside the tutorial's square, sends the
// heroes to their formation slots and answers the combat code's target queries.
#pragma once
#include "characters/heroes/PlayerController.h"
#include "core/events/EventArgs.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

class TutorialManager;

class TutorialSquad : public engine::Component {
    RW_COMPONENT(TutorialSquad)
public:
    static constexpr float kEnemyListRadius = 7.0f; // world units around the circle
    static constexpr float kCircleSpeed = 5.0f;     // world units per second at full joystick

    engine::Ref<::rw::TutorialManager> TutorialManager;
    std::vector<engine::Ref<PlayerController>> Players;
    std::vector<engine::Ref<engine::SceneObject>> enemies;
    std::vector<engine::Ref<engine::SceneObject>> stopPositions;
    engine::Ref<engine::SceneObject> circle;

    void OnEnable() override;
    void OnDisable() override;

    void ResumeGame();
    void PauseGame();
    void Movement(EventArgs& args);
    void CircleMovement(float x, float y, float z);
    void PlayerMovements();
    void CheckList();
    PlayerController* GetClosestPlayer(const engine::SceneObject& target) const;
    engine::SceneObject* GetClosestEnemy(const engine::SceneObject& target) const;
    void ResetMaterials();
};

} // namespace rw
