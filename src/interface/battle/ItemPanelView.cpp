/*
 * Runs the item shop: deals cards into the slots, prices them, and reacts to purchases, locks and
 * rerolls. Initialize restores the reroll level and prepares the buttons, while CreateCards deals
 * the offers, locked slots first and then a weighted random draw for the rest. Slot state is
 * shared by the methods: ItemCard is null in an emptied slot, IsLock carries an offer into the
 * next deal, and the button's active flag tells a live offer from an emptied one. After a deal or
 * purchase CheckButton must run, since SetButton paints a slot but does not set whether it can be
 * pressed.
 */
#include "interface/battle/ItemPanelView.h"
#include "engine/scene/World.h"

#include "core/events/EventManager.h"
#include "core/presentation/UIAnimationManager.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/CardIcons.h"
#include "interface/battle/ItemButtonView.h"
#include "interface/battle/LockButtonView.h"
#include "interface/battle/RerollButtonView.h"
#include "interface/battle/RerollTextView.h"

#include <algorithm>
#include <array>

namespace rw {

namespace {

// Tier weights in percent: the first tier falls and the others rise with the chapters won.
constexpr int kTier1Start = 90, kTier1Drop = 57, kTier1Min = 33, kTier1Max = 90;
// Start is the weight at wave 0 and Rise is added in full once the wave equals the chapter count:
// 9 + 24 = 33.
constexpr int kTier2Start = 9, kTier2Rise = 24, kTier2Max = 33;
constexpr int kTier3Start = 1, kTier3Rise = 32, kTier3Min = 1, kTier3Max = 33;

// Authored descriptions mark their line breaks with a backslash and an n.
std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test lets a backslash at the very end through as an ordinary character. A
        // recognised mark turns two characters into one, hence the extra step of the index below.
        bool mark = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        out.push_back(mark ? '\n' : text[i]);
        if (mark) ++i;
    }
    return out;
}

// Text 0 is the default and text 1 the Turkish one; a list with a single text falls back to text
// 0. The static empty string lets an empty list still return a reference that outlives the call.
const std::string& InLanguage(const std::vector<std::string>& texts) {
    static const std::string none;
    if (texts.empty()) return none;
    size_t language = battle::IsTurkish() ? 1 : 0;
    return texts[language < texts.size() ? language : 0];
}

// Returns a pointer into the run's own item list, so writes through it change the owned item, and
// it must not be kept across changes to that list. Null means not owned, or no list at all.
MyItem* OwnedItem(const InGameItemCardSettings& card) {
    InGameSaveableCards* picks = battle::Picks();
    if (!picks) return nullptr;
    for (MyItem& item : picks->MyItems)
        if (item.ItemCardSettings == CardManager::Identity(card.CardType)) return &item;
    return nullptr;
}

} // namespace

void ItemPanelView::Awake() {
    // Registered once for the life of the shop, hidden or not, so that every new run starts at the
    // first reroll price.
    EventManager::RegisterEvent(EventTypes::ResetSave, this, &ItemPanelView::Reset);
}

void ItemPanelView::OnDestroy() {
    EventManager::UnregisterEvent(EventTypes::ResetSave, this, &ItemPanelView::Reset);
}

// Unlike ResetSave, these three are heard only while the shop is enabled.
void ItemPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Reroll, this, &ItemPanelView::RerollEvent);
    EventManager::RegisterEvent(EventTypes::Lock, this, &ItemPanelView::LockButtonEvent);
    EventManager::RegisterEvent(EventTypes::BuyCard, this, &ItemPanelView::ClearButtonEvent);
}

void ItemPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Reroll, this, &ItemPanelView::RerollEvent);
    EventManager::UnregisterEvent(EventTypes::Lock, this, &ItemPanelView::LockButtonEvent);
    EventManager::UnregisterEvent(EventTypes::BuyCard, this, &ItemPanelView::ClearButtonEvent);
}

void ItemPanelView::Initialize() {
    // Comes first because the reroll price set below depends on the restored level.
    Load();
    PanelViewBase::Initialize();
    if (NextWaveButton) NextWaveButton->Initialize();
    for (ItemButton& slot : ItemButtons) {
        if (slot.Button) slot.Button->Initialize();
        if (slot.LockButton) slot.LockButton->Initialize();
    }
    if (RerollButton) RerollButton->Value = RerollPrice();
    if (RerollButton) RerollButton->Initialize();
    if (RerollCostText) RerollCostText->Initialize();
    ShowRerollPrice();
    if (RerollButton) RerollButton->SetButtonInteractable(battle::RunGold() >= RerollButton->Value);
}

