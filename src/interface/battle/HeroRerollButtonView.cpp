/*
 * Announces the reroll by two events in a fixed order, RewardedEvent before RewardedAd, and stores
 * the product id between them.
 */
#include "interface/battle/HeroRerollButtonView.h"
#include "core/events/EventManager.h"

#include "core/events/StringArgs.h"

namespace rw {

void HeroRerollButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::RewardedEvent, StringArgs(kProductId));
    productId = kProductId;
    EventManager::InvokeEvent(EventTypes::RewardedAd, StringArgs(kProductId));
}

} // namespace rw
