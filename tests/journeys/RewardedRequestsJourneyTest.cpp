// Journeys through the seven screens that ask for a rewarded advertisement, each by a touch of its own
// button: the battle button without energy, the Gold Drav entry after the day's free one, the
// restart with too little energy, the revive on the game-end screen, the hero and item rerolls and
// the shop's chest. Closed during its countdown the advertisement grants nothing; watched, it grants
// the requester's own reward and no other.
#include "battlefield/waves/WaveManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "interface/battle/CharacterSelectPanelView.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/SquadCardButtonView.h"
#include "interface/eventmap/GoldDravPopUpButton.h"
#include "journeys/BattleJourney.h"
#include "journeys/MenuJourney.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace menujourney;

constexpr float kEarlySeconds = 1.0f;   // inside the advertisement's three-second countdown
constexpr float kWatchedSeconds = 3.5f; // past it
constexpr float kAnswerSeconds = 0.5f;
constexpr const char* kCloseAd = "ServicesModal/AdCard/Close";
constexpr const char* kBody = "Canvas/GamePanel/Body/";
constexpr const char* kCardPick = "Canvas/GamePanel/Body/CardPick";
constexpr const char* kChestAd = "Canvas/Menu/Tabs/Shop/Content/List/Content/Chests/low_chest/Ad";
constexpr const char* kChestTimer = "Canvas/Menu/Tabs/Shop/Content/List/Content/Chests/low_chest/Timer";

std::string InBattle(const char* path) {
    return std::string(kBody) + path;
}

// What the requesters and the bus did while an advertisement was up.
struct BusRecord {
    std::vector<std::string> rewardedDone;
    int rerolls = 0;
    int diamondsEarned = 0;
    int energyEarned = 0;

    BusRecord() { Listen(true); }
    ~BusRecord() { Listen(false); }
    BusRecord(const BusRecord&) = delete;
    BusRecord& operator=(const BusRecord&) = delete;

    void OnRewardedDone(rw::EventArgs& a) { rewardedDone.push_back(dynamic_cast<rw::StringArgs&>(a).value); }
    void OnReroll() { ++rerolls; }
    void OnDiamond(rw::EventArgs& a) { diamondsEarned += dynamic_cast<rw::IntArgs&>(a).value; }
    void OnEnergy(rw::EventArgs& a) { energyEarned += dynamic_cast<rw::IntArgs&>(a).value; }

    void Listen(bool on) {
        using E = rw::EventManager;
        auto bind = [&](rw::EventTypes type, auto operation) {
            on ? E::RegisterEvent(type, this, operation) : E::UnregisterEvent(type, this, operation);
        };
        bind(rw::EventTypes::RewardedDone, &BusRecord::OnRewardedDone);
        bind(rw::EventTypes::Reroll, &BusRecord::OnReroll);
        bind(rw::EventTypes::EarnDiamond, &BusRecord::OnDiamond);
        bind(rw::EventTypes::EarnEnergy, &BusRecord::OnEnergy);
    }
};

// --- the ways to the requesters' screens

void Settle(playtest::Driver& driver) {
    driver.RunFor(kSettleSeconds);
}

// A returning player in the menu with no energy left.
void MenuWithoutEnergy(playtest::Driver& driver) {
    rw::SaveRecord record = ReturningPlayer();
    record.currentEnergy = 0;
    BootWithRecord(driver, record);
    ReachMenu(driver);
}

// A returning player in the menu who has had today's free Gold Drav entry.
void MenuAfterFreeGoldDrav(playtest::Driver& driver) {
    rw::SaveRecord record = ReturningPlayer();
    record.LastGoldDrav = rw::GoldDravPopUpButton::FormatLocalTime(driver.Clock().LocalSeconds());
    BootWithRecord(driver, record);
    ReachMenu(driver);
}

// A run started by the restart of an earlier one: its first card offer is up.
void FirstOffer(playtest::Driver& driver) {
    BootWithRecord(driver, ReturningPlayer(), true);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, kCardPick); }, kSettleSeconds * 2.0f));
    driver.RunFor(1.0f); // the cards have flown in
}

// The same run with a hero taken, the squad fighting.
void Fighting(playtest::Driver& driver) {
    FirstOffer(driver);
    ASSERT_TRUE(battlejourney::TakeOfferedCard(driver));
    Settle(driver);
}

