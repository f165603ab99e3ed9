// Journeys by touch through the progression screens: a finished run's payout flies in and shows
// again in the last-run popup, a knowledge gift is claimed, an upgrade is bought; each pays once,
// double taps included, and stays so across a restart.
#include "battlefield/waves/WaveManager.h"
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/tuning/GameTuning.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveRecord.h"
#include "engine/animation/Animator.h"
#include "engine/data/Json.h"
#include "engine/data/Reflect.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "journeys/MenuJourney.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace menujourney;
using rw::ItemCardType;

// Follows rewards and upgrades from the tap that grants them to the stored save, and on into
// battle for the bought stats. Each test prepares a save, boots with it, acts on the menu by
// object path and then reads the save back, so what is checked is what was kept and not just what
// a label shows. Restarts and repeated taps are put in between to prove that nothing is paid or
// charged twice. Prices and gifts come from the loaded tuning, so the expected sums follow its
// values.
constexpr float kFlightSeconds = 3.0f;
constexpr const char* kCollect = "Canvas/RewardPile/Collect";

TEST(ProgressionJourney, ARunsPayoutFliesInOnceAndShowsAgainInTheLastRunPopup) {
    playtest::Driver driver;
    rw::SaveRecord record = ReturningPlayer();
    // A starting balance other than zero shows that the payout is added to the gold and does not
    // replace it.
    record.currentGold = 100;
    record.killValue = 250; // a tenth of the kills is paid in gold
    record.WaveCount = 2;
    BootWithRecord(driver, record);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(kSettleSeconds);
    ASSERT_TRUE(Shown(driver, kCollect)) << "the payout waits for a tap";
    // 250 kills give 25 gold.
    EXPECT_EQ(driver.LabelText("Canvas/RewardPile/Text"), "25 Gold");
    ASSERT_TRUE(driver.TapObject(kCollect));
    // The pile offers its rewards one after another: the first tap moves on from gold to
    // experience, the second empties it and hides the button.
    EXPECT_EQ(driver.LabelText("Canvas/RewardPile/Text"), "2 XP");
    ASSERT_TRUE(driver.TapObject(kCollect));
    EXPECT_FALSE(Shown(driver, kCollect));
    driver.RunFor(kFlightSeconds);
    // 100 held plus 25 paid makes 125. Both taps are over by now, so a pile that also paid would
    // show up as a larger sum.
    EXPECT_EQ(Stored(driver).currentGold, 125) << "paid once, by the menu, not by the pile";
    ReachMenu(driver);

    ASSERT_TRUE(driver.TapObject("Canvas/Menu/Tabs/Map/LastRunButton"));
    driver.RunFor(0.5f);
    ASSERT_TRUE(Shown(driver, "Canvas/LastRun"));
    EXPECT_EQ(driver.LabelText("Canvas/LastRun/Body/Text"), "25 Gold");
    ASSERT_TRUE(driver.TapObject("Canvas/LastRun/Body/Collect"));
    // The first tap's flight is still under way, so the button must refuse a second one.
    EXPECT_FALSE(driver.TapObject("Canvas/LastRun/Body/Collect")) << "one flight per tap";
    driver.RunFor(kFlightSeconds);
    const auto& chapters = rw::GameManager::Instance->WaveManager->WaveSettingsArray;
    // The saved WaveCount of 2 stands for the first two chapters, whose experience the popup adds
    // up.
    const int32_t twoChapters = chapters.at(0).EarnExp + chapters.at(1).EarnExp;
    EXPECT_EQ(driver.LabelText("Canvas/LastRun/Body/Text"), std::to_string(twoChapters) + " XP");
    ASSERT_TRUE(driver.TapObject("Canvas/LastRun/Body/Collect"));
    driver.RunFor(kFlightSeconds);
    EXPECT_FALSE(Shown(driver, "Canvas/LastRun"));
    // The popup replays the same 25 gold for show; a second grant would leave 150 here.
    EXPECT_EQ(Stored(driver).currentGold, 125) << "the popup grants nothing";

    driver.Restart();
    ReachMenu(driver);
    EXPECT_FALSE(Shown(driver, kCollect)) << "nothing is paid again";
    EXPECT_EQ(Stored(driver).currentGold, 125);
    ExpectNoErrors(driver);
}

