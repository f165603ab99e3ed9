// The turret of the red map: it stands somewhere on the field and turns on its own, resting,
// charging in white and then firing four red beams along its front, back, right and left for a
// while; a hero in a beam is hurt at most twice a second, harder in later chapters. It leaves,
// silenced, when the chapter is won.
#pragma once
#include "core/tuning/TurretSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tweens/Tween.h"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace rw {

class PlayerController;

class TurretController : public engine::Component {
    RW_COMPONENT(TurretController)
public:
    static constexpr float kAxisBand = 7.0f;         // units it keeps from each axis
    static constexpr float kPlacementSpread = 32.0f; // units round its place it is put at
    static constexpr float kRestStep = 0.5f;         // the rest counts in steps of this
    static constexpr float kIdleFade = 0.5f;
    static constexpr float kLaserFade = 0.1f;
    static constexpr float kChargeDelay = 1.5f;    // from "LaserWeapon" to the charge
    static constexpr float kChargeSeconds = 1.34f; // the white charge before the beams bite
    static constexpr float kBeamLength = 100.0f;
    static constexpr float kBeamThickness = 1.5f;
    static constexpr float kHitSpacing = 0.5f; // seconds between two hits on one hero
    static constexpr float kFlashSeconds = 0.15f;
    static constexpr float kChapterDivisor = 20.0f;

    // Front, back, right, left.
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<engine::Ref<engine::AudioSource>> Sources;
    engine::Ref<engine::Animator> animator;
    TurretSettings turretSettings;
    float enemyCheckInterval = 0.1f;
    engine::Tween turretTween;
    // The turret's own turning, made by its template; Initialize takes it from there.
    std::function<engine::Tween(engine::SceneObject&)> makeTurretTween;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    engine::Routine CoolDown();
    void Attack();
    engine::Routine PreAttack();
    engine::Routine AttackRoutine();
    engine::Routine ChangeParticleColor(engine::Ref<engine::ParticleSystem> particleSystem, float duration);
    void Pause();
    void Resume();
    void Die();

    static glm::vec3 ClampToRange(glm::vec3 position);
    static std::vector<PlayerController*> GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction, float magnitude,
                                                           float lineThickness);
    static glm::vec3 GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);

    // A beam hit's damage in this chapter.
    float BeamDamage() const;

private:
    void Restart(std::string_view name);
    void SetAllClips(const AssetRef& clip);
    void StopAllSources(bool clearClips);
    void FireBeams(std::vector<std::pair<engine::Ref<PlayerController>, double>>& nextHit);
};

} // namespace rw
