// Tuning record ItemCardSettings: a permanent upgrade of the menu.
#pragma once
#include "core/enums/ItemCardType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

// A permanent upgrade of the menu.
struct ItemCardSettings {
    ItemCardType CardType = ItemCardType::Berserker;
    std::vector<int32_t> Costs;
    float Value = 0.0f;
    std::vector<std::string> Description;
    AssetRef Icon;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!Costs.empty(), "Costs", "needs at least one price");
    }
};
RW_RECORD(ItemCardSettings, CardType, Costs, Value, Description, Icon)

} // namespace rw
