// The Drummer: its ultimate raises every hero's damage for a while and, once upgraded, stuns the
// enemies round it; a hero joining meanwhile shares the buff, and it is taken back from exactly
// those that hold it.
#pragma once
#include "characters/heroes/BufferPlayerController.h"
#include "core/events/IntArgs.h"

#include <vector>

namespace rw {

class PowerBufferController : public BufferPlayerController {
    RW_COMPONENT(PowerBufferController)
public:
    static constexpr float kStunRadius = 5.0f; // units round the Drummer

    engine::Ref<engine::SceneObject> drummerExplosion;
    std::vector<engine::Ref<PlayerController>> buffedPlayers;
    IntArgs powerBuffArgs;

    void SkillEffect() override;
    void SetAnimation(const std::string& name) override;
    void GiveBuffToNewPlayer(EventArgs& args) override;
    void SkillDoneEvent() override;
    void Reset() override;

    bool BuffGiven() const { return buffGiven_; }

private:
    engine::Routine EffectDoneRoutine();
    void GiveToSquad();
    void TakeBack();
    void StunAround();

    bool buffGiven_ = false; // the buff in powerBuffArgs is held by buffedPlayers
};

} // namespace rw