TEST(ProgressionJourney, KnowledgeGiftsOfReachedLevelsPayOnceAcrossTapsAndARestart) {
    playtest::Driver driver;
    rw::SaveRecord record = ReturningPlayer();
    record.currentLevel = 2;
    // Starting from nothing makes the stored gold equal to the gifts, with nothing to subtract.
    record.currentGold = 0;
    BootWithRecord(driver, record);
    ReachMenu(driver);
    ASSERT_TRUE(Shown(driver, "Canvas/Menu/BottomBar/Knowledge/Marker")) << "a gift waits";
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Knowledge"));
    driver.RunFor(kSettleSeconds);
    const auto& levels = content::Tuning().levels.Levels;
    // Level 2 reaches the rows with index 0 and 1, so their two gifts are added up.
    const int32_t gifts = levels[0].EarnVariables[0].Earn + levels[1].EarnVariables[0].Earn;
    EXPECT_EQ(Stored(driver).currentGold, gifts) << "the fill paid both reached rows";
    // Tapping the paid gifts again pays nothing.
    constexpr const char* kRows = "Canvas/Menu/Tabs/Knowledge/Content/Track/Content";
    // The tap itself must land, which shows that the button was reached and that the unchanged
    // gold is no missed touch.
    ASSERT_TRUE(TapRow(driver, kRows, 0, "GiftArea/Gift"));
    ASSERT_TRUE(TapRow(driver, kRows, 1, "GiftArea/Gift"));
    driver.RunFor(0.5f);
    EXPECT_EQ(Stored(driver).currentGold, gifts);
    EXPECT_EQ(Stored(driver).earnedGifts.at(0), true);
    EXPECT_EQ(Stored(driver).earnedGifts.at(1), true);
    // The third row lies above the player's level, so filling the track must leave its gift
    // unclaimed.
    EXPECT_EQ(Stored(driver).earnedGifts.at(2), false);

    driver.Restart();
    ReachMenu(driver);
    // With both reached gifts stored as taken, the marker has nothing left to point to after the
    // restart.
    EXPECT_FALSE(Shown(driver, "Canvas/Menu/BottomBar/Knowledge/Marker"));
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Knowledge"));
    driver.RunFor(kSettleSeconds);
    EXPECT_EQ(Stored(driver).currentGold, gifts);
    ExpectNoErrors(driver);
}

TEST(ProgressionJourney, AnUpgradeBoughtByTapIsPaidOnceAndKept) {
    playtest::Driver driver;
    rw::SaveRecord record = ReturningPlayer();
    content::LoadTuning(engine::FindAssetDir() / "tuning"); // the price is read before the game starts
    const int32_t price = content::Tuning().upgrades[0].Costs[0];
    // The ten gold left over tell a single charge from a balance that was merely emptied.
    record.currentGold = price + 10;
    BootWithRecord(driver, record);
    ReachMenu(driver);
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Upgrade"));
    driver.RunFor(kSettleSeconds);
    ASSERT_TRUE(TapRow(driver, kUpgradeRows, 0));
    ASSERT_TRUE(TapRow(driver, kUpgradeRows, 0)); // the second tap finds too little gold
    driver.RunFor(kSettleSeconds);
    // A price charged twice or not at all would leave some other sum than 10.
    EXPECT_EQ(Stored(driver).currentGold, 10);
    ASSERT_FALSE(Stored(driver).Levels.empty());
    EXPECT_EQ(Stored(driver).Levels[0], 1);
    // The level and the health it brings are stored separately, so both are checked.
    EXPECT_GT(Stored(driver).UpgHealth, 0.0f);

    driver.Restart();
    ReachMenu(driver);
    EXPECT_EQ(Stored(driver).Levels[0], 1);
    EXPECT_EQ(Stored(driver).currentGold, 10);

    // In battle the squad starts with the bought health, as the pause popup's statistics show.
    StartRunAndTakeAHero(driver);
    ASSERT_TRUE(driver.TapObject("Canvas/GamePanel/Body/TopBar/Body/Pause"));
    driver.RunFor(0.5f);
    ASSERT_TRUE(driver.TapObject("Canvas/GamePanel/Body/Pause/Body/Tabs/StatsTab"));
    driver.Step();
    const auto& upgrade = content::Tuning().upgrades[0];
    // The row shows the bought value against its cap, the value cut to a whole number: 5.0 with a
    // cap of 100 would read 5/100.
    const std::string health =
        std::to_string(static_cast<int>(upgrade.Value)) + "/" + std::to_string(content::Tuning().caps.Health);
    // Rows are addressed by position, so this depends on health staying at index 1 of the
    // statistics list.
    EXPECT_EQ(RowLabel(driver, "Canvas/GamePanel/Body/Pause/Body/StatsPage/List/Content", 1, "Value"), health);
    ExpectNoErrors(driver);
}

// A bought level of the attack-speed, move-speed and harvesting cards shows in battle: the heroes
// swing faster, the squad's circle moves faster, pickups are drawn from further away.
struct StatInBattle {
    ItemCardType card;
    // What the battle reads of the stat, given the squad and the run's stat pool.
    float (*read)(const rw::SquadManager&, const rw::ItemSpecificEfects&);
    // What that reads with `bought` added to the stat.
    float (*expected)(const rw::SquadManager&, float bought);
};

float HeroSwing(const rw::PlayerController& hero) {
    const engine::Animator* animator = hero.playerVariables->Animator.Get();
    // The animator may sit on a child of the hero, so the children are searched when the reference
    // is empty. With none found the result is 0, which lies below the slowest swing and so fails
    // the comparison.
    if (!animator) animator = hero.Owner().GetComponentInChildren<engine::Animator>();
    return animator ? animator->GetFloat("AttackSpeed") : 0.0f;
}

