// The heroes' pictures: every portrait, skin picture and banner a hero card names is drawn from a file
// of its own, so that the heroes tab and the card pick never show the stand-in for a hero.
#include "characters/draft/DraftTuning.h"
#include "engine/data/TuningLoader.h"
#include "engine/ui/IconCache.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
constexpr int kTestPixels = 64;

void ExpectDrawn(const std::string& card, const char* role, const std::string& name) {
    ASSERT_FALSE(name.empty()) << card << " names no " << role;
    EXPECT_TRUE(fs::exists(engine::ui::IconCache::Folder() / (name + ".svg")))
        << card << "'s " << role << " " << name << " has no file";
    EXPECT_NE(engine::ui::IconCache::Get(name, kTestPixels), nullptr) << card << "'s " << role << " " << name;
}

TEST(HeroPictures, EveryPictureAHeroCardNamesHasItsFile) {
    rw::DraftTuning draft = rw::DraftTuning::Load(engine::TuningLoader());
    int heroes = 0;
    for (const auto& [key, card] : draft.SquadCards) {
        if (card.SquadObjectType != rw::SquadObjectType::Character) continue;
        ++heroes;
        ExpectDrawn(key, "icon", card.Icon);
        EXPECT_FALSE(card.Skins.empty()) << key << " has no skin";
        for (const rw::SkinParameters& skin : card.Skins) {
            ExpectDrawn(key, "description picture", skin.DescIcon);
            ExpectDrawn(key, "banner", skin.Banner);
            ExpectDrawn(key, "skin picture", skin.SkinIcon);
        }
    }
    EXPECT_GT(heroes, 0);
}

} // namespace
