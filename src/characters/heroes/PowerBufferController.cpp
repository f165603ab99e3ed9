// The Drummer's power buff and stun.
#include "characters/heroes/PowerBufferController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "engine/render/ParticleSystem.h"

namespace rw {

// Lends the buff audience extra damage for buffTime seconds and can stun the enemies near the
// Drummer at the start. SkillEffect gives the buff and starts the timer whose end calls
// SkillDoneEvent; a newcomer and Reset lead to the same TakeBack. The amount in powerBuffArgs must
// stay unchanged while buffGiven_ is true, since TakeBack negates it for the heroes in
// buffedPlayers.
void PowerBufferController::SetAnimation(const std::string& name) {
    CrossFadeUnlessHeld(name);
}

void PowerBufferController::SkillEffect() {
    isUltiActive = true;
    if (buffGiven_) TakeBack(); // a second start replaces the buff in force
    // Must come after TakeBack, which still needs the old amount: going from a buff of 10 to one
    // of 15, the holders first get -10, then +15.
    powerBuffArgs = IntArgs(playerVariables ? playerVariables->PlayerSettings.buffValue : 0);
    GiveToSquad();
    StunAround();
    RestartRoutine("EffectDoneRoutine", EffectDoneRoutine());
}

void PowerBufferController::GiveToSquad() {
    buffedPlayers.clear();
    IntArgs give(powerBuffArgs.value);
    // Every hero that answers PowerUp holds it, the shadows outside the squad too.
    for (PlayerController* hero : BuffAudience()) {
        hero->DamageEvent(give);
        buffedPlayers.emplace_back(hero);
    }
    buffGiven_ = true;
}

void PowerBufferController::TakeBack() {
    IntArgs back(-powerBuffArgs.value);
    for (const auto& hero : buffedPlayers)
        // A hero set up again since (re-used, new chapter) no longer holds it.
        if (hero && hero->damageCount > 0) hero->DamageEvent(back);
    buffedPlayers.clear();
    buffGiven_ = false;
}

void PowerBufferController::StunAround() {
    GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    // At upgrade level 0 the method ends before the explosion, so neither effect nor stun appears.
    int stun = upgrades ? upgrades->Drummer_ShockStunTimer : 0;
    if (stun <= 0) return;
    if (drummerExplosion)
        if (auto* effect = drummerExplosion->GetComponentInChildren<engine::ParticleSystem>(true)) effect->Play();
    EnemyManager* registry = game ? game->EnemyManager.Get() : nullptr;
    if (!registry) return;
    // The hit carries 0 damage; only its stun time matters.
    for (EnemyController* enemy : registry->GetEnemiesInArea(Owner().Position(), kStunRadius))
        if (enemy->IsAlive()) enemy->ReceiveDamage(0.0f, AttackType::Stun, static_cast<float>(stun), 0, false);
}

engine::Routine PowerBufferController::EffectDoneRoutine() {
    if (!isUltiActive) co_return;
    while (!IsGameRunning())
        co_await engine::NextFrame();
    // A pause holds up only the start of this wait. Without playerVariables the buff ends after a
    // wait of 0 seconds.
    float seconds = playerVariables ? static_cast<float>(playerVariables->PlayerSettings.buffTime) : 0.0f;
    co_await engine::Wait(seconds);
    SkillDoneEvent();
}

void PowerBufferController::SkillDoneEvent() {
    if (buffGiven_) TakeBack();
    SkillCoolDown();
    isUltiActive = false;
}

void PowerBufferController::GiveBuffToNewPlayer(EventArgs&) {
    if (!buffGiven_) return;
    // Taking the buff back first keeps the present holders from getting it twice: with a buff of
    // 10 they go down 10 and up 10, and the newcomer just gains 10.
    TakeBack();
    GiveToSquad();
}

void PowerBufferController::Reset() {
    // The timer goes first, or it could later end an ultimate started after the reset.
    StopRoutine("EffectDoneRoutine");
    if (buffGiven_ || isUltiActive) SkillDoneEvent();
    BufferPlayerController::Reset();
}

} // namespace rw
