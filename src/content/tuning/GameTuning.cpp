/*
 * Reads the balance tables from JSON into a local GameTuning, checks them against each other, and
 * only then moves the whole set into one process-wide slot. The checks compare tables that come
 * from different files, so each runs after the tables it reads are in place. Any exception on the
 * way leaves the slot as it was. Readers get the result through Tuning(), which refuses to answer
 * until a load has succeeded.
 */
#include "content/tuning/GameTuning.h"

#include "engine/data/TuningLoader.h"
#include "menus/missions/MissionTableRules.h"
#include "menus/rewards/WeeklyRewardsRules.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace content {

namespace {

// The slot is built on the first call, so it doesn't depend on the order in which other files'
// statics are set up.
std::optional<GameTuning>& Loaded() {
    static std::optional<GameTuning> tuning;
    return tuning;
}

constexpr const char* kShopFile = "ShopOffers.json";

// A store product that shares its identifier with a chest or the removal of advertisements would be
// paid out as the other.
void CheckStoreIds(const GameTuning& tuning) {
    for (const rw::BuyShopSettings& pack : tuning.inAppPacks) {
        bool clash = pack.Id == tuning.noAds.Id;
        for (const rw::ChestShopSettings& chest : tuning.chests)
            clash = clash || pack.Id == chest.id;
        // A single match is enough, and the error names the pack's Id rather than its position in
        // the file.
        if (clash)
            throw engine::TuningError(kShopFile, pack.Id,
                                      "shares its Id with a chest or the removal of advertisements");
    }
}

constexpr const char* kUpgradeFile = "UpgradeCards.json";

// The run's cap on the stat a permanent upgrade raises; none for a stat without a cap.
std::optional<float> UpgradeCap(rw::ItemCardType type, const rw::PlayerCapSettings& caps) {
    using T = rw::ItemCardType;
    // Whole-number caps are turned into float so that the caller can compare them all in one way.
    // A card type not listed here skips the cap check altogether.
    switch (type) {
    case T::Armor:
        return static_cast<float>(caps.Armor);
    case T::AttackSpeed:
        return caps.AttackSpeed;
    case T::CritChance:
        return static_cast<float>(caps.CritChance);
    case T::Damage:
        return static_cast<float>(caps.Attack);
    case T::DodgeChance:
        return static_cast<float>(caps.DodgeChance);
    case T::Harvesting:
        return static_cast<float>(caps.HarvestingRange);
    case T::HpRegen:
        return static_cast<float>(caps.HPRegen);
    case T::LifeSteal:
        return static_cast<float>(caps.LifeSteal);
    case T::MaxHp:
        return static_cast<float>(caps.Health);
    case T::MoveSpeed:
        return caps.MoveSpeed;
    default:
        return std::nullopt;
    }
}

// Levels bought past the run's cap would take gold and change nothing in battle.
void CheckUpgradeCaps(const GameTuning& tuning) {
    for (size_t i = 0; i < tuning.upgrades.size(); ++i) {
        const rw::ItemCardSettings& card = tuning.upgrades[i];
        const std::optional<float> cap = UpgradeCap(card.CardType, tuning.caps);
        // The total assumes every level is bought, one for each entry in Costs. With a Value of 2
        // and five Costs the total is 10: a cap of 10 passes, a cap of 9 stops the load. A card
        // without Costs totals 0.
        if (cap && card.Value * static_cast<float>(card.Costs.size()) > *cap)
            throw engine::TuningError(kUpgradeFile, "[" + std::to_string(i) + "].Value",
                                      "times the number of Costs exceeds the stat's cap in PlayerCapSettings.json");
    }
}

} // namespace

void LoadTuning(const std::filesystem::path& folder) {
    engine::TuningLoader loader(folder);
    GameTuning tuning;
    tuning.levels = loader.Load<rw::LevelSettings>("LevelSettings.json");
    tuning.caps = loader.Load<rw::PlayerCapSettings>("PlayerCapSettings.json");
    tuning.noAds = loader.Load<rw::BuyShopSettings>("NoAdsProduct.json");
    tuning.chests = loader.Load<std::vector<rw::ChestShopSettings>>("ChestShop.json");
    tuning.shop = loader.Load<rw::ShopOffers>(kShopFile);
    // Derived from the shop table, so it must follow that load, and CheckStoreIds must follow it
    // or it would loop over no packs.
    tuning.inAppPacks = tuning.shop.StorePacks();
    CheckStoreIds(tuning);
    tuning.missions = loader.Load<std::vector<rw::Mission>>("Missions.json");
    tuning.weekly = loader.Load<rw::WeeklyRewardsSettings>("WeeklyRewardsSettings.json");
    tuning.upgrades = loader.Load<std::vector<rw::ItemCardSettings>>(kUpgradeFile);
    CheckUpgradeCaps(tuning);
    tuning.skills = loader.Load<rw::SkillTuning>(rw::SkillTuning::kFile);
    tuning.reroll = loader.Load<rw::RerollSettings>("RerollSettings.json");
    // A second load assigns into the same object: references from Tuning() then show the new
    // values, but references to elements inside its lists no longer hold.
    Loaded() = std::move(tuning);
}

const GameTuning& Tuning() {
    if (!Loaded()) throw std::logic_error("the tuning has not been loaded");
    return *Loaded();
}

} // namespace content
