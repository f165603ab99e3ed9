#include "interface/battle/InventoryOpenButtonView.h"
#include "core/events/EventManager.h"

#include "interface/battle/BattlePanels.h"

namespace rw {

// The inventory has no opening animation: the button shows it freshly built, and Resume hides it.
void InventoryOpenButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (GamePanelView* panel = battle::Panel(); panel && panel->inventoryPanel) {
        panel->inventoryPanel->Owner().SetActive(true);
        panel->inventoryPanel->Initialize();
        panel->inventoryPanel->OpenPanel();
    }
    EventManager::InvokeEvent(EventTypes::Pause);
}

} // namespace rw
