/*
 * Dresses a hero model by switching the scene parts of its costumes on or off, one costume at a
 * time, starting from the index SkinManager holds for the hero.
 */
#include "menus/heroes/RawCharacterController.h"

#include "core/flow/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "menus/heroes/SkinManager.h"

namespace rw {

void RawCharacterController::Initialize() {
    GameManager* game = GameManager::Instance.Get();
    if (!game || !game->SkinManager) return;
    ChangeCostume(game->SkinManager->GetAllSkin(ObjectType));
}

void RawCharacterController::ChangeCostume(int index) {
    // With three costumes, -1 and 3 both become 0, so a saved index past this model's list falls
    // back to the first costume.
    if (index < 0 || static_cast<size_t>(index) >= Skins.size()) index = 0;
    for (size_t i = 0; i < Skins.size(); ++i) {
        bool worn = static_cast<int>(i) == index;
        Skins[i].Selected = worn;
        for (engine::Ref<engine::SceneObject>& part : Skins[i].Skin)
            if (part) part->SetActive(worn);
    }
}

int RawCharacterController::WornCostume() const {
    for (size_t i = 0; i < Skins.size(); ++i)
        if (Skins[i].Selected) return static_cast<int>(i);
    return 0;
}

} // namespace rw
