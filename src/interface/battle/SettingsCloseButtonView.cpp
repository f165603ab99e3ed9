#include "interface/battle/SettingsCloseButtonView.h"
#include "core/events/EventManager.h"

#include "interface/battle/BattlePanels.h"

namespace rw {

// A Resume would also close a card pick or the item shop that is open or about to open (losing the
// pick, or leaving the shop without its next chapter), so then only the settings close.
void SettingsCloseButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    GamePanelView* panel = battle::Panel();
    if (panel && panel->HasPendingPopup()) {
        if (panel->settingsPanel) panel->settingsPanel->ClosePanel();
        return;
    }
    EventManager::InvokeEvent(EventTypes::Resume);
}

} // namespace rw
