/*
 * Works out the number once each time the label is enabled; a level gained while it is shown does
 * not change it.
 */
#include "interface/battle/ChooseUpgradeTextView.h"

#include "interface/battle/BattleRefs.h"

namespace rw {

void ChooseUpgradeTextView::OnEnable() {
    if (!textLabel) textLabel = Owner().GetComponent<engine::ui::Label>();
    // Without a game manager the level counts as 0 and the label reads 11.
    int level = battle::Game() ? battle::Game()->squadLevel : 0;
    if (textLabel) textLabel->SetText(std::to_string(kPicksPlusOne - level));
}

} // namespace rw