constexpr float kSlowestSwing = 0.5f; // the attack clip never plays slower than half speed

// One entry per stat: the first function reads the value the battle uses, the second works out
// what it should be. The lambdas capture nothing, as they are stored as plain function pointers.
const StatInBattle kStatsInBattle[] = {
    {ItemCardType::AttackSpeed,
     [](const rw::SquadManager& squad, const rw::ItemSpecificEfects&) { return HeroSwing(*squad.Players.at(0)); },
     [](const rw::SquadManager& squad, float bought) {
         const float extra = squad.Players.at(0)->playerVariables->PlayerSettings.ExtraAttackSpeed;
         // With an extra of 0.5 and 0.2 bought this gives 1 + 0.2 * 1.5 * 0.5 + 0.5 = 1.65. An
         // extra of -0.8 with nothing bought gives 0.2, which is raised to 0.5.
         return std::max(kSlowestSwing, 1.0f + bought * (extra + 1.0f) * 0.5f + extra);
     }},
    {ItemCardType::MoveSpeed,
     [](const rw::SquadManager& squad, const rw::ItemSpecificEfects&) { return squad.CircleAreaController->speed; },
     [](const rw::SquadManager& squad, float bought) {
         // The bought amount is added flat to the squad's base speed, with no factor.
         return squad.CircleAreaController->squadSettings.AreaMoveSpeed + bought;
     }},
    {ItemCardType::Harvesting,
     [](const rw::SquadManager& squad, const rw::ItemSpecificEfects&) { return squad.GetCollectibleRadius(); },
     [](const rw::SquadManager& squad, float bought) { return squad.squadSettings.CollectibleRadius + bought; }},
};

class UpgradeInBattle : public testing::TestWithParam<StatInBattle> {};

TEST_P(UpgradeInBattle, ALevelBoughtByTapRaisesTheStatTheSquadFightsWith) {
    content::LoadTuning(engine::FindAssetDir() / "tuning"); // the price is read before the game starts
    const auto& cards = content::Tuning().upgrades;
    const auto found = std::ranges::find(cards, GetParam().card, &rw::ItemCardSettings::CardType);
    ASSERT_NE(found, cards.end());
    // Copied: the game loads its tuning again when it starts.
    const rw::ItemCardSettings card = *found;
    // The position in the tuning doubles as the row to tap, so the upgrade list must show its
    // cards in tuning order.
    const auto row = static_cast<size_t>(found - cards.begin());
    ASSERT_GT(card.Costs.size(), 1u) << "more than one level to buy";
    playtest::Driver driver;
    rw::SaveRecord record = ReturningPlayer();
    // Exactly the first level's price, so the purchase must bring the gold to zero.
    record.currentGold = card.Costs[0];
    BootWithRecord(driver, record);
    ReachMenu(driver);
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Upgrade"));
    driver.RunFor(kSettleSeconds);
    ASSERT_TRUE(TapRow(driver, kUpgradeRows, row));
    driver.RunFor(0.5f);
    EXPECT_EQ(Stored(driver).currentGold, 0);
    // With three costs in the tuning, for example, the label must read 1 / 3 after one purchase.
    EXPECT_EQ(RowLabel(driver, kUpgradeRows, row, "Level/Text"), "1 / " + std::to_string(card.Costs.size()))
        << "one level bought, more to come";

    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Map"));
    driver.RunFor(kSettleSeconds);
    StartRunAndTakeAHero(driver);
    auto* squad = driver.World().FindObjectOfType<rw::SquadManager>();
    auto* items = driver.World().FindObjectOfType<rw::ItemSpecificEfects>();
    // Stops here when the battle has no squad or no hero, since the functions of the table use
    // both without checking.
    ASSERT_TRUE(squad && items && !squad->Players.empty() && squad->Players[0]);
    // Working out the same formula with nothing bought gives the value to beat, taken from the
    // very squad being measured.
    const float unbought = GetParam().expected(*squad, 0.0f);
    EXPECT_FLOAT_EQ(GetParam().read(*squad, *items), GetParam().expected(*squad, card.Value));
    // Equality alone would also pass if the bought amount were zero or the lower limit hid it; the
    // strict comparison rules that out.
    EXPECT_GT(GetParam().read(*squad, *items), unbought) << "the bought level is felt in battle";
    ExpectNoErrors(driver);
}

INSTANTIATE_TEST_SUITE_P(ProgressionJourney, UpgradeInBattle, testing::ValuesIn(kStatsInBattle),
                         [](const testing::TestParamInfo<StatInBattle>& info) {
                             // The card's enum name becomes the test's suffix, for example
                             // MoveSpeed, so a card can appear once in the table.
                             return std::string(engine::EnumName(info.param.card));
                         });

} // namespace
