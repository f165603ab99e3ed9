// The havoc hero, small and "Big" on two templates: it lobs a smoke bomb that bursts on its
// target, and its ultimate leaves a trail of points behind it on which every enemy is hurt twice
// a second while the trail lasts.
#pragma once
#include "characters/heroes/PlayerController.h"
#include "core/enums/ObjectType.h"

#include <glm/vec3.hpp>
#include <vector>

namespace rw {

class HavocProjectileContoller;

class HavocController : public PlayerController {
    RW_COMPONENT(HavocController)
public:
    HavocController() = default;

    static constexpr float kNearThrow = 3.0f;     // units: closer targets get the smoke on their feet
    static constexpr float kShortOfTarget = 1.0f; // units short of farther ones, on the hero's side
    static constexpr float kThrowHeight = 4.0f;   // units of the lob's arc
    static constexpr float kThrowSeconds = 0.5f;  // the lob, as long as the smoke's fuse
    static constexpr int kBaseSmokeRadius = 3;    // units at upgrade level 0
    static constexpr float kPointLifetime = 2.5f; // seconds a recorded trail point lasts

    rw::ObjectType projectileType = rw::ObjectType::HavocProjectile;
    engine::Ref<engine::SceneObject> projectileParent;
    engine::Ref<HavocProjectileContoller> projectileController; // the prepared smoke, if any
    float checkInterval = 0.1f;  // the trail is sampled every checkInterval / speed seconds
    float damageInterval = 0.5f; // seconds between damage passes over the trail
    float sphereRadius = 2.5f;   // units round each point; also the least spacing of points
    float duration = 8.0f;       // seconds the trail is recorded and hurts
    std::vector<glm::vec3> trackedPositions;
    bool tracking = false;

    void Initialize(int level) override;
    void SkillActive() override;
    bool OnClipEvent(std::string_view name) override;

    virtual void CreateProjectile();
    virtual void ThrowProjectileEvent();

    // Where a smoke thrown from `hero` at `target` lands.
    static glm::vec3 LandingPoint(glm::vec3 hero, glm::vec3 target);

private:
    engine::Routine TimerRoutine();
    engine::Routine StartTrackingAndDamage();
    engine::Routine TrackPosition();
    engine::Routine ApplyDamage();
    engine::Routine RemovePositionAfterDelay(float delay, glm::vec3 position);
    void DamagePass();
    bool HasLivingTarget() const;
};

} // namespace rw
