// The ship of the green map: it sails for ever round the field on the water and every few seconds
// lobs a volley of bombs at ground points round the hero nearest to it; each landing point is
// marked in warm red while its bomb flies, and the blast hurts the heroes near it, harder in later
// chapters. It leaves, with its bombs and marks, when the chapter is won.
#pragma once
#include "battlefield/traps/TrapRules.h"
#include "core/tuning/ShipTrapSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tween.h"

#include <array>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace rw {

class BombController;

class ShipTrapController : public engine::Component {
    RW_COMPONENT(ShipTrapController)
public:
    static constexpr float kLane = 50.0f;         // units from the middle the ship sails at
    static constexpr float kWaterHeight = -2.3f;  // the ship's keel line, below the ground
    static constexpr float kTurnSeconds = 1.0f;   // the turn at each corner
    static constexpr float kFlightSeconds = 1.9f; // a bomb's lob
    static constexpr float kFlightHeight = 15.0f; // units of its arc
    static constexpr float kBlastDelay = 1.975f;  // seconds from the shot to the blast
    static constexpr float kReturnDelay = 0.25f;  // seconds the blast shows before bomb and mark go
    static constexpr float kBlastRadius = TrapRules::kCircleIndicatorRadius; // units round the landing point
    static constexpr float kGroundHeight = 0.1f;                             // landing points sit just above the ground
    static constexpr float kMeshReach = 1.0f; // a landing point lies this close to the mesh
    static constexpr float kChapterDivisor = 10.0f;
    static constexpr int kDrawsPerBomb = 50; // attempts per landing point before the volley fires

    std::array<glm::vec3, 4> corners{};
    int currentCornerIndex = 0;
    engine::Ref<engine::SceneObject> attackPosition;
    engine::Ref<engine::ParticleSystem> shotParticle;
    ShipTrapSettings shipTrapSettings;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<glm::vec3> randomPositions;
    std::vector<engine::Ref<BombController>> bombControllers;
    std::vector<engine::Ref<engine::ParticleSystem>> indicatorParticles;
    std::vector<engine::Tween> bombTweens;
    std::vector<engine::Tween> delayedCallTweens;
    engine::Tween rotateTween;
    engine::Tween moveTween;
    bool isPaused = false;
    bool aimingRoutine = false; // a volley timer runs (routines are held by name)

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    void MoveToNextCorner();
    engine::Routine StartAiming();
    void ProjectileFollowTarget();
    void Pause();
    void Resume();
    void Die();

    // Bombs per volley in this chapter.
    int BombCount() const;
    // The blast damage in this chapter.
    float BlastDamage() const;
    // Up to `count` distinct landing points round `centre` near the navigation mesh.
    std::vector<glm::vec3> DrawLandingPoints(glm::vec3 centre, int count) const;

private:
    // The 0.25 s return calls after blasts, so that a win in that window returns nothing twice.
    std::vector<engine::Tween> returnCalls_;
    // The circles the pool handed out, entry for entry with indicatorParticles: the effect sits on
    // a child of its circle, and it is the circle that goes back to the pool.
    std::vector<engine::Ref<engine::SceneObject>> indicators_;
    void ReturnIndicator(size_t index);

    void Fire(glm::vec3 point);
    // The blast of the volley entry whose bomb is `bomb`.
    void Blast(const engine::Ref<BombController>& bomb);
    // Returns that entry's bomb and indicator to the pool and drops it from the lists.
    void ReturnVolley(const engine::Ref<BombController>& bomb);
    // The index of the entry of `bomb`, or the list's size.
    size_t IndexOf(const engine::Ref<BombController>& bomb) const;
};

} // namespace rw
