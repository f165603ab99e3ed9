// Fills the statistics popup with the current lines of the lifetime statistics.
#include "menus/statistics/MapStatsPopUpPanelView.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Label.h"
#include "interface/battle/RowCloner.h"
#include "menus/statistics/AchievementManager.h"

namespace rw {

void MapStatsPopUpPanelView::Initialize() {
    PanelViewBase::Initialize();
    CreateMapStats();
}

void MapStatsPopUpPanelView::CreateMapStats() {
    if (!mapStatsContainer || !mapStatsOrderTemplate) return;
    mapStatsOrderTemplate->SetActive(false);
    DestroyClones(*mapStatsContainer, mapStatsOrderTemplate.Get());
    GameManager* game = GameManager::Instance.Get();
    AchievementManager* statistics = game ? game->AchievementManager.Get() : nullptr;
    if (!statistics) return;
    for (const std::string& line : statistics->GetAchievementDescriptions()) {
        engine::SceneObject& row = CloneRow(*mapStatsOrderTemplate, *mapStatsContainer);
        // The popup fills its rows while still closed, so the look-up takes inactive children too.
        if (auto* label = row.GetComponentInChildren<engine::ui::Label>(true)) label->SetText(line);
    }
}

} // namespace rw
