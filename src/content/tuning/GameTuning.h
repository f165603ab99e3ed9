// The balance tables of assets/tuning that the scenes are built with, read and checked once at the
// program's start. A malformed or incomplete table stops the start with one message that names the
// file and the field (engine::TuningError).
#pragma once
#include "battlefield/skills/SkillTuning.h"
#include "core/save/Mission.h"
#include "core/tuning/BuyShopSettings.h"
#include "core/tuning/ChestShopSettings.h"
#include "core/tuning/ItemCardSettings.h"
#include "core/tuning/LevelSettings.h"
#include "core/tuning/PlayerCapSettings.h"
#include "core/tuning/RerollSettings.h"
#include "core/tuning/ShopOffers.h"
#include "core/tuning/WeeklyRewardsSettings.h"

#include <filesystem>
#include <vector>

namespace content {

struct GameTuning {
    rw::LevelSettings levels;
    rw::PlayerCapSettings caps;
    rw::ShopOffers shop;                         // the shop's packs, exchanges and skins
    std::vector<rw::BuyShopSettings> inAppPacks; // the shop's packs sold for real money
    std::vector<rw::ChestShopSettings> chests;   // the shop's chests and their cool-downs
    rw::BuyShopSettings noAds;                   // the store's removal of advertisements
    std::vector<rw::Mission> missions;
    rw::WeeklyRewardsSettings weekly;
    std::vector<rw::ItemCardSettings> upgrades; // the permanent upgrade cards, in screen order
    rw::SkillTuning skills;                     // the squad's seven skills
    rw::RerollSettings reroll;                  // the item shop's reroll prices
};

// Reads every table from `folder`; throws engine::TuningError.
void LoadTuning(const std::filesystem::path& folder);
// The tables read by LoadTuning.
const GameTuning& Tuning();

} // namespace content
