// The GrawlyCoat hero: its ultimate raises every hero's attack speed and the squad circle's speed
// for a while and first turns the squad into ghosts that take no damage; what it gave is taken
// back from exactly those holding it, also while the run is paused.
#pragma once
#include "characters/base/CharacterMaterial.h"
#include "characters/heroes/BufferPlayerController.h"

#include <vector>

namespace rw {

class SpeedBufferController : public BufferPlayerController {
    RW_COMPONENT(SpeedBufferController)
public:
    static constexpr int kSpeedPercentPerBuff = 50;

    CharacterMaterialPtr grawlyGhostMat;
    std::vector<engine::Ref<PlayerController>> buffedPlayers; // the ghosts
    float increasedSpeed = 0.0f;

    void SkillEffect() override;
    void GiveBuffToNewPlayer(EventArgs& args) override;
    void SetAnimation(const std::string& name) override;
    void SkillDoneEvent() override;
    void Reset() override;
    void ResetSpeed();

    bool BuffGiven() const { return speedGiven_; }
    // Ends the ghost mode of one hero.
    static void EndGhost(PlayerController& hero);

private:
    engine::Routine EffectDoneRoutine();
    void MakeGhosts();
    void EndGhosts();
    void TakeBackSpeed();
    float GhostSeconds() const;

    std::vector<engine::Ref<PlayerController>> speedHolders_;
    bool speedGiven_ = false;
    int speedGivenValue_ = 0;
};

} // namespace rw
