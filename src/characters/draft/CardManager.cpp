// Level-up offers, hero and skill picks, and the item cards' values and purchase counts.
#include "characters/draft/CardManager.h"

#include "characters/draft/InGameSaveableCards.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "interface/battle/GamePanelView.h"
#include "menus/heroes/CharacterCardsOpenManager.h"

#include <algorithm>

namespace rw {
namespace {

constexpr const char* kHeroReroll = "HeroReroll";

// Gives 0 when no game manager exists, so a test for level 1 then fails.
int32_t SquadLevel() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->squadLevel : 0;
}

// Without a world or a preference store the run counts as new. Either mark is enough on its own:
// the "Saved" number being 1, or the "AdActive" text.
bool IsContinuedRun() {
    engine::World* world = engine::World::CurrentOrNull();
    engine::PreferenceStore* preferences = world ? world->GetHost().preferences : nullptr;
    if (!preferences) return false;
    return preferences->GetInt("Saved", 0) == 1 || preferences->GetString("AdActive", "") == "AdActive";
}

bool Contains(const std::vector<SquadCardSettings>& cards, const TuningRef& name) {
    return std::any_of(cards.begin(), cards.end(), [&](const SquadCardSettings& c) { return c.Name == name; });
}

} // namespace

// The four registrations mirror the four in OnDisable; an event added to one list needs its
// partner in the other.
void CardManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::LevelUp, this, &CardManager::LevelUp);
    EventManager::RegisterEvent(EventTypes::CreatePlayer, this, &CardManager::SelectNewCharacter);
    EventManager::RegisterEvent(EventTypes::CreateSkill, this, &CardManager::SelectNewSkill);
    EventManager::RegisterEvent(EventTypes::RewardedDone, this, &CardManager::RewardedDone);
}

void CardManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::LevelUp, this, &CardManager::LevelUp);
    EventManager::UnregisterEvent(EventTypes::CreatePlayer, this, &CardManager::SelectNewCharacter);
    EventManager::UnregisterEvent(EventTypes::CreateSkill, this, &CardManager::SelectNewSkill);
    EventManager::UnregisterEvent(EventTypes::RewardedDone, this, &CardManager::RewardedDone);
}

void CardManager::Initialize() {
    if (Cards) Cards->Initialize();
    // A new run removes the locked heroes at its first level-up instead.
    if (IsContinuedRun()) RemoveLockedHeroes();
}

// The locked heroes have to go before MakeOffer, because the panel is handed the pool as it stands
// at that moment. Repeating the removal is harmless, since RemoveFirst ignores a name that is
// already gone.
void CardManager::LevelUp() {
    if (SquadLevel() == 1) RemoveLockedHeroes();
    MakeOffer();
}

void CardManager::MakeOffer() {
    GameManager* game = GameManager::Instance.Get();
    GamePanelView* panel = game && game->UIManager ? game->UIManager->GamePanel.Get() : nullptr;
    if (!panel) return;
    // The first pick of a run is shown at once; later offers wait behind the popups in the queue.
    if (SquadLevel() == 1)
        panel->LevelUp(FirstSelectCardsPossibilities, true);
    else
        panel->LevelUp(CardsPossibilities, false);
}

// The cast is to a reference, so arguments of another type throw std::bad_cast instead of being
// ignored. Rewards other than the hero reroll end at the comparison below.
void CardManager::RewardedDone(EventArgs& args) {
    auto& reward = dynamic_cast<StringArgs&>(args);
    if (reward.value != kHeroReroll) return;
    if (SquadLevel() != 1) {
        // Pause is sent last, so the pair ends on a pause, and the new offer is made only after
        // both events.
        EventManager::InvokeEvent(EventTypes::Resume);
        EventManager::InvokeEvent(EventTypes::Pause);
    }
    MakeOffer();
}

// A hero can stand in both pools, so each locked one is taken out of both; a hero missing from the
// first-pick list changes nothing there.
void CardManager::RemoveLockedHeroes() {
    GameManager* game = GameManager::Instance.Get();
    if (!game || !game->CharacterCardsOpenManager) return;
    for (const CharacterCards& entry : game->CharacterCardsOpenManager->Cards) {
        if (entry.IsOpened) continue;
        RemoveFirst(FirstSelectCardsPossibilities, entry.Card);
        RemoveFirst(CardsPossibilities, entry.Card);
    }
}

// A kind already picked gains a level and loses its IsBig mark, then the method returns without
// the heart event. Only a kind with no entry yet reaches the pool search below.
void CardManager::SelectNewCharacter(EventArgs& args) {
    ObjectType kind = dynamic_cast<PoolTypeArgs&>(args).type;
    if (!Cards) return;
    for (MyCharacter& pick : Cards->MyCharacters) {
        bool found = false;
        // KindOf has to be called before `found` is read: it fills the flag, and || evaluates its
        // left side first. With the operands swapped, the initial false would skip every pick.
        if (Cards->KindOf(pick.SquadSettings, found) != kind || !found) continue;
        pick.IsBig = false;
        pick.Level += 1;
        return;
    }
    // A new pick starts at level 1 and keeps only the card's name. The search covers
    // CardsPossibilities alone, so a kind missing there leaves no entry, though the event below is
    // still sent.
    for (const SquadCardSettings& card : CardsPossibilities)
        if (card.SquadCardType == kind) Cards->MyCharacters.push_back({false, 1, Identity(card)});
    EventManager::InvokeEvent(EventTypes::UpdateHeartVisual);
}

