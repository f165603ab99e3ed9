// LastPlayedRewardsButtonView: one collect tap, one flight.
#include "menus/rewards/LastPlayedRewardsButtonView.h"

#include "engine/tweens/Tweens.h"
#include "menus/rewards/IconFlight.h"
#include "menus/rewards/LastPlayedRewardsPanelView.h"

#include <algorithm>

namespace rw {

// One tap collects one reward: the click locks the button, the popup's state picks gold or
// experience, and Collect launches the icons and schedules the follow-up. Two seconds later the
// delayed call zeroes the collected amount in the popup and has it show what remains. With
// lastGold 40 and lastXP 3, the first tap flies 15 icons, the second flies 3, and then the popup
// hides.
void LastPlayedRewardsButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (button) button->interactable = false;
    LastPlayedRewardsPanelView* popup = manager.Get();
    if (!popup) return;
    if (popup->state == LastPlayedRewardsPanelView::kGoldShown)
        CountCoins();
    else if (popup->state == LastPlayedRewardsPanelView::kXpShown)
        CountXP();
}

void LastPlayedRewardsButtonView::CountCoins() {
    if (LastPlayedRewardsPanelView* popup = manager.Get())
        Collect(pileGold.Get(), goldContainer.Get(), goldTemplate.Get(), goldDestination.Get(), popup->lastGold, true);
}

void LastPlayedRewardsButtonView::CountXP() {
    if (LastPlayedRewardsPanelView* popup = manager.Get())
        Collect(pileXP.Get(), xpContainer.Get(), xpTemplate.Get(), xpDestination.Get(), popup->lastXP, false);
}

// The popup is dereferenced untested here, so a caller must first check that manager resolves, as
// both callers do.
void LastPlayedRewardsButtonView::Collect(engine::SceneObject* pile, engine::ui::RectTransform* container,
                                          engine::ui::RectTransform* templ, engine::ui::RectTransform* destination,
                                          int32_t units, bool gold) {
    LastPlayedRewardsPanelView* popup = manager.Get();
    if (pile) pile->SetActive(true);
    engine::ui::Image* bigIcon = gold ? popup->gold.Get() : popup->xp.Get();
    if (engine::SceneObject* parent = bigIcon ? bigIcon->Owner().Parent() : nullptr)
        engine::Tweens::Scale(*parent, 0.0f, kIconSeconds);
    // One icon per unit, up to the fly-in's largest pile: a pile as big as a large payout would
    // keep flying long after the popup moved on.
    IconFlight::Launch({container, templ, destination}, std::min(units, IconFlight::kMaxIcons), templ, "");
    // The popup may be gone when the call fires, so it is looked up again then. The amount must be
    // zero before ShowRewards runs, or the same reward would be shown again.
    engine::Ref<LastPlayedRewardsPanelView> owner(popup);
    engine::Tweens::DelayedCall(kNextSeconds, [owner, gold] {
        LastPlayedRewardsPanelView* shown = owner.Get();
        if (!shown) return;
        (gold ? shown->lastGold : shown->lastXP) = 0;
        shown->ShowRewards();
    }).SetOwner(engine::Ref<engine::Object>(this));
}

} // namespace rw
