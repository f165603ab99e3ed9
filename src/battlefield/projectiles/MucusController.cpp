// An enemy's spit at the heroes.
#include "battlefield/projectiles/MucusController.h"

#include "characters/base/HumanoidController.h"

namespace rw {

// Spits at heroes with a fresh hit list and a full piercing allowance at each set-up, then spends
// that allowance as new heroes are struck.
void MucusController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive, bool isCritic) {
    projectileSettings = &mucusSettings;
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
    humanoidControllers.clear();
    piercingCount = mucusSettings.PiercingCount;
}

void MucusController::Attack() {
    // Touching a hero already on the list ends here, so it costs neither a second hit nor a
    // pierce.
    if (!target || !FirstHitOnTarget(humanoidControllers)) return;
    Hit(*target);
    PiercingRule(piercingCount);
}

} // namespace rw
