/*
 * Fills one card cell and keeps its frame current: SetProductSO stores the card that the
 * SelectedCard handler later looks up among the picks. The cell's ID must be set first, because
 * the pop-in takes it as the routine starts.
 */
#include "interface/battle/SingleSkillView.h"

#include "core/events/EventManager.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/CardIcons.h"

namespace rw {

void SingleSkillView::SetProductSO(const SquadCardSettings* card) {
    cardSO = card;
    if (productIcon && card) productIcon->sprite = CardIcons::Get(card->Icon);
    // An inactive cell gets its icon but no pop-in.
    if (Owner().ActiveInHierarchy())
        StartRoutine("EffectRoutine", CellPopIn(engine::Ref<engine::SceneObject>(Owner()), timer, ID));
}

void SingleSkillView::SetMaxLevelFrame(EventArgs&) {
    InGameSaveableCards* picks = battle::Picks();
    if (!picks || !cardSO) return;
    // Picks are matched by card identity; with a MaxLevel of 5, level 5 gets the frame and level 4
    // does not.
    for (const MySkill& owned : picks->MySkills)
        if (owned.SquadSettings == CardManager::Identity(*cardSO) && owned.Level >= cardSO->MaxLevel)
            if (auto* own = Owner().GetComponent<engine::ui::Image>()) own->sprite = RedFrame;
}

void SingleSkillView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::SelectedCard, this, &SingleSkillView::SetMaxLevelFrame);
}

void SingleSkillView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::SelectedCard, this, &SingleSkillView::SetMaxLevelFrame);
}

} // namespace rw
