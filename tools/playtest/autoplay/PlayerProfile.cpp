// The three stored players of the automatic player, built on the new player's record.
#include "playtest/autoplay/PlayerProfile.h"

#include "content/scenes/NewPlayerRecord.h"
#include "content/tuning/GameTuning.h"
#include "engine/data/Json.h"
#include "playtest/driver/Driver.h"

#include <algorithm>
#include <utility>

namespace playtest {

namespace {

// Builds a save record for one of three kinds of player and starts the game on it. Record fills in
// the new player's record first, then Unlock opens heroes and UpgradeLevel decides how much of
// each upgrade card counts as bought. Store needs a game that has booted once, since the cards
// come from the tuning; it writes the record to the preferences and boots again so that the game
// reads it.
constexpr int kTutorialsDone = 2;
constexpr int kMidUpgradeLevel = 2; // of each upgrade card's five
constexpr int kMidHeroesEarned = 3; // of the heroes that do not come with the game
constexpr int kMidMenuLevel = 8;
constexpr int kMaxMenuLevel = 30;
constexpr int kEnergy = 100; // enough for every battle of a session
constexpr int kMidGold = 1500;
constexpr int kMaxGold = 20000;

// Where each upgrade card's bought value is kept in the record.
float* StoredUpgrade(rw::SaveRecord& record, rw::ItemCardType type) {
    using rw::ItemCardType;
    // A card type missing from this table gives null, and Record then stores its level without
    // adding to a value. The pointer returned points into the record passed in and lives no longer
    // than it.
    const std::pair<ItemCardType, float rw::SaveRecord::*> fields[] = {
        {ItemCardType::MaxHp, &rw::SaveRecord::UpgHealth},
        {ItemCardType::Damage, &rw::SaveRecord::UpgDamage},
        {ItemCardType::AttackSpeed, &rw::SaveRecord::UpgAttackSpeed},
        {ItemCardType::Armor, &rw::SaveRecord::UpgArmor},
        {ItemCardType::CritChance, &rw::SaveRecord::UpgCrit},
        {ItemCardType::DodgeChance, &rw::SaveRecord::UpgDodge},
        {ItemCardType::HpRegen, &rw::SaveRecord::UpgHPRegen},
        {ItemCardType::LifeSteal, &rw::SaveRecord::UpgLifeSteal},
        {ItemCardType::AttackRange, &rw::SaveRecord::UpgAttackRange},
        {ItemCardType::Harvesting, &rw::SaveRecord::UpgHarvesting},
        {ItemCardType::MoveSpeed, &rw::SaveRecord::UpgMoveSpeed},
    };
    for (const auto& [kind, field] : fields)
        if (kind == type) return &(record.*field);
    return nullptr;
}

} // namespace

// The names are matched exactly, in lower case, and are the ones Name gives back.
std::optional<PlayerProfile> PlayerProfile::Parse(std::string_view name) {
    if (name == "new") return PlayerProfile(Kind::New);
    if (name == "mid") return PlayerProfile(Kind::Mid);
    if (name == "max") return PlayerProfile(Kind::Max);
    return std::nullopt;
}

std::string PlayerProfile::Name() const {
    switch (kind_) {
    case Kind::New:
        return "new";
    case Kind::Mid:
        return "mid";
    case Kind::Max:
        return "max";
    }
    return "new";
}

int PlayerProfile::UpgradeLevel(const rw::ItemCardSettings& card) const {
    // A card has one cost for each level, so the number of costs is its highest level.
    int top = static_cast<int>(card.Costs.size());
    switch (kind_) {
    case Kind::New:
        return 0;
    case Kind::Mid:
        // A card with five costs gets level 2, one with a single cost gets 1, and one without
        // costs stays at 0.
        return std::min(kMidUpgradeLevel, top);
    case Kind::Max:
        return top;
    }
    return 0;
}

void PlayerProfile::Unlock(rw::SaveRecord& record) const {
    int earned = 0;
    for (rw::CharacterCards& hero : record.Cards) {
        // Heroes already open are not counted, so the middle player gets the first three closed
        // ones in the record's order.
        if (hero.IsOpened) continue;
        if (kind_ == Kind::Max || (kind_ == Kind::Mid && earned < kMidHeroesEarned)) {
            hero.IsOpened = true;
            ++earned;
        }
    }
    record.openedHeroCount = earned;
}

rw::SaveRecord PlayerProfile::Record(const std::vector<rw::ItemCardSettings>& upgrades) const {
    rw::SaveRecord record;
    // Has to come first: the lines below replace or add to what it sets.
    content::FillNewPlayerRecord(record);
    record.IsLocal = true;
    record.AcceptTerm = true;
    record.TutorialCount = kTutorialsDone;
    record.currentEnergy = kEnergy;
    Unlock(record);
    // Levels holds one entry for each card in the order given, so the new player's entries are
    // dropped before these are added.
    record.Levels.clear();
    for (const rw::ItemCardSettings& card : upgrades) {
        int level = UpgradeLevel(card);
        record.Levels.push_back(level);
        record.totalUpgradeCount += level;
        // Added to the value the new player starts with: a card worth 3 at level 2 raises it by 6.
        if (float* stored = StoredUpgrade(record, card.CardType)) *stored += card.Value * static_cast<float>(level);
    }
    // The new player matches neither branch and keeps the level and gold already in the record.
    if (kind_ == Kind::Mid) {
        record.currentLevel = kMidMenuLevel;
        record.currentGold = kMidGold;
    } else if (kind_ == Kind::Max) {
        record.currentLevel = kMaxMenuLevel;
        record.currentGold = kMaxGold;
    }
    return record;
}

void PlayerProfile::Store(Driver& driver) const {
    if (!driver.Running()) driver.Boot(); // the tuning is read at the game's start
    driver.Preferences().SetString("SaveData", engine::ToJson(Record(content::Tuning().upgrades)));
    driver.Preferences().SetInt("Saved", 0);
    // Saved before the game is killed, so that the next boot finds the record.
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
}

} // namespace playtest
