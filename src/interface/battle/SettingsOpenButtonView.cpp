/*
 * Opens the settings popup if the battle panel has one, and raises Pause whether or not it was
 * found.
 */
#include "interface/battle/SettingsOpenButtonView.h"
#include "core/events/EventManager.h"

#include "interface/battle/BattlePanels.h"

namespace rw {

void SettingsOpenButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (GamePanelView* panel = battle::Panel(); panel && panel->settingsPanel) panel->settingsPanel->OpenPanel();
    EventManager::InvokeEvent(EventTypes::Pause);
}

} // namespace rw
