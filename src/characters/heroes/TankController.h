// The tank hero, small and "Big" on two templates: a heavy melee fighter whose hit splashes onto
// the enemies round its victim. Its ultimate makes it grow and turn to gold for a while, taking
// no damage at all; the merged form's upgrade adds ground slams that run ahead of every hit.
#pragma once
#include "characters/heroes/PlayerController.h"

namespace rw {

class TankController : public PlayerController {
    RW_COMPONENT(TankController)
public:
    TankController() = default;

    static constexpr float kSplashRadius = 1.7f;   // units round the first attack point
    static constexpr float kSplashShare = 5.0f;    // the splash deals the hit divided by this
    static constexpr float kSplashSeconds = 0.5f;  // duration handed to the splash's intake
    static constexpr float kSlamSpacing = 4.0f;    // units between slams along the facing
    static constexpr float kSlamInterval = 0.3f;   // seconds of real time between slams
    static constexpr float kSlamRadius = 2.2f;     // units round each slam
    static constexpr float kDustSeconds = 1.0f;    // real time before a slam's dust goes home
    static constexpr float kGrowSeconds = 0.25f;   // the size tween at either end of the ultimate
    static constexpr float kFadeShare = 0.1f;      // cross-fades last this share of the state's clip
    static constexpr float kSmallScale = 1.0f;     // the tank's size outside its ultimate
    static constexpr float kSmallUltiScale = 1.5f; // and during it
    static constexpr float kBigScale = 1.5f;       // the merged tank's
    static constexpr float kBigUltiScale = 2.0f;

    CharacterMaterialPtr _goldMaterial; // shown while the ultimate lasts

    void SetAnimation(const std::string& name) override;
    void ApplyAttackEvent() override;
    void ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic) override;
    void Die() override;
    void SkillCanStart() override;
    void SkillActive() override;
    void SkillDoneEvent() override;

    // The merged tank's slams ahead of the hit: one roll for all, each slam later than the last.
    void Level2Attack();

private:
    engine::Routine TimerRoutine();
    bool IsBig() const { return GetObjectType() == ObjectType::TankBig; }
    void GrowTo(float scale);
    void Slam(glm::vec3 at, HitRoll roll, unsigned life);

    unsigned life_ = 0; // counts deaths, so that a slam of an earlier life never heals this one
};

} // namespace rw
