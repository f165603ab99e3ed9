// Rebuilds the missions popup's rows from the live mission list.
#include "menus/missions/MissionPopupPanelView.h"

#include "core/flow/GameManager.h"
#include "interface/battle/RowCloner.h"
#include "menus/missions/MissionManager.h"
#include "menus/missions/MissionPanelView.h"

namespace rw {

// Sets up the popup and rebuilds its mission rows. CreateMissions clears the earlier clones, then
// copies the template once per mission and lets each row's view fill itself.
void MissionPopupPanelView::Initialize() {
    PanelViewBase::Initialize();
    if (descriptionCloseButton) descriptionCloseButton->Initialize();
    CreateMissions();
}

void MissionPopupPanelView::CreateMissions() {
    if (!missionContainer || !missionOrderTemplate) return;
    missionOrderTemplate->SetActive(false);
    // Old rows go before the manager is looked up, so reopening does not double the list, and
    // without a manager the popup is left empty.
    DestroyClones(*missionContainer, missionOrderTemplate.Get());
    GameManager* game = GameManager::Instance.Get();
    MissionManager* missions = game ? game->MissionManager.Get() : nullptr;
    if (!missions) return;
    for (const Mission& mission : missions->Missions) {
        engine::SceneObject& row = CloneRow(*missionOrderTemplate, *missionContainer);
        if (auto* view = row.GetComponent<MissionPanelView>()) view->Initialize(mission);
    }
}

} // namespace rw