void ItemPanelView::OpenPanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, true, kFade, kOpenSeconds);
    if (GoldGameText) GoldGameText->Initialize();
}

void ItemPanelView::ClosePanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, false, kFade, kOpenSeconds);
}

// Rolls a tier with weights that shift as the wave nears the chapter count. For wave 5 of 10 the
// integer divisions give 90 - 28 = 62, 9 + 12 = 21 and 1 + 16 = 17, so rolls 0 to 61 give Tier1,
// 62 to 82 Tier2 and 83 to 99 Tier3. Beyond the last chapter the limits hold all three at 33.
TierType ItemPanelView::SelectTierBasedOnWave(int wave) const {
    int chapters = std::max(1, battle::ChapterCount());
    int w1 = std::clamp(kTier1Start - (kTier1Drop * wave) / chapters, kTier1Min, kTier1Max);
    int w2 = std::min(kTier2Start + (kTier2Rise * wave) / chapters, kTier2Max);
    int w3 = std::clamp(kTier3Start + (kTier3Rise * wave) / chapters, kTier3Min, kTier3Max);
    int t2 = w1 + std::max(w2, 0);
    // The roll spans the sum of the weights, not a fixed 100, because they need not add up to it:
    // at the last chapter they total 99.
    int r = engine::World::Current().GetHost().random.Range(0, t2 + w3);
    if (r < w1) return TierType::Tier1;
    return r < t2 ? TierType::Tier2 : TierType::Tier3;
}

std::vector<const InGameItemCardSettings*> ItemPanelView::AvailableCards() const {
    // Slots keep their card while the shop is up, so they point into the draft's catalogue, which
    // stays, rather than into its pool, which shrinks as items sell out.
    std::vector<const InGameItemCardSettings*> available;
    if (CardManager* draft = battle::Draft())
        for (const InGameItemCardSettings& card : draft->ItemCards) {
            const InGameItemCardSettings* kept = draft->FindItemCard(CardManager::Identity(card.CardType));
            available.push_back(kept ? kept : &card);
        }
    // An item at its last level is not offered again.
    std::erase_if(available, [](const InGameItemCardSettings* card) {
        // The filter also writes: an owned item at or above its number of prices has its stored
        // level capped to that number before it is dropped. With three prices, level 4 becomes 3.
        MyItem* owned = OwnedItem(*card);
        int32_t levels = static_cast<int32_t>(card->Costs.size());
        if (!owned || owned->Level < levels) return false;
        owned->Level = levels;
        return true;
    });
    return available;
}

void ItemPanelView::CreateCards() {
    std::vector<const InGameItemCardSettings*> available = AvailableCards();
    std::array<std::vector<const InGameItemCardSettings*>, 3> tiers;
    for (const InGameItemCardSettings* card : available)
        tiers[static_cast<size_t>(card->TierType)].push_back(card);
    // Removes a locked slot's type from the draw, so that a free slot cannot offer the same item
    // again.
    auto dropType = [&tiers](ItemCardType type) {
        for (auto& tier : tiers)
            std::erase_if(tier, [type](const InGameItemCardSettings* c) { return c->CardType == type; });
    };
    // Locked slots go first, since their types must leave the tiers before the free slots draw.
    for (size_t i = 0; i < ItemButtons.size(); ++i) {
        ItemButton& slot = ItemButtons[i];
        if (!slot.IsLock || !slot.Button) continue;
        if (slot.LockButton) slot.LockButton->Lock();
        ItemCardType type = slot.Button->GetItemCard();
        auto found = std::find_if(available.begin(), available.end(),
                                  [type](const InGameItemCardSettings* c) { return c->CardType == type; });
        if (found == available.end()) {
            // Clearing also drops the lock, so the second pass treats this slot as free and may
            // fill it.
            ClearSlot(slot, Emptied::SoldOut); // the locked item is sold out
            continue;
        }
        SetButton(*found, i);
        dropType(type);
    }
    for (size_t i = 0; i < ItemButtons.size(); ++i) {
        if (ItemButtons[i].IsLock) continue;
        size_t tier = static_cast<size_t>(SelectTierBasedOnWave(battle::WaveCount()));
        // A rolled tier with no cards left passes the draw on to the next higher tier.
        while (tier < tiers.size() && tiers[tier].empty())
            ++tier;
        if (tier == tiers.size()) {
            ClearSlot(ItemButtons[i], Emptied::SoldOut); // nothing left to offer here
            continue;
        }
        auto& list = tiers[tier];
        size_t at =
            static_cast<size_t>(engine::World::Current().GetHost().random.Range(0, static_cast<int>(list.size())));
        const InGameItemCardSettings* card = list[at];
        // Taking the drawn card out keeps the same entry from filling a second slot in this deal.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        SetButton(card, i);
    }
    CheckButton();
}

