/*
 * Raises UpdateUpgradePanel from the tab's AfterSelect hook.
 */
#include "interface/menu/UpgradeButtonView.h"

#include "core/events/EventManager.h"

namespace rw {

void UpgradeButtonView::AfterSelect() {
    EventManager::InvokeEvent(EventTypes::UpdateUpgradePanel);
}

} // namespace rw
