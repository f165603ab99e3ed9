// The nova skill's rhythm, flash and burst.
#include "battlefield/skills/NovaSkillController.h"

namespace rw {

// Each own grant raises the level and restarts AttackRoutine, which counts up inside a chapter,
// shows the flash and calls Burst after a short lead.
void NovaSkillController::CheckSkillEvent(EventArgs& args) {
    if (!IsOwnGrant(args, ObjectType::BombSkill)) return;
    count += 1;
    timer = Interval();
    CheckMaxLevel(ObjectType::BombSkill);
    RestartRoutine("AttackRoutine", AttackRoutine());
}

void NovaSkillController::MaxLevel() {
    maxActive = true;
}

void NovaSkillController::PlayAttackStartSound() {
    PlaySound(novaSettings.AttackSound);
}

float NovaSkillController::Interval() const {
    // The nova takes the uncapped skill speed.
    return Shortened(LevelEntry(novaSettings.AttackTimers, count), UncappedSpeed());
}

engine::Routine NovaSkillController::AttackRoutine() {
    // The radius does not depend on the level, so one scaling per restart is enough to match the
    // picture to the reach.
    if (novaParent) novaParent->SetLocalScale(novaSettings.Radius);
    timer = LevelEntry(novaSettings.AttackTimers, count);
    while (true) {
        if (IsRunningInChapter()) timer += DeltaTime();
        if (timer > Interval()) {
            PlayAttackStartSound();
            if (novaParticle) novaParticle->Play();
            co_await engine::Wait(kFlashLeadSeconds);
            Burst();
            // Reset only after the burst, so the flash lead adds to the interval.
            timer = 0.0f;
        }
        co_await engine::NextFrame();
    }
}

void NovaSkillController::Burst() {
    // This comes before the type is chosen, so the first burst at this count already stuns. The
    // centre is read after the lead, where the squad stands by then.
    if (count == kMaxCount) maxActive = true;
    AttackType type = maxActive ? AttackType::Stun : novaSettings.AttackType;
    DamageArea(Owner().Position(), novaSettings.Radius, SkillDamage(novaSettings.Damage, extraDamageRate), type,
               kHitSeconds);
}

} // namespace rw
