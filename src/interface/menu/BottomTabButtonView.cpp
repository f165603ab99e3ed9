/*
 * Announces the tab's index on a click and then calls AfterSelect, so a subclass's own event
 * always comes second.
 */
#include "interface/menu/BottomTabButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"

namespace rw {

void BottomTabButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::ClickedBottomButton, IntArgs(buttonIndex));
    AfterSelect();
}

} // namespace rw
