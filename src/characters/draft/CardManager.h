// The card pools behind the level-up offers and the item shop: it hands an offer to the battle
// display at every level-up, records hero and skill picks, and hands out item-card values while
// counting the purchases.
//
//   float v = GameManager::Instance->CardManager->GetCardEffectValue(ItemCardType::Cookie, 1, false);
//
// Cards are identified by name: a squad card by its `Name`, an item card by its type's name.
#pragma once
#include "core/enums/ItemCardType.h"
#include "core/events/EventArgs.h"
#include "core/tuning/InGameItemCardSettings.h"
#include "core/tuning/SquadCardSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace rw {

class InGameSaveableCards;

class CardManager : public engine::Component {
    RW_COMPONENT(CardManager)
public:
    engine::Ref<InGameSaveableCards> Cards;
    // The item shop's pool: a card leaves once bought as often as it has price steps.
    std::vector<InGameItemCardSettings> ItemCards;
    std::vector<SquadCardSettings> FirstSelectCardsPossibilities;
    // The regular offer pool: skills leave at their MaxLevel, upgrade cards come and go.
    std::vector<SquadCardSettings> CardsPossibilities;

    // Every card the saved picks and upgrade cards may name, also those no longer in a pool.
    std::vector<SquadCardSettings> SquadCardCatalog;
    std::vector<InGameItemCardSettings> ItemCardCatalog;

    void Initialize();
    float GetCardEffectValue(ItemCardType type, int count, bool levelUp);

    void LevelUp();
    void RewardedDone(EventArgs& args);
    void SelectNewCharacter(EventArgs& args);
    void SelectNewSkill(EventArgs& args);

    // The cards of a queued offer that can still be picked: those still in CardsPossibilities.
    // The battle display applies it when a queued offer comes up, since the offer is a snapshot.
    std::vector<SquadCardSettings> DropExhaustedCards(std::vector<SquadCardSettings> offer) const;

    const SquadCardSettings* FindSquadCard(const TuningRef& name) const;
    const InGameItemCardSettings* FindItemCard(const TuningRef& name) const;
    static TuningRef Identity(const SquadCardSettings& card) { return card.Name; }
    static TuningRef Identity(ItemCardType type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeOffer();
    void RemoveLockedHeroes();
    static void RemoveFirst(std::vector<SquadCardSettings>& cards, const TuningRef& name);
    void RemoveItemCard(ItemCardType type);
};

} // namespace rw
