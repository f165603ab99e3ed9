// The draft's balance: squad cards, offer pools, item cards and the merged heroes' upgrade cards,
// loaded from assets/tuning and checked against each other, then handed to the scene's components.
//
//   rw::DraftTuning draft = rw::DraftTuning::Load(engine::TuningLoader());
//   draft.ApplyTo(cardManager, level2CharacterCards);
#pragma once
#include "characters/draft/DraftPools.h"
#include "core/save/Level2Cards.h"
#include "core/tuning/InGameItemCardSettings.h"
#include "core/tuning/SquadCardSettings.h"
#include "engine/data/TuningLoader.h"

#include <map>
#include <string>
#include <vector>

namespace rw {

class CardManager;
class Level2CharacterCards;

struct DraftTuning {
    static constexpr const char* kSquadCardsFile = "SquadCards.json";
    static constexpr const char* kPoolsFile = "DraftPools.json";
    static constexpr const char* kItemCardsFile = "ItemCards.json";
    static constexpr const char* kLevel2CardsFile = "Level2Cards.json";

    std::map<std::string, SquadCardSettings> SquadCards; // keyed by the card's Name
    DraftPools Pools;
    std::vector<InGameItemCardSettings> ItemCards;
    std::vector<Level2Cards> Level2;

    // Loads and checks the four files; throws engine::TuningError naming file and field.
    static DraftTuning Load(const engine::TuningLoader& loader);
    // The rules across the files, for tuning built in code as well.
    void Check() const;
    void ApplyTo(CardManager& cards, Level2CharacterCards& upgrades) const;

private:
    void CheckSquadCards() const;
    void CheckPools() const;
    void CheckItemCards() const;
    void CheckLevel2() const;
};

} // namespace rw
