// Tuning record InGameItemCardSettings: an item card of the item shop between chapters.
#pragma once
#include "core/enums/ItemCardType.h"
#include "core/enums/TierType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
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
RW_RECORD(InGameItemCardSettings, Name, CardType, Costs, Values, Description, Descriptions, Icon, TierType)

} // namespace rw
