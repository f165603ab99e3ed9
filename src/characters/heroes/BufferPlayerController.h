// The base of the support heroes, whose ultimates act on the whole squad: the skill clip's hold on
// the animation and the support heroes' own melee hit.
#pragma once
#include "characters/heroes/PlayerController.h"

#include <vector>

namespace rw {

class BufferPlayerController : public PlayerController {
    RW_COMPONENT(BufferPlayerController)
public:
    static constexpr float kCrossFadeSeconds = 0.1f;

    bool ultiAnimation = false; // the skill clip is playing and holds the animation

    void Initialize(int level) override;
    void SetAnimation(const std::string& name) override;
    void ApplyAttackEvent() override;
    bool OnClipEvent(std::string_view name) override;
    // End of the skill clip: the hero takes up walking or fighting again.
    void ResetAnimationEvent();

protected:
    // The Drummer's and GrawlyCoat's animation: only with CanSkillActiveWhileRunning, never while
    // the skill clip plays; "Skill" starts the hold.
    void CrossFadeUnlessHeld(const std::string& name);
    // Everyone a squad-wide buff reaches: the squad's living members in their order, then the living
    // heroes outside it that answer the buff events too (a mushroom's shadows).
    static std::vector<PlayerController*> BuffAudience();
};

} // namespace rw
