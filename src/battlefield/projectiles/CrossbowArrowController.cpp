// The crossbow hero's bolt.
#include "battlefield/projectiles/CrossbowArrowController.h"

#include "battlefield/projectiles/ProjectileSkins.h"
#include "characters/base/HumanoidController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/flow/GameManager.h"

namespace rw {

// Sets up a bolt that damages each character once and uses up one pierce per hit. SetSkin picks
// the two models, Initialize shows the right one, and Attack leaves passing, sticking or ending to
// PiercingRule.
void CrossbowArrowController::SetSkin(int a) {
    // Another skin's models go out of sight; the plain bolt shows until the set-up picks.
    arrow = PickSkinModel(ultiProjectileSkins, a);
    // The list names run crosswise: ultiProjectileSkins feeds the normal bolt and projectileSkins
    // the ultimate one.
    ultiArrow = PickSkinModel(projectileSkins, a);
    ShowModel(arrow, ultiArrow);
}

void CrossbowArrowController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive,
                                         bool isCritic) {
    projectileSettings = &arrowSettings;
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
    humanoidControllers.clear();
    ShowModel(arrow, ultiArrow);
    GameManager* game = GameManager::Instance.Get();
    ItemSpecificEfects* items = game ? game->ItemSpecificEfects.Get() : nullptr;
    // Tuning of 1 plus 2 from items gives 3: the bolt passes two characters and ends at the third.
    // Without items the tuning stands alone.
    piercingCount = arrowSettings.PiercingCount + (items ? items->PiercingCount : 0);
    if (isUlti) ShowModel(ultiArrow, arrow);
}

void CrossbowArrowController::Attack() {
    if (!target || !FirstHitOnTarget(humanoidControllers)) return;
    LifeSteal();
    Hit(*target);
    PiercingRule(piercingCount);
}

} // namespace rw
