// LastPlayedRewardsPanelView: gold first, then experience, each cleared in the owner as it shows.
#include "menus/rewards/LastPlayedRewardsPanelView.h"

#include "battlefield/waves/WaveManager.h"
#include "core/flow/GameManager.h"
#include "engine/tweens/Tweens.h"
#include "interface/views/TextViewBase.h"
#include "menus/economy/StatsManager.h"
#include "menus/rewards/RewardPileView.h"

#include <algorithm>

namespace rw {

namespace {
// Copies the last run's gold and won chapters out of the stats owner, then shows one non-zero
// value at a time. ShowRewards is both the first step and the step after each collect: it sets the
// state the collect button reads, and hides the popup once both copies are zero.
StatsManager* Stats() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->StatsManager.Get() : nullptr;
}
} // namespace

int32_t LastPlayedRewardsPanelView::ExperienceOf(int32_t chapters) {
    GameManager* game = GameManager::Instance.Get();
    const WaveManager* waves = game ? game->WaveManager.Get() : nullptr;
    if (!waves) return 0;
    // Negatives are raised to 0 before the cast, since -1 as size_t would be huge and count the
    // whole table. With EarnExp 10, 20, 30, two chapters give 30 and five give 60.
    const auto won = std::clamp<size_t>(static_cast<size_t>(std::max(chapters, 0)), 0, waves->WaveSettingsArray.size());
    int32_t sum = 0;
    for (size_t k = 0; k < won; ++k)
        sum += waves->WaveSettingsArray[k].EarnExp;
    return sum;
}

void LastPlayedRewardsPanelView::Initialize() {
    state = kNothing;
    StatsManager* stats = Stats();
    lastGold = stats ? stats->lastEarnedGold : 0;
    lastXP = stats ? stats->lastEarnedXp : 0;
    ShowRewards();
}

void LastPlayedRewardsPanelView::ShowIcon(engine::ui::Image* icon) {
    if (!icon) return;
    icon->Owner().SetActive(true);
    if (engine::SceneObject* parent = icon->Owner().Parent()) {
        // The parent starts from zero each time because collecting shrinks that same parent.
        parent->SetLocalScale(0.0f);
        engine::Tweens::Scale(*parent, 1.0f, kIconSeconds);
    }
}

void LastPlayedRewardsPanelView::ShowRewards() {
    if (gold) gold->Owner().SetActive(false);
    if (xp) xp->Owner().SetActive(false);
    engine::SceneObject* popup = background.Get();
    if (lastGold == 0 && lastXP == 0) {
        if (popup) popup->SetActive(false);
        return;
    }
    if (popup) popup->SetActive(true);
    StatsManager* stats = Stats();
    // The kind's word in the chosen language, as the fly-in writes it.
    const int32_t language = TextViewBase::CurrentLanguage();
    if (lastGold != 0) {
        state = kGoldShown;
        ShowIcon(gold.Get());
        if (text) text->SetText(RewardPileView::RewardText("Gold", lastGold, language));
        // Only the owner's value is cleared, so a later Initialize does not show this gold again;
        // lastGold keeps the amount for the flight.
        if (stats) stats->lastEarnedGold = 0;
    } else {
        state = kXpShown;
        ShowIcon(xp.Get());
        // lastXP counts chapters, so the text converts it to experience, while the flight uses the
        // chapter count itself.
        if (text) text->SetText(RewardPileView::RewardText("XP", ExperienceOf(lastXP), language));
        if (stats) stats->lastEarnedXp = 0;
    }
    if (ButtonViewBase* collect = Button.Get()) {
        collect->Initialize();
        // The click switched the button off, so each newly shown reward has to switch it on again.
        if (collect->button) collect->button->interactable = true;
    }
}

} // namespace rw
