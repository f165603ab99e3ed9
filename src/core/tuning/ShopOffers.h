// Tuning record ShopOffers: the shop's lists of offers beside its chests: currency packs, energy
// packs, currency exchanges and hero skins, each in screen order.
#pragma once
#include "core/tuning/BuyShopSettings.h"
#include "core/tuning/SkinShopSettings.h"
#include "core/tuning/TranslateShopSettings.h"
#include "core/tuning/TuningTypes.h"

#include <vector>

namespace rw {

struct ShopOffers {
    std::vector<BuyShopSettings> currencyPacks;
    std::vector<BuyShopSettings> energyPacks;
    std::vector<TranslateShopSettings> exchanges;
    std::vector<SkinShopSettings> skins;

    // The packs sold for real money, which the store glue pays out by their identifier.
    std::vector<BuyShopSettings> StorePacks() const;
    void Validate(engine::TuningCheck& check) const;
};
RW_RECORD(ShopOffers, currencyPacks, energyPacks, exchanges, skins)

} // namespace rw
