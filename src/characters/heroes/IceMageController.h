// The ice mage, small and "Big" on two templates: it throws ice balls straight ahead that chill
// what they hit, and its ultimate raises a snow storm on the nearest enemy, which stays where it
// rose, hurts everything inside it five times a second and stuns those that stay in it.
#pragma once
#include "characters/heroes/RangedPlayerController.h"

#include <utility>
#include <vector>

namespace rw {

class IceMageController : public RangedPlayerController {
    RW_COMPONENT(IceMageController)
public:
    static constexpr float kFirstStunSeconds = 2.0f;  // less the upgrade level, for an enemy that enters
    static constexpr float kStunRepeatSeconds = 6.0f; // for one that stays
    static constexpr float kDamageInterval = 0.2f;    // seconds between the storm's hits
    static constexpr float kCrossFadeShare = 0.1f;    // of the state's length

    engine::Ref<engine::SceneObject> spawnedNado; // the running storm, if any
    bool ultiAnimation = false;                   // the skill clip plays and holds the animation

    void OnEnable() override;
    void OnDisable() override;
    void Reset() override;
    void SetAnimation(const std::string& name) override;
    void LookAtTarget(engine::SceneObject* target) override;
    void SkillCanStart() override;
    void SkillEffect() override;
    void CreateProjectile() override;
    void ThrowProjectileEvent() override;
    bool OnClipEvent(std::string_view name) override;

    // Sends the storm back to the pool.
    void ResetNado();
    // The end of the skill clip: walking or fighting takes over again.
    void ResetAnimationEvent();

private:
    // An enemy inside the storm and the seconds until its next stun.
    using StunWait = std::pair<engine::Ref<EnemyController>, float>;

    engine::Routine IceNadoEffect();
    bool RaiseStorm();
    void StunThoseInside(const std::vector<EnemyController*>& inside, std::vector<StunWait>& waits, float dt,
                         float firstStun, float stunSeconds) const;
    void ForgetThoseOutside(std::vector<StunWait>& waits, float radius) const;
    void EndStorm();
    float StateSeconds(const std::string& name);
};

} // namespace rw
