// A cell's claim: the common click, then the button goes off at once so a second tap sends nothing.
#include "menus/rewards/WeeklyRewardsButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"

namespace rw {

void WeeklyRewardsButtonView::Initialize(int32_t claimNumber) {
    ButtonViewBase::Initialize();
    number = claimNumber;
}

void WeeklyRewardsButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (auto* own = Owner().GetComponent<engine::ui::Button>()) own->SetEnabled(false);
    EventManager::InvokeEvent(EventTypes::ClaimDailyReward, IntArgs(number));
}

} // namespace rw
