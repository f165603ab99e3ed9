// RewardsPanelButtonView: the pile's tap.
#include "interface/menu/RewardsPanelButtonView.h"

#include "menus/rewards/RewardPileView.h"

namespace rw {

void RewardsPanelButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    // Disabled before the pile is told, so whatever ButtonIsClicked does to the button comes last.
    // Nothing in this class enables it again.
    if (button) button->interactable = false;
    if (RewardPileView* pile = parentPanel.Get()) pile->ButtonIsClicked();
}

} // namespace rw
