// The mushroom hero, small and "Big" on two templates: a sturdy melee fighter whose ultimate is a
// timed spin that hits everything close by every 0.2 s. The merged form also calls up shadow
// mushrooms at its formation points, which spin beside it and follow the joystick.
#pragma once
#include "characters/heroes/PlayerController.h"

#include <vector>

namespace rw {

class ShadowMushroomController;

class MushroomController : public PlayerController {
    RW_COMPONENT(MushroomController)
public:
    MushroomController() = default;

    static constexpr float kSpinRadius = 2.0f;   // units round the spinner
    static constexpr float kSpinInterval = 0.2f; // seconds between spins

    std::vector<engine::Ref<ShadowMushroomController>> shadows;
    std::vector<engine::Ref<engine::SceneObject>> stopPositions;

    void OnEnable() override;
    void OnDisable() override;
    void SetAnimation(const std::string& name) override;
    void ApplyAttackEvent() override;
    void Die() override;
    void SkillActive() override;

    using PlayerController::Movement;
    void ResumeShadow();
    void PauseShadow();
    // Steers the shadows by the joystick; registered only while the ultimate runs.
    void Movement(EventArgs& args);
    void PlayerMovements();
    void ResetChapterUp();

    // One spin of `spinner`: every enemy within `kSpinRadius`, each with its own critical roll
    // of `value`, then the spinner's life steal. No berserker doubling.
    static void Spin(PlayerController& spinner, float value);

private:
    engine::Routine TimerRoutine();
    engine::Routine ListClearRoutine();
    void SpawnShadows();
    void ReleaseShadows();
    bool IsRunGoing() const;
};

} // namespace rw
