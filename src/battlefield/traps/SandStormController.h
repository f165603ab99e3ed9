// The sandstorm of the yellow map: a storm that crosses the field again and again, from a random
// point of the square round it through the place where the squad stood, hurting and knocking back
// each hero it touches once per crossing, harder in later chapters; it leaves when the chapter is
// won, and a pause freezes it where it is.
#pragma once
#include "core/tuning/SandStromSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class AudioSource;
}

namespace rw {

class PlayerController;
class SquadManager;

class SandStormController : public engine::Component {
    RW_COMPONENT(SandStormController)
public:
    static constexpr float kMainReach = 150.0f;     // units of the main crossing
    static constexpr float kFullReach = 170.0f;     // units when the fading part ends
    static constexpr float kFadeSeconds = 2.0f;     // the storm shrinks away over this
    static constexpr float kKnockBack = 5.0f;       // units a hit hero is thrown
    static constexpr float kKnockBackHeight = 4.0f; // units of the throw's arc
    static constexpr float kKnockBackSeconds = 0.7f;
    static constexpr float kChapterDivisor = 10.0f;
    static constexpr const char* kHitTest = "CheckForEnemiesDuringMove";

    ::rw::SandStromSettings SandStromSettings;
    engine::Ref<engine::AudioSource> audioSource;
    float enemyCheckInterval = 0.1f; // seconds between hit tests
    std::array<glm::vec3, 4> cubeCorners{glm::vec3(-55, 0, 55), glm::vec3(-55, 0, -55), glm::vec3(55, 0, -55),
                                         glm::vec3(55, 0, 55)};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    void StartMovement();
    glm::vec3 GetRandomEdgePosition();
    engine::Routine CheckForEnemiesDuringMove();
    void Die();
    void Pause();
    void Resume();

    // The damage of one hit in this chapter.
    float DamagePerHit() const;

private:
    void RestartHitTest();
    // Hurts and throws each hero in the storm that this crossing has not hit yet.
    void HitNewcomers(SquadManager& squad, std::vector<engine::Ref<PlayerController>>& hit);
};

} // namespace rw
