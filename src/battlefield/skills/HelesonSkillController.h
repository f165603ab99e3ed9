// The orbiting-blade skill: one blade per grant on a ring round the squad that turns once every
// lap; an enemy touched by any blade takes at most one hit a second from the whole ring. At max
// level the blades double in size and reach.
#pragma once
#include "battlefield/skills/BaseSkillController.h"
#include "core/tuning/HelesonSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/TweenPlayer.h"

#include <map>

namespace rw {

class HelesonSkillController : public BaseSkillController {
    RW_COMPONENT(HelesonSkillController)
public:
    // Seconds an enemy is spared after a blade hit.
    static constexpr float kHitIntervalSeconds = 1.0f;
    static constexpr float kMaxLevelScale = 2.0f;

    HelesonSettings helesonSettings;
    engine::Ref<engine::TweenPlayer> lapTween;
    std::vector<engine::Ref<engine::SceneObject>> helesons;
    engine::Ref<engine::SceneObject> helesonParent;
    std::map<const EnemyController*, double> enemyLastDamagedTime;

    HelesonSkillController() { Type = ObjectType::HelesonSkill; }

    void Start() override;
    void CheckSkillEvent(EventArgs& args) override;
    void MaxLevel() override;
    void CreateHeleson();
    void PlayAttackStartSound();

private:
    engine::Routine RingRoutine();
    void StartLap();
    void LayOutBlades();
    void HitAround(const engine::SceneObject& blade, double now);
};

} // namespace rw
