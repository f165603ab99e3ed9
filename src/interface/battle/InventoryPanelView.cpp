/*
 * Shows the run's picked skills as cells cloned from a hidden template, finding the card of each
 * skill through the draft. Initialize builds the cells, and UpdateSkillVisual rebuilds them while
 * the panel is enabled. BuildCells hands its count to UpdateVisual, which shows the notice at
 * zero.
 */
#include "interface/battle/InventoryPanelView.h"

#include "core/events/EventManager.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/CardIcons.h"
#include "interface/battle/RowCloner.h"
#include "interface/battle/SingleSkillView.h"

namespace rw {

void InventoryPanelView::Initialize() {
    PanelViewBase::Initialize();
    if (itemOrderTemplate) itemOrderTemplate->SetActive(false);
    UpdateVisual();
}

void InventoryPanelView::UpdateVisual() {
    int cells = BuildCells();
    if (emptyNotice) emptyNotice->SetActive(cells == 0);
}

int InventoryPanelView::BuildCells() {
    if (!itemContainer || !itemOrderTemplate) return 0;
    DestroyClones(*itemContainer, itemOrderTemplate.Get());
    InGameSaveableCards* picks = battle::Picks();
    if (!picks) return 0;
    CardManager* draft = battle::Draft();
    int cells = 0;
    for (const MySkill& skill : picks->MySkills) {
        const SquadCardSettings* card = draft ? draft->FindSquadCard(skill.SquadSettings) : nullptr;
        // A skill without a card in the draft gets no cell and is not counted, so a missing draft
        // brings up the notice too.
        if (!card) continue;
        engine::SceneObject& cell = CloneRow(*itemOrderTemplate, *itemContainer);
        // Counted before the view is looked up: a cell without a view still keeps the notice
        // hidden.
        ++cells;
        auto* view = cell.GetComponent<SingleSkillView>();
        if (!view) continue;
        view->SetProductSO(card);
        IntArgs none; // the frame does not depend on the payload
        if (skill.Level >= card->MaxLevel) view->SetMaxLevelFrame(none);
    }
    return cells;
}

void InventoryPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateSkillVisual, this, &InventoryPanelView::UpdateVisual);
}

void InventoryPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateSkillVisual, this, &InventoryPanelView::UpdateVisual);
}

} // namespace rw
