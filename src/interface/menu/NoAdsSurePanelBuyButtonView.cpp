/*
 * Raises the Purchase event with the product's Id, then closes the popup without checking any
 * result.
 */
#include "interface/menu/NoAdsSurePanelBuyButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/StringArgs.h"

namespace rw {

void NoAdsSurePanelBuyButtonView::OnClickButton() {
    EventManager::InvokeEvent(EventTypes::Purchase, StringArgs(noAds.Id));
    CloseSurePanel();
}

} // namespace rw
