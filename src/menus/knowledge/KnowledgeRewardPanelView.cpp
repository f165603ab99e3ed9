// KnowledgeRewardPanelView: the cell's marks and its pop when its row is reached.
#include "menus/knowledge/KnowledgeRewardPanelView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "engine/tweens/Tweens.h"
#include "interface/battle/ViewTweens.h"
#include "menus/economy/StatsManager.h"
#include "menus/knowledge/KnowledgePanelView.h"

#include <string>

namespace rw {

// These registrations mirror the ones removed in OnDisable, so a disabled cell does not react to
// row events.
void KnowledgeRewardPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateTickCheck, this, &KnowledgeRewardPanelView::UpdateTick);
    EventManager::RegisterEvent(EventTypes::UpdateKnowledgeLevel, this, &KnowledgeRewardPanelView::LevelUp);
    EventManager::RegisterEvent(EventTypes::UpdateParticleCheck, this, &KnowledgeRewardPanelView::EnableParticle);
}

void KnowledgeRewardPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateTickCheck, this, &KnowledgeRewardPanelView::UpdateTick);
    EventManager::UnregisterEvent(EventTypes::UpdateKnowledgeLevel, this, &KnowledgeRewardPanelView::LevelUp);
    EventManager::UnregisterEvent(EventTypes::UpdateParticleCheck, this, &KnowledgeRewardPanelView::EnableParticle);
}

// The tick starts fully transparent and is faded in later by the row events. The lock's alpha is
// left as it is.
void KnowledgeRewardPanelView::Initialize(const EarnVariable& reward) {
    earnType = reward.EarnType;
    if (engine::ui::Image* icon = rewardIcon.Get()) {
        // A kind without an icon shows an empty cell.
        icon->sprite = knowledgePanel ? knowledgePanel->GetIconForShopType(earnType) : nullptr;
        icon->Owner().SetActive(icon->sprite != nullptr);
    }
    if (rewardText) rewardText->SetText(std::to_string(reward.Earn));
    if (tick) SetAlpha(*tick, 0.0f);
}

void KnowledgeRewardPanelView::FadeMarks(float tickAlpha, float lockAlpha, float seconds) {
    if (tick) FadeGraphic(*tick, tickAlpha, seconds);
    if (locked) FadeGraphic(*locked, lockAlpha, seconds);
}

void KnowledgeRewardPanelView::UpdateTick(EventArgs& args) {
    if (dynamic_cast<IntArgs&>(args).value == level) FadeMarks(1.0f, 0.0f, kMarkSeconds);
}

// A cell answers only for its own row, so the level must be set before the events arrive.
void KnowledgeRewardPanelView::LevelUp(EventArgs& args) {
    if (dynamic_cast<IntArgs&>(args).value != level) return;
    StartRoutine("LevelUpEffect", LevelUpEffect());
}

// With the default timer of 0.25, half is 0.125 s. The cell with ID 2 waits 0.25 s, grows until
// 0.375 s, settles by 0.5 s, and only then swaps lock for tick over another 0.25 s. A cell with ID
// 0 starts at once.
engine::Routine KnowledgeRewardPanelView::LevelUpEffect() {
    const float half = timer * 0.5f;
    // The cells of a row pop one after another.
    co_await engine::Wait(half * static_cast<float>(ID));
    engine::Tweens::Scale(Owner(), kPopScale, half);
    // This wait equals the length of the growing tween, so shrinking back begins when the growth
    // is due to end.
    co_await engine::Wait(half);
    engine::Tweens::Scale(Owner(), 1.0f, half).SetEase(engine::Ease::OutBack);
    co_await engine::Wait(half);
    FadeMarks(1.0f, 0.0f, timer);
}

// Rows count from 0 and levels from 1, so the row equal to the current level is the first one not
// reached: at level 3 that is row 3, the fourth.
void KnowledgeRewardPanelView::EnableParticle() {
    GameManager* game = GameManager::Instance.Get();
    const int32_t current = game && game->StatsManager ? game->StatsManager->currentLevel : 1;
    if (level == current) FadeMarks(0.0f, 0.0f, kMarkSeconds);
}

} // namespace rw