void CardManager::SelectNewSkill(EventArgs& args) {
    ObjectType kind = dynamic_cast<PoolTypeArgs&>(args).type;
    if (!Cards) return;
    for (MySkill& pick : Cards->MySkills) {
        // The pick stores just a name, so its kind and MaxLevel come from the card. A name that
        // leads to no card is passed over.
        const SquadCardSettings* card = FindSquadCard(pick.SquadSettings);
        if (!card || card->SquadCardType != kind) continue;
        pick.Level += 1;
        // With a MaxLevel of 3, the first pick records level 1, the second raises it to 2, and the
        // third reaches 3 and takes the card out of the offers. The test is for equality and runs
        // only after a raise.
        if (pick.Level == card->MaxLevel) RemoveFirst(CardsPossibilities, card->Name);
        return;
    }
    for (const SquadCardSettings& card : CardsPossibilities)
        if (card.SquadCardType == kind) Cards->MySkills.push_back({1, Identity(card)});
    EventManager::InvokeEvent(EventTypes::UpdateSkillVisual);
}

// `count` is a zero-based index into the card's Values, separate from the purchase level kept in
// MyItems. With Values {5, 10}, a count of 1 gives 10, while 2 or -1 gives 0.
float CardManager::GetCardEffectValue(ItemCardType type, int count, bool levelUp) {
    auto valueOf = [count](const InGameItemCardSettings& card) {
        if (count < 0 || static_cast<size_t>(count) >= card.Values.size()) return 0.0f;
        return card.Values[static_cast<size_t>(count)];
    };
    const TuningRef name = Identity(type);
    if (Cards) {
        for (MyItem& purchase : Cards->MyItems) {
            if (purchase.ItemCardSettings != name) continue;
            const InGameItemCardSettings* card = FindItemCard(name);
            if (!card) return 0.0f;
            // The value is read before RemoveItemCard runs, because `card` may point into
            // ItemCards, where the removal would invalidate it.
            float value = valueOf(*card);
            if (levelUp) purchase.Level += 1;
            // A card with three prices is recorded at level 1 by its first call and leaves the
            // shop once two raising calls bring it to 3. Calls without levelUp leave the level
            // alone.
            if (purchase.Level == static_cast<int32_t>(card->Costs.size())) RemoveItemCard(type);
            return value;
        }
    }
    auto inShop = std::find_if(ItemCards.begin(), ItemCards.end(),
                               [type](const InGameItemCardSettings& c) { return c.CardType == type; });
    // A type that was neither bought nor is in the shop yields 0 and records no purchase.
    if (inShop == ItemCards.end()) return 0.0f;
    // This must be a copy: RemoveItemCard erases the element `inShop` refers to, and the value is
    // read after that. The entry starts at level 1 whatever levelUp says.
    InGameItemCardSettings card = *inShop;
    if (Cards) Cards->MyItems.push_back({1, name});
    if (card.Costs.size() == 1) RemoveItemCard(type);
    return valueOf(card);
}

std::vector<SquadCardSettings> CardManager::DropExhaustedCards(std::vector<SquadCardSettings> offer) const {
    std::erase_if(offer, [this](const SquadCardSettings& card) { return !Contains(CardsPossibilities, card.Name); });
    return offer;
}

// The catalog is searched first, so a card that has left the pools is still found. The pointer
// refers to a list element and holds only until that list changes; null means no list has the
// name.
const SquadCardSettings* CardManager::FindSquadCard(const TuningRef& name) const {
    for (const auto* list : {&SquadCardCatalog, &CardsPossibilities, &FirstSelectCardsPossibilities})
        for (const SquadCardSettings& card : *list)
            if (card.Name == name) return &card;
    return nullptr;
}

const InGameItemCardSettings* CardManager::FindItemCard(const TuningRef& name) const {
    for (const auto* list : {&ItemCardCatalog, &ItemCards})
        for (const InGameItemCardSettings& card : *list)
            if (Identity(card.CardType) == name) return &card;
    return nullptr;
}

// Purchases in MyItems hold this text, and lookups compare against it, so the enumerator's name is
// part of the stored data.
TuningRef CardManager::Identity(ItemCardType type) {
    return TuningRef(engine::EnumName(type));
}

void CardManager::RemoveFirst(std::vector<SquadCardSettings>& cards, const TuningRef& name) {
    auto found = std::find_if(cards.begin(), cards.end(), [&](const SquadCardSettings& c) { return c.Name == name; });
    if (found != cards.end()) cards.erase(found);
}

// Only the shop pool shrinks; ItemCardCatalog keeps the card, so FindItemCard can still serve
// later value queries for it.
void CardManager::RemoveItemCard(ItemCardType type) {
    auto found = std::find_if(ItemCards.begin(), ItemCards.end(),
                              [type](const InGameItemCardSettings& c) { return c.CardType == type; });
    if (found != ItemCards.end()) ItemCards.erase(found);
}

} // namespace rw
