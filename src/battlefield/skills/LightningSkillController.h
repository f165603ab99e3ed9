// The lightning skill: at every level interval of running play it strikes one random enemy near
// the squad; at max level the strike also hits everything within two units and lingers.
#pragma once
#include "battlefield/skills/BaseSkillController.h"
#include "core/tuning/LightningSettings.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class LightningSkillController : public BaseSkillController {
    RW_COMPONENT(LightningSkillController)
public:
    // Reach of a max-level strike round the struck enemy.
    static constexpr float kMaxStrikeRadius = 2.0f;
    // The grant count (level index) from which a strike turns into the max-level form.
    static constexpr int kMaxCount = 7;

    LightningSettings lightningSettings;

    LightningSkillController() { Type = ObjectType::ElectricSkill; }

    void CheckSkillEvent(EventArgs& args) override;
    void MaxLevel() override;
    void PlayAttackStartSound();

private:
    engine::Routine LightningRoutine();
    engine::Routine DestroyLightningRoutine(engine::Ref<engine::SceneObject> effect);
    // Strikes; true when a max-level strike needs the routine to wait before the next.
    bool Strike();
    void HandOverLingeringEffect();
    float Interval() const;

    // A max-level effect the routine is waiting on; a restart hands it over so it still returns.
    engine::Ref<engine::SceneObject> lingeringEffect;
};

} // namespace rw
