// The archer's arrow.
#include "battlefield/projectiles/ArrowController.h"

#include "battlefield/projectiles/ProjectileSkins.h"
#include "characters/base/HumanoidController.h"
#include "characters/draft/Level2CharacterCards.h"
#include "core/flow/GameManager.h"

namespace rw {

void ArrowController::SetSkin(int a) {
    // Another skin's models go out of sight; the plain arrow shows until the set-up picks.
    ultiArrow = PickSkinModel(projectileSkins, a);
    arrow = PickSkinModel(arrowSkins, a);
    ShowModel(arrow, ultiArrow);
}

void ArrowController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive, bool isCritic) {
    projectileSettings = &arrowSettings;
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
    humanoidControllers.clear();
    ShowModel(arrow, ultiArrow);
    piercingCount = arrowSettings.PiercingCount;
    GameManager* game = GameManager::Instance.Get();
    Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    if (!InTutorial() && upgrades) piercingCount += upgrades->Archer_PiercingCount;
    if (isUlti) ShowModel(ultiArrow, arrow);
}

void ArrowController::Attack() {
    if (!target || !FirstHitOnTarget(humanoidControllers)) return;
    if (!InTutorial()) LifeSteal();
    Hit(*target);
    if (isUlti) return; // an ultimate arrow passes through everything
    PiercingRule(piercingCount);
}

} // namespace rw