// An item not yet owned costs the first price; an owned one costs the price at its level, so level
// 1 pays the second entry. The level is clamped to the table before it is used as an index.
int32_t ItemPanelView::PriceOf(const InGameItemCardSettings& card) const {
    if (card.Costs.empty()) return 0;
    int32_t base = card.Costs.front();
    if (MyItem* owned = OwnedItem(card))
        base =
            card.Costs[static_cast<size_t>(std::clamp(owned->Level, 0, static_cast<int32_t>(card.Costs.size()) - 1))];
    int32_t discount = battle::ItemPool() ? battle::ItemPool()->Price : 0;
    // The division rounds the discount down: a base of 50 at 15 percent loses 7 and costs 43.
    return base - (base * discount) / 100;
}

// Fills a slot with an offer and also revives one that was emptied. The card must not be null and
// the index must lie within ItemButtons, as neither is checked.
void ItemPanelView::SetButton(const InGameItemCardSettings* card, size_t index) {
    ItemButton& slot = ItemButtons[index];
    slot.ItemCard = card;
    slot.ItemCount = static_cast<int32_t>(index);
    if (slot.Button) slot.Button->Owner().SetActive(true);
    // Takes away both marks of an earlier emptying before the new offer is painted.
    ShowEmptied(slot, std::nullopt);
    int32_t price = PriceOf(*card);
    if (slot.IconImage) slot.IconImage->sprite = CardIcons::Get(card->Icon);
    if (slot.DesriptionText) slot.DesriptionText->SetText(WithLineBreaks(InLanguage(card->Descriptions)));
    if (slot.NameText) slot.NameText->SetText(InLanguage(card->Name));
    size_t tier = static_cast<size_t>(card->TierType);
    if (slot.TierImage && tier < TierSprites.size()) slot.TierImage->sprite = TierSprites[tier];
    if (slot.Button) {
        slot.Button->SetItemCard(card->CardType);
        slot.Button->SetCost(price);
    }
    if (slot.GoldText) slot.GoldText->SetText(std::to_string(price));
    ShowAffordable(slot, battle::RunGold() >= price);
}

// Changes colours and glow only; whether the slot can be pressed is set in CheckButton.
void ItemPanelView::ShowAffordable(ItemButton& slot, bool affordable) {
    if (slot.GlowBorder) slot.GlowBorder->Owner().SetActive(affordable);
    if (slot.InnerBG) slot.InnerBG->color = affordable ? kInnerColour : kShortColour;
    if (slot.GoldText) slot.GoldText->color = affordable ? kPrice : kShortPrice;
}

void ItemPanelView::ClearSlot(ItemButton& slot, Emptied why) {
    // The inactive button marks the slot as emptied for CheckButton and ClearButtonEvent, which
    // both test it.
    if (slot.Button) slot.Button->Owner().SetActive(false);
    slot.ItemCard = nullptr;
    slot.IsLock = false;
    if (slot.LockButton) slot.LockButton->Initialize();
    ShowEmptied(slot, why);
}

