/*
 * Asks for a rewarded advertisement on a click and, when a RewardedDone event carries the same
 * product id, stores the ad flag and loads the game scene, listening only while enabled.
 */
#include "interface/battle/AdThenContinue.h"
#include "core/events/EventManager.h"

#include "core/flow/Loader.h"
#include "core/save/Preferences.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/RunFlags.h"

namespace rw {

void AdThenContinue::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::RewardedEvent, StringArgs(kAnalyticsLabel));
    // Set before the request, so a RewardedDone raised during that call already matches.
    productId = kProductId;
    EventManager::InvokeEvent(EventTypes::RewardedAd, StringArgs(kProductId));
}

void AdThenContinue::RewardedDone(EventArgs& payload) {
    auto& args = dynamic_cast<StringArgs&>(payload);
    // An empty productId means this button has requested nothing yet.
    if (productId.empty() || args.value != productId) return;
    Preferences::Store().SetString(runflags::kAdActive, runflags::kAdStarting);
    Loader::LoadScene(SceneTypes::GAME);
    if (GameManager* game = battle::Game()) game->GetTime();
}

void AdThenContinue::OnEnable() {
    EventManager::RegisterEvent(EventTypes::RewardedDone, this, &AdThenContinue::RewardedDone);
}

void AdThenContinue::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::RewardedDone, this, &AdThenContinue::RewardedDone);
}

} // namespace rw