// A stored run revived and going on, with no energy left for a new one.
void RevivedRunWithoutEnergy(playtest::Driver& driver) {
    ASSERT_NE(battlejourney::BootRevivedRun(driver, 1, rw::MapType::Green, 0), nullptr);
    Settle(driver);
}

// The squad has fallen: the game-end screen offers the revive.
void GameEnd(playtest::Driver& driver) {
    Fighting(driver);
    // A chapter is won and its portal taken, which sets the battle screen up again: the revive is
    // offered from the second chapter on.
    rw::GameManager& game = *rw::GameManager::Instance;
    game.WaveManager->WaveCount = 1;
    game.UIManager->GetGamePanelView()->Initialize();
    rw::EventManager::InvokeEvent(rw::EventTypes::Lose);
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, InBattle("GameEnd")); }, kSettleSeconds * 2.0f));
    Settle(driver);
}

// The chapter is won: the item shop opens, with too little run gold for a paid reroll.
void ItemShop(playtest::Driver& driver) {
    Fighting(driver);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, InBattle("ItemShop")); }, kSettleSeconds * 2.0f));
    Settle(driver);
}

void ShopTab(playtest::Driver& driver) {
    BootWithRecord(driver, ReturningPlayer());
    ReachMenu(driver);
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Shop"));
    Settle(driver);
}

// --- the touches that ask

bool TapAndSettle(playtest::Driver& driver, const std::string& path) {
    const bool tapped = driver.TapObject(path);
    driver.RunFor(kAnswerSeconds);
    return tapped;
}

bool TapBattleButton(playtest::Driver& driver) {
    return TapAndSettle(driver, kBattleButton);
}

bool TapGoldDrav(playtest::Driver& driver) {
    return TapAndSettle(driver, "Canvas/Menu/Tabs/Map/GoldDrav");
}

// Pause, restart: the game scene loads again and asks at once, the energy being short.
bool TapRestart(playtest::Driver& driver) {
    if (!TapAndSettle(driver, InBattle("TopBar/Body/Pause"))) return false;
    if (!driver.TapObject(InBattle("Pause/Body/Content/Restart"))) return false;
    // Asked as soon as the scene is up: the countdown starts then.
    return driver.RunUntil([&] { return driver.Services().Ads().CardUp(); }, kBootSeconds);
}

bool TapRevive(playtest::Driver& driver) {
    return TapAndSettle(driver, InBattle("GameEnd/Body/Content/Revive"));
}

bool TapHeroReroll(playtest::Driver& driver) {
    return TapAndSettle(driver, InBattle("CardPick/Body/Content/Reroll"));
}

bool TapItemReroll(playtest::Driver& driver) {
    return TapAndSettle(driver, InBattle("ItemShop/Body/Content/Reroll"));
}

bool TapChestAd(playtest::Driver& driver) {
    return TapAndSettle(driver, kChestAd);
}

// --- what each requester grants

// The kinds on offer in the shown level-up popup, in order.
std::vector<rw::ObjectType> OfferedKinds(playtest::Driver& driver) {
    std::vector<rw::ObjectType> kinds;
    if (auto* offer = driver.World().FindObjectOfType<rw::CharacterSelectPanelView>())
        for (const auto& slot : offer->CardButtons)
            if (const rw::SquadCardButtonView* button = slot.Button.Get()) kinds.push_back(button->Type);
    return kinds;
}

bool RunStarted(playtest::Driver& driver, const BusRecord&) {
    driver.RunFor(kSettleSeconds);
    return Shown(driver, kCardPick); // the run opens with its first card offer
}

bool InEventMap(playtest::Driver& driver, const BusRecord&) {
    return driver.RunUntil([&] { return driver.SceneName() == "EVENT_MAP"; }, kBootSeconds);
}

// The revived run goes on in a reloaded game scene, its revive spent.
bool Revived(playtest::Driver& driver, const BusRecord&) {
    driver.RunFor(kSettleSeconds);
    rw::GameManager* game = rw::GameManager::Instance.Get();
    return game && game->IsGameStart() && driver.Preferences().GetString("AdActive", "") == "AdUsed";
}

