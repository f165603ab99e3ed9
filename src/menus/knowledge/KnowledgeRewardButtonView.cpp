// KnowledgeRewardButtonView: one gift, paid while the live record says it is uncollected.
#include "menus/knowledge/KnowledgeRewardButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/economy/StatsManager.h"
#include "menus/knowledge/KnowledgePanelView.h"

namespace rw {

namespace {
constexpr float kDimmedAlpha = 0.55f;

// Without a game or stats manager the level counts as 1, so only row 0 is reached.
int32_t CurrentLevel() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->StatsManager ? game->StatsManager->currentLevel : 1;
}
} // namespace

void KnowledgeRewardButtonView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateKnowledgeLevel, this, &KnowledgeRewardButtonView::CheckCanClick);
}

void KnowledgeRewardButtonView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateKnowledgeLevel, this, &KnowledgeRewardButtonView::CheckCanClick);
}

void KnowledgeRewardButtonView::Initialize() {
    ButtonViewBase::Initialize();
    rect = Owner().GetComponent<engine::ui::RectTransform>();
    if (rect && container) rect->sizeDelta = container->sizeDelta;
}

// The row index is stored first because Reached() and Collected() both read it. The button is
// clickable only for a reached gift that is still uncollected.
void KnowledgeRewardButtonView::SetEarnValues(const Level& level, int32_t row, bool collected) {
    index = row;
    earnVariables = level.EarnVariables;
    collected_ = collected;
    SetInteractable(Reached() && !Collected());
    ShowState();
}

// The event goes to each registered button, so the row number picks the one meant. It then runs
// the same path as a tap, with the same checks. The arguments must be IntArgs, or the reference
// cast throws.
void KnowledgeRewardButtonView::CheckCanClick(EventArgs& args) {
    if (dynamic_cast<IntArgs&>(args).value == index) OnClickButton();
}

// An attached tab's record wins over collected_, which counts only when there is no tab.
bool KnowledgeRewardButtonView::Collected() const {
    return knowledgePanel ? knowledgePanel->IsCollected(index) : collected_;
}

// Levels count from 1 and rows from 0: at level 3, rows 0 to 2 are reached and row 3 is not.
bool KnowledgeRewardButtonView::Reached() const {
    return CurrentLevel() - 1 >= index;
}

void KnowledgeRewardButtonView::OnClickButton() {
    // Reached and uncollected only: a double tap or the fill reaching a row paid by hand pays nothing.
    if (Collected() || !Reached()) return;
    ButtonViewBase::OnClickButton();
    // Set before the events go out, so that without a tab a handler that clicks again finds the
    // gift collected.
    collected_ = true;
    EventManager::InvokeEvent(EventTypes::CollectKnowledgeGift, IntArgs(index));
    for (const EarnVariable& reward : earnVariables) {
        switch (reward.EarnType) {
        case ShopType::Energy:
            EventManager::InvokeEvent(EventTypes::EarnEnergy, IntArgs(reward.Earn));
            break;
        case ShopType::Diamond:
            EventManager::InvokeEvent(EventTypes::EarnDiamond, IntArgs(reward.Earn));
            break;
        case ShopType::Gold:
            EventManager::InvokeEvent(EventTypes::EarnGold, IntArgs(reward.Earn));
            break;
        default:
            break; // shown, pays nothing
        }
    }
    SetInteractable(false);
    ShowState();
}

// Collected outranks reached, so at most one mark is on: a collected gift shows its claimed mark
// even if its row is not reached.
void KnowledgeRewardButtonView::ShowState() {
    const bool collected = Collected();
    const bool reached = Reached();
    if (readyMark) readyMark->SetActive(reached && !collected);
    if (claimedMark) claimedMark->SetActive(collected);
    if (lockedMark) lockedMark->SetActive(!reached && !collected);
    // A gift that can no longer be had, or not yet, steps back behind the one to claim.
    if (auto* group = Owner().GetComponent<engine::ui::CanvasGroup>())
        group->alpha = reached && !collected ? 1.0f : kDimmedAlpha;
}

void KnowledgeRewardButtonView::SetInteractable(bool value) {
    if (button) button->interactable = value;
}

} // namespace rw
