/*
 * Draws the squad's health by cloning one template row per hero and handing each clone its bar
 * values and the hero to follow. Initialize builds the first set; while the panel is enabled, four
 * events rebuild it through UpdateVisual. A rebuild starts from the squad's list again, so changes
 * made to a row are lost with it.
 */
#include "interface/battle/HeartPanelView.h"

#include "core/events/EventManager.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/HeartRowFollower.h"
#include "interface/battle/HeartSliderView.h"
#include "interface/battle/RowCloner.h"

namespace rw {

void HeartPanelView::Initialize() {
    PanelViewBase::Initialize();
    // The template is only a pattern to copy and would otherwise stand among the rows as one
    // without a hero.
    if (heartOrderTemplate) heartOrderTemplate->SetActive(false);
    UpdateVisual();
}

void HeartPanelView::UpdateVisual() {
    if (!heartContainer || !heartOrderTemplate) return;
    // Old rows go before the squad is looked up, so a missing squad leaves the panel empty instead
    // of showing stale health.
    DestroyClones(*heartContainer, heartOrderTemplate.Get());
    SquadManager* squad = battle::Squad();
    if (!squad) return;
    for (const engine::Ref<PlayerController>& hero : squad->Players) {
        if (!hero) continue;
        engine::SceneObject& row = CloneRow(*heartOrderTemplate, *heartContainer);
        if (auto* bar = row.GetComponent<HeartSliderView>()) {
            bar->Initialize();
            bar->SetProductSO(*hero);
        }
        if (auto* follower = row.GetComponent<HeartRowFollower>()) {
            follower->target = engine::Ref<engine::SceneObject>(&hero->Owner());
            // Places the new row at once instead of waiting for its first LateUpdate.
            follower->Follow();
        }
    }
}

void HeartPanelView::UpdateHealingVisual(EventArgs&) {
    UpdateVisual();
}

void HeartPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateHeartVisual, this, &HeartPanelView::UpdateVisual);
    EventManager::RegisterEvent(EventTypes::RecieveDamage, this, &HeartPanelView::UpdateVisual);
    EventManager::RegisterEvent(EventTypes::Resume, this, &HeartPanelView::UpdateVisual);
    EventManager::RegisterEvent(EventTypes::Healing, this, &HeartPanelView::UpdateHealingVisual);
}

void HeartPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateHeartVisual, this, &HeartPanelView::UpdateVisual);
    EventManager::UnregisterEvent(EventTypes::RecieveDamage, this, &HeartPanelView::UpdateVisual);
    EventManager::UnregisterEvent(EventTypes::Resume, this, &HeartPanelView::UpdateVisual);
    EventManager::UnregisterEvent(EventTypes::Healing, this, &HeartPanelView::UpdateHealingVisual);
}

} // namespace rw
