// Loading the draft's tuning and the rules its files must hold together.
#include "characters/draft/DraftTuning.h"

#include "characters/draft/CardManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/items/ItemSpecificEfects.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace rw {
namespace {

// Heroes and skills of the regular offer pool.
constexpr size_t kHeroCards = 15;
constexpr size_t kSkillCards = 7;
// The size of the Level2 list, whose cards are kept apart from the hero and skill counts above.
constexpr size_t kUpgradeCards = 14;
// Percent totals that must stay below 100: a discount of 100 gives items away, a curse of 100 kills.
constexpr float kPercentLimit = 100.0f;

// Builds the field part of an error, so index 3 with "Values" reads "[3].Values".
std::string At(size_t index, const char* field) {
    return fmt::format("[{}].{}", index, field);
}

// Never returns, which the checks depend on: they use a looked-up card right after the call that
// rejects a failed lookup, with no else branch.
[[noreturn]] void Fail(const char* file, const std::string& field, const std::string& problem) {
    throw engine::TuningError(file, field, problem);
}

} // namespace

// Tuning that breaks a rule never reaches the caller, since the exception from Check leaves before
// the return.
DraftTuning DraftTuning::Load(const engine::TuningLoader& loader) {
    DraftTuning tuning;
    tuning.SquadCards = loader.Load<std::map<std::string, SquadCardSettings>>(kSquadCardsFile);
    tuning.Pools = loader.Load<DraftPools>(kPoolsFile);
    tuning.ItemCards = loader.Load<std::vector<InGameItemCardSettings>>(kItemCardsFile);
    tuning.Level2 = loader.Load<std::vector<Level2Cards>>(kLevel2CardsFile);
    tuning.Check();
    return tuning;
}

// The first broken rule throws, so one run reports a single problem even when several exist.
void DraftTuning::Check() const {
    CheckSquadCards();
    CheckPools();
    CheckItemCards();
    CheckLevel2();
}

void DraftTuning::CheckSquadCards() const {
    // The saved picks name their cards; the name must lead back to the same card.
    for (const auto& [key, card] : SquadCards)
        if (card.Name != key) Fail(kSquadCardsFile, key + ".Name", "must equal the card's key");
}

// The first loop counts the kinds and gathers the names in `seen`; the second needs that set
// complete to test the first-pick list against the regular pool.
void DraftTuning::CheckPools() const {
    size_t heroes = 0;
    size_t skills = 0;
    std::set<std::string> seen;
    for (size_t i = 0; i < Pools.CardsPossibilities.size(); ++i) {
        const std::string& name = Pools.CardsPossibilities[i];
        auto card = SquadCards.find(name);
        if (card == SquadCards.end()) Fail(kPoolsFile, At(i, "CardsPossibilities"), "names no squad card");
        if (!seen.insert(name).second) Fail(kPoolsFile, At(i, "CardsPossibilities"), "repeats a card");
        switch (card->second.SquadObjectType) {
        case SquadObjectType::Character:
            ++heroes;
            break;
        case SquadObjectType::Skill:
            // CardManager records a first pick at level 1 without testing the limit, and tests for
            // equality only after a raise. With a MaxLevel of 1 the level would go from 1 to 2,
            // miss the match, and the skill would stay on offer.
            if (card->second.MaxLevel < 2) Fail(kSquadCardsFile, name + ".MaxLevel", "a skill needs at least 2");
            ++skills;
            break;
        case SquadObjectType::Specific:
            Fail(kPoolsFile, At(i, "CardsPossibilities"), "upgrade cards join the pool with their merged hero");
        }
    }
    if (heroes != kHeroCards || skills != kSkillCards)
        Fail(kPoolsFile, "CardsPossibilities",
             fmt::format("needs {} hero and {} skill cards", kHeroCards, kSkillCards));
    if (Pools.FirstSelectCardsPossibilities.empty()) Fail(kPoolsFile, "FirstSelectCardsPossibilities", "is empty");
    for (size_t i = 0; i < Pools.FirstSelectCardsPossibilities.size(); ++i) {
        const std::string& name = Pools.FirstSelectCardsPossibilities[i];
        auto card = SquadCards.find(name);
        if (card == SquadCards.end() || card->second.SquadObjectType != SquadObjectType::Character)
            Fail(kPoolsFile, At(i, "FirstSelectCardsPossibilities"), "must name a hero card");
        // A first pick that is not in the regular pool would not be recorded.
        if (!seen.contains(name))
            Fail(kPoolsFile, At(i, "FirstSelectCardsPossibilities"), "is not in CardsPossibilities");
    }
}

