// The cards' pictures: every icon a card's tuning names is drawn from a file of its own, so that no
// card in the pick or the shop silently falls back to the stand-in, and no two cards share a look.
#include "characters/draft/DraftTuning.h"
#include "engine/data/TuningLoader.h"
#include "engine/ui/IconCache.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr int kTestPixels = 64;
constexpr int kMinOutlinePixels = 40; // a real icon carries its dark outline all round

// Icons named by the item cards and by the skill and upgrade cards. Hero cards show portraits drawn
// from the models; those are checked where the portraits are made.
std::vector<std::string> CardIcons() {
    rw::DraftTuning draft = rw::DraftTuning::Load(engine::TuningLoader());
    std::vector<std::string> names;
    for (const rw::InGameItemCardSettings& item : draft.ItemCards)
        names.push_back(item.Icon);
    for (const auto& [key, card] : draft.SquadCards)
        if (card.SquadObjectType != rw::SquadObjectType::Character) names.push_back(card.Icon);
    return names;
}

bool IsCardIconFile(const std::string& stem) {
    for (const char* prefix : {"item_", "skill_", "upgrade_"})
        if (stem.starts_with(prefix)) return true;
    return false;
}

int OutlinePixels(const engine::Image& image) {
    int dark = 0;
    for (glm::u8vec4 p : image.Pixels())
        dark += p.a > 200 && p.r < 60 && p.g < 60 && p.b < 90;
    return dark;
}

TEST(CardIcons, EveryCardNamesAFileOfItsOwn) {
    std::vector<std::string> names = CardIcons();
    EXPECT_EQ(names.size(), 46u + 7u + 14u); // items, skills, merged heroes' upgrades
    std::set<std::string> seen;
    for (const std::string& name : names) {
        EXPECT_TRUE(seen.insert(name).second) << name << " is the icon of two cards";
        EXPECT_TRUE(IsCardIconFile(name)) << name << " is an interface icon, not a card's own";
        EXPECT_TRUE(fs::exists(engine::ui::IconCache::Folder() / (name + ".svg"))) << name << " has no file";
    }
    // And no card picture lies about unused, which a renamed card would leave behind.
    for (const fs::directory_entry& file : fs::directory_iterator(engine::ui::IconCache::Folder())) {
        std::string stem = file.path().stem().string();
        if (IsCardIconFile(stem)) {
            EXPECT_TRUE(seen.contains(stem)) << stem << " is named by no card";
        }
    }
}

TEST(CardIcons, EachDrawsAPictureUnlikeEveryOther) {
    std::map<std::string, std::string> drawn; // the pixels' bytes, to the icon that drew them
    for (const fs::directory_entry& file : fs::directory_iterator(engine::ui::IconCache::Folder())) {
        std::string stem = file.path().stem().string();
        auto image = engine::ui::IconCache::Get(stem, kTestPixels);
        ASSERT_TRUE(image) << stem;
        if (IsCardIconFile(stem)) {
            EXPECT_GT(OutlinePixels(*image), kMinOutlinePixels) << stem;
        }
        const std::vector<glm::u8vec4>& pixels = image->Pixels();
        std::string bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(glm::u8vec4));
        auto [other, fresh] = drawn.emplace(std::move(bytes), stem);
        EXPECT_TRUE(fresh) << stem << " draws the same picture as " << other->second;
    }
}

} // namespace
