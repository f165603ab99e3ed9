// One pooled meteor: it falls onto its landing point, hits what stands there, then burns the
// ground every half second until its lifetime runs out and it goes back to the pool.
#pragma once
#include "core/tuning/TuningTypes.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tween.h"

#include <glm/vec3.hpp>

namespace rw {

class MeteorController : public engine::Component {
    RW_COMPONENT(MeteorController)
public:
    // Seconds between two burn ticks, and the burn's own length.
    static constexpr float kBurnTickSeconds = 0.5f;
    static constexpr float kBurnSeconds = 1.0f;

    int burnDamage = 0;
    float destroyTime = 0.0f;
    float damageRadius = 0.0f;
    AssetRef AttackSound;
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::SceneObject> particle;

    MeteorController() = default;
    // A clone never shares the original's fall.
    MeteorController(const MeteorController& other);

    void Initialize(glm::vec3 target, float destroyTime, float moveTime, float fallDamage, int burnDamage,
                    float damageRadius, const AssetRef& AttackSound);
    void PlayAttackStartSound();

    void OnDisable() override;

private:
    engine::Routine DestroyAndAttackRoutine();
    void Land(float fallDamage);

    engine::Tween fallTween;
};

} // namespace rw