bool ItemsRerolled(playtest::Driver&, const BusRecord& bus) {
    return bus.rerolls == 1;
}

bool ChestOpened(playtest::Driver& driver, const BusRecord&) {
    return driver.LabelText(kChestTimer) != "Available";
}

struct Requester {
    const char* name;
    const char* productId;
    void (*reach)(playtest::Driver&);
    bool (*ask)(playtest::Driver&);
    bool (*granted)(playtest::Driver&, const BusRecord&);
};

const Requester kRequesters[] = {
    {"BattleButton", "battlead", MenuWithoutEnergy, TapBattleButton, RunStarted},
    {"GoldDrav", "goldDravAd", MenuAfterFreeGoldDrav, TapGoldDrav, InEventMap},
    {"Restart", "restartBattleAd", RevivedRunWithoutEnergy, TapRestart, RunStarted},
    {"Revive", "revivead", GameEnd, TapRevive, Revived},
    {"HeroReroll", "HeroReroll", FirstOffer, TapHeroReroll, nullptr}, // judged by the offer, below
    {"ItemReroll", "ItemReroll", ItemShop, TapItemReroll, ItemsRerolled},
    {"ShopChest", "low_chest", ShopTab, TapChestAd, ChestOpened},
};

class RewardedRequestsJourney : public testing::TestWithParam<Requester> {
protected:
    // Brings a fresh game to the requester's screen and touches its button; the card is up.
    void Ask() {
        GetParam().reach(driver);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        offerBefore = OfferedKinds(driver);
        storedBefore = Stored(driver);
        ASSERT_TRUE(GetParam().ask(driver)) << "the button was not there to touch";
        ASSERT_TRUE(driver.Services().Ads().CardUp()) << "the touch asked for no advertisement";
    }
    void CloseAdAfter(float seconds) {
        driver.RunFor(seconds);
        ASSERT_TRUE(driver.TapObject(kCloseAd));
        driver.RunFor(kAnswerSeconds);
    }
    bool Granted(const BusRecord& bus) {
        if (GetParam().granted) return GetParam().granted(driver, bus);
        return OfferedKinds(driver) != offerBefore; // a hero reroll shows a new offer
    }

    playtest::Driver driver;
    std::vector<rw::ObjectType> offerBefore;
    rw::SaveRecord storedBefore;
};

TEST_P(RewardedRequestsJourney, ClosedEarlyGrantsNothing) {
    BusRecord bus;
    Ask();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    CloseAdAfter(kEarlySeconds);
    EXPECT_TRUE(bus.rewardedDone.empty()) << testing::PrintToString(bus.rewardedDone);
    EXPECT_FALSE(Granted(bus));
    EXPECT_EQ(driver.World().TimeScale(), 1.0f) << "the clock runs again";
    EXPECT_EQ(Stored(driver).currentDiamond, storedBefore.currentDiamond);
    EXPECT_EQ(Stored(driver).currentEnergy, storedBefore.currentEnergy);
    ExpectNoErrors(driver);
}

TEST_P(RewardedRequestsJourney, WatchedGrantsItsOwnRewardAndNoOther) {
    BusRecord bus;
    Ask();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    CloseAdAfter(kWatchedSeconds);
    EXPECT_EQ(bus.rewardedDone, std::vector<std::string>{GetParam().productId});
    EXPECT_TRUE(Granted(bus));
    // No other requester's reward: the item reroll's, the chest's goods.
    EXPECT_EQ(bus.rerolls, std::string(GetParam().productId) == "ItemReroll" ? 1 : 0);
    if (std::string(GetParam().productId) != "low_chest") {
        EXPECT_EQ(bus.diamondsEarned, 0);
        EXPECT_EQ(bus.energyEarned, 0);
        EXPECT_EQ(Stored(driver).currentEnergy, storedBefore.currentEnergy) << "a run for an advertisement is free";
    }
    EXPECT_EQ(driver.World().TimeScale(), 1.0f) << "the clock runs again";
    ExpectNoErrors(driver);
}

INSTANTIATE_TEST_SUITE_P(Requesters, RewardedRequestsJourney, testing::ValuesIn(kRequesters),
                         [](const testing::TestParamInfo<Requester>& info) { return std::string(info.param.name); });

} // namespace
