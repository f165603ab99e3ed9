// A journey from a record with every permanent upgrade bought to level 5 into a run started by
// touch: the hero taken from the first offer, heroes joining later and a merged hero fight with the
// upgraded health and damage, and the run's stat pool carries the other upgraded stats within caps.
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "content/tuning/GameTuning.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Reflect.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "journeys/BattleJourney.h"
#include "journeys/MenuJourney.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using rw::ItemCardType;
using rw::ObjectType;

using namespace menujourney;

constexpr int kBoughtLevel = 5;

// What the upgrade screen would have written after buying every card up to `level`.
rw::SaveRecord UpgradedRecord(int level) {
    rw::SaveRecord record = ReturningPlayer();
    for (const rw::ItemCardSettings& card : content::Tuning().upgrades) {
        record.Levels.push_back(level);
        float total = card.Value * static_cast<float>(level);
        switch (card.CardType) {
        case ItemCardType::MaxHp:
            record.UpgHealth += total;
            break;
        case ItemCardType::Damage:
            record.UpgDamage += total;
            break;
        case ItemCardType::AttackSpeed:
            record.UpgAttackSpeed += total;
            break;
        case ItemCardType::Armor:
            record.UpgArmor += total;
            break;
        case ItemCardType::CritChance:
            record.UpgCrit += total;
            break;
        case ItemCardType::DodgeChance:
            record.UpgDodge += total;
            break;
        case ItemCardType::HpRegen:
            record.UpgHPRegen += total;
            break;
        case ItemCardType::LifeSteal:
            record.UpgLifeSteal += total;
            break;
        case ItemCardType::AttackRange:
            record.UpgAttackRange += total;
            break;
        case ItemCardType::Harvesting:
            record.UpgHarvesting += total;
            break;
        case ItemCardType::MoveSpeed:
            record.UpgMoveSpeed += total;
            break;
        default:
            break;
        }
    }
    return record;
}

// Health = record health + pool health; damage = record damage raised by the pool's percent.
void ExpectUpgradedHeroes(const rw::SquadManager& squad, const rw::ItemSpecificEfects& items) {
    ASSERT_FALSE(squad.Players.empty());
    EXPECT_GT(items.CappedHealth, 0.0f);
    for (const auto& hero : squad.Players) {
        ASSERT_TRUE(hero);
        const rw::PlayeerSettings& p = hero->playerVariables->PlayerSettings;
        const float health = static_cast<float>(p.Health) + items.CappedHealth;
        const float damage = static_cast<float>(p.Damage) * (1.0f + items.CappedDamage / 100.0f);
        SCOPED_TRACE(std::string(engine::EnumName(hero->GetObjectType())));
        EXPECT_FLOAT_EQ(hero->maxHeath, health);
        EXPECT_FLOAT_EQ(hero->health, health);
        EXPECT_FLOAT_EQ(hero->damage, damage);
    }
}

TEST(UpgradedSquadJourney, AHeroTakenInARunFightsWithThePermanentUpgrades) {
    content::LoadTuning(engine::FindAssetDir() / "tuning"); // the record is built before the game starts
    const rw::SaveRecord record = UpgradedRecord(kBoughtLevel);
    ASSERT_GT(record.UpgHealth, 0.0f);
    ASSERT_GT(record.UpgDamage, 0.0f);
    playtest::Driver driver;
    BootWithRecord(driver, record);
    ReachMenu(driver);
    StartRunAndTakeAHero(driver);

    auto* squad = driver.World().FindObjectOfType<rw::SquadManager>();
    auto* items = driver.World().FindObjectOfType<rw::ItemSpecificEfects>();
    ASSERT_TRUE(squad && items);
    const rw::PlayerCapSettings& caps = items->PlayerCaps;
    EXPECT_FLOAT_EQ(items->CappedHealth, std::min(record.UpgHealth, static_cast<float>(caps.Health)));
    EXPECT_FLOAT_EQ(items->CappedDamage, std::min(record.UpgDamage, static_cast<float>(caps.Attack)));
    EXPECT_FLOAT_EQ(items->CappedArmorRadius, std::min(record.UpgArmor, static_cast<float>(caps.Armor)));
    EXPECT_FLOAT_EQ(items->CappedCritChance, std::min(record.UpgCrit, static_cast<float>(caps.CritChance)));
    EXPECT_FLOAT_EQ(items->CappedDodgeChance, std::min(record.UpgDodge, static_cast<float>(caps.DodgeChance)));
    // Every level of these is felt: the last one still stays under the run's cap.
    EXPECT_FLOAT_EQ(items->CappedAttackSpeed, record.UpgAttackSpeed);
    EXPECT_FLOAT_EQ(items->CappedSpeed, record.UpgMoveSpeed);
    EXPECT_FLOAT_EQ(items->CappedHarvesting, record.UpgHarvesting);

    ExpectUpgradedHeroes(*squad, *items);

    // Heroes that join later, and the merged form three Archers make, are set up from the same pool.
    battlejourney::AddHeroes({ObjectType::Archer, ObjectType::Archer, ObjectType::Archer});
    driver.RunFor(kSettleSeconds);
    const bool merged = std::ranges::any_of(
        squad->Players, [](const auto& hero) { return hero && hero->GetObjectType() == ObjectType::ArcherBig; });
    EXPECT_TRUE(merged);
    ExpectUpgradedHeroes(*squad, *items);
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

} // namespace
