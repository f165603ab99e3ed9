// ShopOffers: the rules that keep every offer payable exactly once and never for free.
#include "core/tuning/ShopOffers.h"

#include <set>
#include <string>

namespace rw {

namespace {

// Serves for prices and goods alike. Money is left out, so a check that also accepts it, as the
// pack price does, must test for it separately.
bool IsGameCurrency(ShopType type) {
    return type == ShopType::Energy || type == ShopType::Diamond || type == ShopType::Gold;
}

// Adds the Ids of money-priced packs to the caller's storeIds, which carries them from one list
// into the check of the next.
void CheckPacks(const std::vector<BuyShopSettings>& packs, std::string_view list, std::set<std::string>& storeIds,
                engine::TuningCheck& check) {
    for (const BuyShopSettings& pack : packs) {
        // Names the pack in messages: Id "p1" in energyPacks gives "energyPacks.p1", then ".Spend"
        // and so on. An empty Id would leave nothing after the dot, so that failure is reported on
        // the list itself.
        const std::string field = std::string(list) + "." + pack.Id;
        check.Require(!pack.Id.empty(), list, "every pack needs an Id");
        // Real money goes to the store; an advertisement price would grant with none watched.
        check.Require(pack.SpendType == ShopType::Money || IsGameCurrency(pack.SpendType), field + ".SpendType",
                      "must be Money, Energy, Diamond or Gold");
        check.Require(pack.Spend > 0, field + ".Spend", "must be above 0");
        check.Require(!pack.EarnVariables.empty(), field + ".EarnVariables", "a pack must hold something");
        // Does nothing for an empty list, which is why emptiness has its own check above.
        for (const EarnVariable& earn : pack.EarnVariables)
            check.Require(IsGameCurrency(earn.EarnType) && earn.Earn > 0, field + ".EarnVariables",
                          "each good must be a positive amount of Energy, Diamond or Gold");
        // A store product listed twice would be paid twice.
        if (pack.SpendType == ShopType::Money)
            check.Require(storeIds.insert(pack.Id).second, field + ".Id", "is sold for money twice");
    }
}

} // namespace

// Returns copies, currency packs before energy packs, each in list order. Repeated Ids are not
// filtered here; Validate is what reports them.
std::vector<BuyShopSettings> ShopOffers::StorePacks() const {
    std::vector<BuyShopSettings> store;
    for (const auto* list : {&currencyPacks, &energyPacks})
        for (const BuyShopSettings& pack : *list)
            if (pack.SpendType == ShopType::Money) store.push_back(pack);
    return store;
}

void ShopOffers::Validate(engine::TuningCheck& check) const {
    // Shared by both calls, so an Id sold for money in currencyPacks and again in energyPacks is
    // caught. Packs priced in game currency never enter the set.
    std::set<std::string> storeIds;
    CheckPacks(currencyPacks, "currencyPacks", storeIds, check);
    CheckPacks(energyPacks, "energyPacks", storeIds, check);
    for (const TranslateShopSettings& offer : exchanges)
        check.Require(IsGameCurrency(offer.SpendType) && offer.SpendCount > 0 && IsGameCurrency(offer.TranslateType) &&
                          offer.TranslateCount > 0,
                      "exchanges", "each exchange pays and gives a positive amount of Energy, Diamond or Gold");
    for (const SkinShopSettings& skin : skins) {
        // SpendType starts as Money and SpendCount as 0, so a skin with no price set fails here.
        check.Require(IsGameCurrency(skin.SpendType) && skin.SpendCount > 0, "skins." + skin.SkinName + ".SpendType",
                      "a skin is paid in Energy, Diamond or Gold");
        check.Require(skin.SkinType == ShopType::Skin, "skins." + skin.SkinName + ".SkinType", "must be Skin");
        check.Require(skin.SkinCount > 0, "skins." + skin.SkinName + ".SkinCount",
                      "the default skin (0) is never sold");
        check.Require(skin.SkinNames.size() == 2, "skins." + skin.SkinName + ".SkinNames",
                      "needs an English and a Turkish name");
    }
}

} // namespace rw
