// Tuning record InGameItemCardSettings: an item card of the item shop between chapters.
#pragma once
#include "core/enums/ItemCardType.h"
#include "core/enums/TierType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace rw {

// An item card of the item shop between chapters.
struct InGameItemCardSettings {
    // English and Turkish.
    static constexpr size_t kLanguages = 2;
    std::vector<std::string> Name; // English, Turkish
    ItemCardType CardType = ItemCardType::Berserker;
    std::vector<int32_t> Costs;
    std::vector<float> Values;
    std::string Description;
    std::vector<std::string> Descriptions; // English, Turkish
    AssetRef Icon;
    rw::TierType TierType = rw::TierType::Tier1;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!Costs.empty(), "Costs", "needs at least one price");
        check.Require(Name.size() == kLanguages, "Name", "needs one text per language (English, Turkish)");
        check.Require(Descriptions.size() == kLanguages, "Descriptions",
                      "needs one text per language (English, Turkish)");
    }
};
// Each card type is sold by one card only.
inline void ValidateTuningTable(const std::vector<InGameItemCardSettings>& cards, engine::TuningCheck& check) {
    std::set<ItemCardType> seen;
    for (size_t i = 0; i < cards.size(); ++i)
        check.Require(seen.insert(cards[i].CardType).second, "[" + std::to_string(i) + "].CardType",
                      "repeats the type of an earlier card");
}

RW_RECORD(InGameItemCardSettings, Name, CardType, Costs, Values, Description, Descriptions, Icon, TierType)

} // namespace rw
