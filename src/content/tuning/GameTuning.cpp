#include "content/tuning/GameTuning.h"

#include "engine/data/TuningLoader.h"
#include "menus/missions/MissionTableRules.h"
#include "menus/rewards/WeeklyRewardsRules.h"

#include <optional>
#include <stdexcept>

namespace content {

namespace {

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
        if (clash)
            throw engine::TuningError(kShopFile, pack.Id,
                                      "shares its Id with a chest or the removal of advertisements");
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
    tuning.inAppPacks = tuning.shop.StorePacks();
    CheckStoreIds(tuning);
    tuning.missions = loader.Load<std::vector<rw::Mission>>("Missions.json");
    tuning.weekly = loader.Load<rw::WeeklyRewardsSettings>("WeeklyRewardsSettings.json");
    tuning.upgrades = loader.Load<std::vector<rw::ItemCardSettings>>("UpgradeCards.json");
    tuning.skills = loader.Load<rw::SkillTuning>(rw::SkillTuning::kFile);
    Loaded() = std::move(tuning);
}

const GameTuning& Tuning() {
    if (!Loaded()) throw std::logic_error("the tuning has not been loaded");
    return *Loaded();
}

} // namespace content