// Checks each card by itself, then the list as a whole. The order inside the loop matters, because
// the switch indexes Values without a size test of its own and relies on the ValuesRead check
// before it.
void DraftTuning::CheckItemCards() const {
    std::set<ItemCardType> types;
    for (size_t i = 0; i < ItemCards.size(); ++i) {
        const InGameItemCardSettings& card = ItemCards[i];
        if (!ItemSpecificEfects::IsWorkingCard(card.CardType))
            Fail(kItemCardsFile, At(i, "CardType"), "is a card without effect");
        types.insert(card.CardType);
        if (card.Values.size() < ItemSpecificEfects::ValuesRead(card.CardType))
            Fail(kItemCardsFile, At(i, "Values"),
                 fmt::format("needs at least {} values", ItemSpecificEfects::ValuesRead(card.CardType)));
        // With exactly one price, GetCardEffectValue takes the card out of the shop in the same
        // call that records its first purchase.
        if (ItemSpecificEfects::IsSingleStepCard(card.CardType) && card.Costs.size() != 1)
            Fail(kItemCardsFile, At(i, "Costs"), "this card is bought once: exactly one price");
        float total = 0.0f;
        switch (card.CardType) {
        case ItemCardType::MysteryBox:
            // Both ends are excluded, and the negated form also rejects a NaN, for which either
            // comparison is false.
            if (!(card.Values[0] > 0.0f && card.Values[0] < 1.0f))
                Fail(kItemCardsFile, At(i, "Values"), "the box interval factor must lie between 0 and 1");
            break;
        case ItemCardType::Discount:
            // The number of prices is the number of possible purchases, so this is the total after
            // buying the card out. A value of 15 with six prices gives 90 and passes; 20 with five
            // gives 100 and is refused.
            total = card.Values[0] * static_cast<float>(card.Costs.size());
            break;
        case ItemCardType::Curse:
            // The curse takes its percentage from the second value, not the first.
            total = card.Values[1] * static_cast<float>(card.Costs.size());
            break;
        default:
            break;
        }
        if (total >= kPercentLimit) Fail(kItemCardsFile, At(i, "Values"), "all purchases together reach 100%");
    }
    // Cards without effect were refused above and the set counts a type once, so this size is
    // reached only when every working type is present; a repeated type cannot stand in for a
    // missing one.
    if (types.size() != ItemSpecificEfects::kWorkingCards)
        Fail(kItemCardsFile, "", fmt::format("needs all {} working cards", ItemSpecificEfects::kWorkingCards));
}

// The exact list size together with the ban on repeated kinds means 14 different merged kinds,
// each with at least one value and an upgrade card of its own kind.
void DraftTuning::CheckLevel2() const {
    if (Level2.size() != kUpgradeCards) Fail(kLevel2CardsFile, "", fmt::format("needs {} cards", kUpgradeCards));
    std::set<ObjectType> kinds;
    for (size_t i = 0; i < Level2.size(); ++i) {
        const Level2Cards& card = Level2[i];
        // Merged kinds are recognised by their enumerator name ending in "Big", so a new merged
        // kind has to follow that naming to be accepted here.
        if (!engine::EnumName(card.Type).ends_with("Big") || card.Type == ObjectType::NecromancerBig)
            Fail(kLevel2CardsFile, At(i, "Type"), "must be a merged kind with an upgrade value");
        if (!kinds.insert(card.Type).second) Fail(kLevel2CardsFile, At(i, "Type"), "repeats a kind");
        if (card.Values.empty()) Fail(kLevel2CardsFile, At(i, "Values"), "is empty");
        auto item = SquadCards.find(card.Item);
        if (item == SquadCards.end()) Fail(kLevel2CardsFile, At(i, "Item"), "names no squad card");
        if (item->second.SquadObjectType != SquadObjectType::Specific || item->second.SquadCardType != card.Type)
            Fail(kLevel2CardsFile, At(i, "Item"), "must be an upgrade card of the same merged kind");
        const auto& pool = Pools.CardsPossibilities;
        if (std::find(pool.begin(), pool.end(), card.Item) != pool.end())
            Fail(kLevel2CardsFile, At(i, "Item"), "must not be in the authored pool");
    }
}

// Expects tuning that has passed Check. The target lists are replaced, not extended, so a second
// call also brings back cards that the pools had lost in between.
void DraftTuning::ApplyTo(CardManager& cards, Level2CharacterCards& upgrades) const {
    cards.SquadCardCatalog.clear();
    // The catalog takes every squad card, the upgrade cards included, so a stored name can be
    // resolved even when its card is in no pool.
    for (const auto& [name, card] : SquadCards)
        cards.SquadCardCatalog.push_back(card);
    auto resolve = [this](const std::vector<TuningRef>& names) {
        std::vector<SquadCardSettings> list;
        // Keeps the authored order. A name without a card would make at() throw std::out_of_range;
        // CheckPools rules that out for both lists.
        for (const TuningRef& name : names)
            list.push_back(SquadCards.at(name));
        return list;
    };
    cards.FirstSelectCardsPossibilities = resolve(Pools.FirstSelectCardsPossibilities);
    cards.CardsPossibilities = resolve(Pools.CardsPossibilities);
    // The shop list and the catalog start as separate copies of the same cards: the first shrinks
    // as cards are bought out, the second stays whole for lookups.
    cards.ItemCards = ItemCards;
    cards.ItemCardCatalog = ItemCards;
    upgrades.Cards = Level2;
}

} // namespace rw