// An emptied slot says why in its offer's place and loses the glow of an offer to buy.
void ItemPanelView::ShowEmptied(ItemButton& slot, std::optional<Emptied> why) {
    // An empty optional equals neither reason, so passing none hides both marks and leaves glow
    // and colour to ShowAffordable.
    if (slot.BoughtMark) slot.BoughtMark->SetActive(why == Emptied::Bought);
    if (slot.SoldOutMark) slot.SoldOutMark->SetActive(why == Emptied::SoldOut);
    if (!why) return;
    if (slot.GlowBorder) slot.GlowBorder->Owner().SetActive(false);
    if (slot.InnerBG) slot.InnerBG->color = kInnerColour;
}

void ItemPanelView::CheckButton() {
    if (RerollButton) RerollButton->SetButtonInteractable(battle::RunGold() >= RerollButton->Value);
    for (ItemButton& slot : ItemButtons) {
        if (!slot.Button) continue;
        bool affordable = battle::RunGold() >= slot.Button->cost;
        slot.Button->SetButtonInteractable(affordable);
        // Only the short look is applied here. The active test keeps it off emptied slots, whose
        // button still holds its old cost and whose colour ShowEmptied has set.
        if (!affordable && slot.Button->Owner().ActiveSelf()) ShowAffordable(slot, false);
    }
}

// The payload must be a CardTypeArgs, or the cast throws. An emptied slot's button keeps its old
// type, so without the active test a sold-out slot could turn to bought. Repricing after a
// discount skips slots with a null card, which SetButton would dereference.
void ItemPanelView::ClearButtonEvent(EventArgs& payload) {
    auto& args = dynamic_cast<CardTypeArgs&>(payload);
    for (ItemButton& slot : ItemButtons)
        if (slot.Button && slot.Button->Owner().ActiveSelf() && slot.Button->GetItemCard() == args.type)
            ClearSlot(slot, Emptied::Bought);
    // The item stat pool has applied the new discount already: the other offers follow it.
    if (args.type == ItemCardType::Discount)
        for (size_t i = 0; i < ItemButtons.size(); ++i)
            if (ItemButtons[i].ItemCard) SetButton(ItemButtons[i].ItemCard, i);
    CheckButton();
}

// Finds the slot by the identity of the lock button's object and flips its flag, which the next
// CreateCards reads.
void ItemPanelView::LockButtonEvent(EventArgs& payload) {
    auto& args = dynamic_cast<SceneObjectArgs&>(payload);
    for (ItemButton& slot : ItemButtons)
        if (slot.LockButton && args.sceneObject == &slot.LockButton->Owner()) slot.IsLock = !slot.IsLock;
}

void ItemPanelView::RerollEvent() {
    int32_t last = static_cast<int32_t>(rerollSettings.RerollValues.size()) - 1;
    // A paid reroll raises the price; past the table's end the last price repeats.
    if (RerollButton && RerollButton->state) level = std::min(level + 1, std::max(last, 0));
    // Must follow the level change and precede CheckButton, which compares the run gold with this
    // value.
    if (RerollButton) RerollButton->Value = RerollPrice();
    Save();
    ShowRerollPrice();
    CreateCards();
    CheckButton();
}

int32_t ItemPanelView::RerollPrice() const {
    const std::vector<int32_t>& prices = rerollSettings.RerollValues;
    // Without a price table rerolls cost 0, and the index below is never formed.
    if (prices.empty()) return 0;
    return prices[static_cast<size_t>(std::clamp(level, 0, static_cast<int32_t>(prices.size()) - 1))];
}

void ItemPanelView::ShowRerollPrice() {
    if (RerollCostText) RerollCostText->SetText(RerollPrice());
}

void ItemPanelView::Load() {
    if (SaveManager* record = battle::Record()) level = record->levelItemPanel;
    int32_t last = static_cast<int32_t>(rerollSettings.RerollValues.size()) - 1;
    // A saved level may exceed the table: 7 with five prices becomes 4. The inner maximum keeps
    // the upper bound at 0 for an empty table, since clamp needs bounds in order.
    level = std::clamp(level, 0, std::max(last, 0));
}

void ItemPanelView::Save() {
    if (SaveManager* record = battle::Record()) {
        record->levelItemPanel = level;
        record->Save();
    }
}

void ItemPanelView::Reset() {
    level = 0;
    // The button and the label show the first price at once, not the last run's.
    if (RerollButton) RerollButton->Value = RerollPrice();
    ShowRerollPrice();
    // Writes the zero back to the record; otherwise the next Load would bring the old level back.
    Save();
}

} // namespace rw
