/*
 * Turns a press into a reroll by one of two routes, chosen by the last SetButtonInteractable call.
 * The gold route raises SpendMoney and Reroll at once; the advertisement route only asks, and
 * Reroll follows when a RewardedDone with the same id comes back while the button is enabled.
 */
#include "interface/battle/RerollButtonView.h"
#include "core/events/EventManager.h"

#include "core/events/IntArgs.h"

namespace rw {

void RerollButtonView::SetButtonInteractable(bool affordable) {
    if (goldImage) goldImage->SetActive(affordable);
    if (adImage) adImage->SetActive(!affordable);
    state = affordable;
}

void RerollButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (state) {
        EventManager::InvokeEvent(EventTypes::SpendMoney, IntArgs(Value));
        EventManager::InvokeEvent(EventTypes::Reroll);
        return;
    }
    EventManager::InvokeEvent(EventTypes::RewardedEvent, StringArgs(kProductId));
    // Stored before RewardedAd is raised, so an answer that arrives during that very call already
    // matches.
    productId = kProductId;
    EventManager::InvokeEvent(EventTypes::RewardedAd, StringArgs(kProductId));
}

void RerollButtonView::RewardedDone(EventArgs& payload) {
    // A reference cast throws on a mismatch, so RewardedDone must be raised with StringArgs.
    auto& args = dynamic_cast<StringArgs&>(payload);
    // An idle button has asked for nothing, so an empty answer must not match it.
    if (!productId.empty() && args.value == productId) EventManager::InvokeEvent(EventTypes::Reroll);
}

void RerollButtonView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::RewardedDone, this, &RerollButtonView::RewardedDone);
}

void RerollButtonView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::RewardedDone, this, &RerollButtonView::RewardedDone);
}

} // namespace rw
