// Fills an upgrade row and buys its next level: the stat grows, the gold is taken, the level rises.
#include "menus/upgrades/UpgradeItemCardButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "engine/ui/IconCache.h"
#include "interface/battle/ViewTweens.h"
#include "interface/views/TextViewBase.h"
#include "menus/economy/StatsManager.h"
#include "menus/upgrades/UpgradePanelView.h"

#include <algorithm>
#include <fmt/format.h>

namespace rw {
namespace {

// Draws one upgrade card from the values its panel hands over and sells the card's next level.
// UpdateVisual copies level, maximum, price and stat gain into the row; CanBuy compares those
// copies with the current gold, once for the button's state and again at the tap. A purchase
// raises the stat, announces the price through an event and leaves the level to the panel, which
// rebuilds the rows.
StatsManager* Stats() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->StatsManager.Get() : nullptr;
}

} // namespace

// Gives a pointer into `stats`, so the caller adds to the field in place. It is null for a card
// type without a case and must be tested before use.
float* UpgradeItemCardButtonView::RaisedStat(StatsManager& stats, ItemCardType cardType) {
    switch (cardType) {
    case ItemCardType::Armor:
        return &stats.UpgArmor;
    case ItemCardType::AttackRange:
        return &stats.UpgAttackRange;
    case ItemCardType::AttackSpeed:
        return &stats.UpgAttackSpeed;
    case ItemCardType::CritChance:
        return &stats.UpgCrit;
    case ItemCardType::Damage:
        return &stats.UpgDamage;
    case ItemCardType::DodgeChance:
        return &stats.UpgDodge;
    case ItemCardType::Harvesting:
        return &stats.UpgHarvesting;
    case ItemCardType::HpRegen:
        return &stats.UpgHPRegen;
    case ItemCardType::LifeSteal:
        return &stats.UpgLifeSteal;
    case ItemCardType::MaxHp:
        return &stats.UpgHealth;
    case ItemCardType::MoveSpeed:
        return &stats.UpgMoveSpeed;
    default:
        return nullptr;
    }
}

void UpgradeItemCardButtonView::UpdateVisual(const ItemCardSettings& itemCardSettings, int32_t cardLevel,
                                             int32_t cardMaxLevel, UpgradePanelView* upgradePanelView, int32_t index,
                                             glm::vec4 color) {
    parent = upgradePanelView;
    count = index;
    type = itemCardSettings.CardType;
    maxLevel = cardMaxLevel;
    level = std::clamp(cardLevel, 0, cardMaxLevel);
    value = itemCardSettings.Value;

    if (itemIconBG) itemIconBG->color = color;
    if (itemIcon && !itemCardSettings.Icon.empty()) {
        // Read before the sprite is replaced: the width of the one already there sets the size
        // asked for.
        const int pixels = itemIcon->sprite ? itemIcon->sprite->Width() : 128;
        itemIcon->sprite = engine::ui::IconCache::Get(itemCardSettings.Icon, pixels);
    }
    const auto& titles = itemCardSettings.Description;
    // The language index is forced into the list: with two titles, language 5 shows the second and
    // a negative one the first.
    if (itemTitle && !titles.empty())
        itemTitle->SetText(titles[std::min<size_t>(static_cast<size_t>(std::max(0, TextViewBase::CurrentLanguage())),
                                                   titles.size() - 1)]);
    if (slider) {
        // A card without costs has maximum 0; its bar still runs from 0 to 1 instead of having no
        // length.
        slider->SetRange(0.0f, static_cast<float>(std::max(1, maxLevel)));
        slider->SetValueWithoutNotify(static_cast<float>(level));
    }
    if (levelText) levelText->SetText(fmt::format("{} / {}", level, maxLevel));

    // A stored level above the card's maximum counts as the maximum.
    const bool atMax = level >= maxLevel;
    // Costs[level] pays for the step to level + 1: with three costs, level 2 reads the last entry
    // and level 3 reads none. The index fits because the panel passes the number of costs as the
    // maximum.
    cost = atMax ? 0 : itemCardSettings.Costs[level];
    if (itemPrice) itemPrice->SetText(atMax ? "MAX" : std::to_string(cost));
    if (priceIcon) priceIcon->Owner().SetActive(!atMax);
    if (button) button->interactable = CanBuy();
    if (frameImage) SetAlpha(*frameImage, 0.0f);
}

bool UpgradeItemCardButtonView::CanBuy() const {
    StatsManager* stats = Stats();
    return level < maxLevel && stats && stats->currentGold >= cost;
}

void UpgradeItemCardButtonView::FadeFrame(float alpha) {
    if (frameImage) FadeGraphic(*frameImage, alpha, kFrameFadeSeconds);
}

void UpgradeItemCardButtonView::OnPointerDown(const engine::ui::PointerEvent&) {
    if (CanBuy()) FadeFrame(1.0f);
}

void UpgradeItemCardButtonView::OnPointerExit(const engine::ui::PointerEvent&) {
    FadeFrame(0.0f);
}

void UpgradeItemCardButtonView::OnClickButton() {
    if (!CanBuy() || !parent) return;
    // A row drawn before the last purchase (it goes at the frame's end) shows an old level and price.
    const std::vector<int32_t>& live = parent->levels;
    // The index is tested before it is used. A row drawn at level 2 is refused once the panel
    // holds 3, since its price belongs to a step already bought.
    if (count < 0 || count >= static_cast<int32_t>(live.size()) || live[count] != level) return;
    ButtonViewBase::OnClickButton();
    // CanBuy has already refused a missing StatsManager, so the pointer is used without another
    // test.
    StatsManager& stats = *Stats();
    if (float* stat = RaisedStat(stats, type)) *stat += value;
    const int32_t price = cost;
    // The rows are rebuilt by the level rise: nothing of this row is read after it.
    UpgradePanelView* panel = parent.Get();
    const int32_t index = count;
    // Sent before LevelUp, whose redraw compares the current gold with the new prices.
    EventManager::InvokeEvent(EventTypes::BuyWithGold, IntArgs(price));
    panel->LevelUp(index);
}

} // namespace rw
