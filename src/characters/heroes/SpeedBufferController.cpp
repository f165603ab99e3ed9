// The GrawlyCoat's speed buff and ghost mode.
#include "characters/heroes/SpeedBufferController.h"

#include "characters/base/CharacterRenderer.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "engine/navigation/NavAgent.h"
#include "menus/economy/StatsManager.h"

namespace rw {

namespace {

// Gives the buff audience attack speed and the squad circle extra speed, and makes the squad
// ghosts for the first part of that time. SkillEffect hands everything out and starts
// EffectDoneRoutine, which ends the ghosts first and the speed later. Speed and ghosts are tracked
// apart, in speedHolders_ and buffedPlayers, because they reach different heroes and end at
// different times.
SquadManager* Squad() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->SquadManager.Get() : nullptr;
}

void SetAreaMask(PlayerController& hero, int mask) {
    if (hero.Variables && hero.Variables->NavigationAgent) hero.Variables->NavigationAgent->areaMask = mask;
}

} // namespace

void SpeedBufferController::SetAnimation(const std::string& name) {
    CrossFadeUnlessHeld(name);
}

float SpeedBufferController::GhostSeconds() const {
    GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    return upgrades ? upgrades->Grawly_GhostModeTimer : 0.0f;
}

void SpeedBufferController::SkillEffect() {
    isUltiActive = true;
    // Has to run before speedGivenValue_ and increasedSpeed are overwritten, as it takes back
    // exactly those amounts.
    TakeBackSpeed(); // a second start replaces the buff in force
    RestartRoutine("EffectDoneRoutine", EffectDoneRoutine());
    const PlayeerSettings* p = playerVariables ? &playerVariables->PlayerSettings : nullptr;
    // A buffValue of 2 gives 100.
    speedGivenValue_ = p ? p->buffValue * kSpeedPercentPerBuff : 0;
    IntArgs give(speedGivenValue_);
    for (PlayerController* hero : BuffAudience()) {
        hero->SpeedEvent(give);
        speedHolders_.emplace_back(hero);
    }
    float circle = p ? p->buffCircleValue : 0.0f;
    // With a circle value of 2 and an ultiPower of 200 the result is 2 + 2 * 2 = 6. The sum is
    // kept in the field because the same number is passed negated at the end.
    increasedSpeed = circle + circle * static_cast<float>(ultiPower / 100);
    if (SquadManager* squad = Squad(); squad && squad->CircleAreaController)
        squad->CircleAreaController->SetAreaSpeed(increasedSpeed);
    speedGiven_ = true;
    if (GhostSeconds() >= 0.0f) MakeGhosts();
}

void SpeedBufferController::MakeGhosts() {
    buffedPlayers.clear();
    SquadManager* squad = Squad();
    if (!squad) return;
    const StatsManager* stats = Game() ? Game()->StatsManager.Get() : nullptr;
    bool eventMap = stats && stats->isEventMap;
    for (const auto& hero : squad->Players) {
        if (!hero) continue;
        buffedPlayers.emplace_back(hero);
        if (grawlyGhostMat && hero->Variables && hero->Variables->MeshRenderer)
            hero->Variables->MeshRenderer->material = grawlyGhostMat;
        // On an event map the heroes keep their walking area; material and ghost flag change all
        // the same.
        if (!eventMap) SetAreaMask(*hero, kGhostAreaMask);
        hero->ghostEffect = true;
    }
}

void SpeedBufferController::EndGhost(PlayerController& hero) {
    hero.ResetMaterial();
    SetAreaMask(hero, kGroundAreaMask);
    hero.ghostEffect = false;
}

void SpeedBufferController::EndGhosts() {
    // The present squad is covered as well as the recorded ghosts, so a hero found in just one of
    // the two lists is still turned back.
    if (SquadManager* squad = Squad())
        for (const auto& hero : squad->Players)
            if (hero) EndGhost(*hero);
    for (const auto& hero : buffedPlayers)
        if (hero) EndGhost(*hero); // also those that left the squad meanwhile
    buffedPlayers.clear();
}

engine::Routine SpeedBufferController::EffectDoneRoutine() {
    // Read once, so that both waits add up to buffTime: with a buffTime of 10 and 3 ghost seconds,
    // the ghosts end after 3 and the speed after 7 more.
    const float g = GhostSeconds();
    while (!IsGameRunning())
        co_await engine::NextFrame();
    co_await engine::Wait(g);
    EndGhosts();
    co_await engine::NextFrame();
    // A pause that began during the ghost time holds up the start of the second wait.
    while (!IsGameRunning())
        co_await engine::NextFrame();
    float rest = playerVariables ? static_cast<float>(playerVariables->PlayerSettings.buffTime) - g : 0.0f;
    co_await engine::Wait(rest);
    ResetSpeed();
}

void SpeedBufferController::TakeBackSpeed() {
    if (!speedGiven_) return;
    if (SquadManager* squad = Squad(); squad && squad->CircleAreaController)
        squad->CircleAreaController->SetAreaSpeed(-increasedSpeed);
    // Handed straight to the holders, so that a pause (when the bus chain is off) cannot keep it.
    IntArgs back(-speedGivenValue_);
    // A hero whose speedCount is not above 0 no longer holds the buff, and taking it back would
    // leave it slower than before.
    for (const auto& hero : speedHolders_)
        if (hero && hero->speedCount > 0) hero->SpeedEvent(back);
    speedHolders_.clear();
    speedGiven_ = false;
}

void SpeedBufferController::ResetSpeed() {
    // If the buff was already ended another way, a late call from the timer stops here and starts
    // no second cool-down.
    if (!speedGiven_) return;
    TakeBackSpeed();
    SkillDoneEvent();
}

void SpeedBufferController::SkillDoneEvent() {
    // Does nothing when it comes from ResetSpeed, which has already cleared speedGiven_.
    TakeBackSpeed();
    EndGhosts();
    isUltiActive = false;
    SkillCoolDown();
}

void SpeedBufferController::GiveBuffToNewPlayer(EventArgs&) {
    if (!speedGiven_ || GhostSeconds() <= 0.0f) return;
    // The old ghosts are turned back before MakeGhosts empties the list; a hero that has left the
    // squad would otherwise stay a ghost with nothing recording it.
    for (const auto& hero : buffedPlayers)
        if (hero) EndGhost(*hero);
    MakeGhosts();
}

void SpeedBufferController::Reset() {
    // Without this the old timer could run on into the hero's next use. The effects are then taken
    // back before the base class resets.
    StopRoutine("EffectDoneRoutine");
    if (speedGiven_ || isUltiActive) SkillDoneEvent();
    BufferPlayerController::Reset();
}

} // namespace rw
