// Journeys through the game's advertisements and store: each rewarded request is answered with its
// own identifier only when watched to the end, interstitials follow every second won chapter and a
// continue until their removal is bought, the clock runs again after every advertisement, and a pack
// is paid exactly once whatever the store or a killed process does in between.
#include "battlefield/waves/WaveManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "menus/economy/StatsManager.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"
#include "services/console/SampleTest.h"
#include "services/glue/InAppManager.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalBilling.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

namespace {

using Behaviour = Trelmore::ServiceControl::Behaviour;

// Plays the game's advertisements and purchases against local services, raising requests on the
// event bus and tapping the service cards as a player would. A BusRecord listens while it is alive
// and keeps what was paid or answered, so a test compares complete lists and catches double
// payments as well as missing ones. The fixture starts each test from a stored save in the GAME
// scene. Service behaviours are set before the request they should affect, and time has to be run
// after a tap before its answer can be checked.
constexpr float kSceneSeconds = 5.0f;
constexpr float kAnswerSeconds = 0.5f;
// Long enough for a closed advertisement to count as watched; the early close in the rewarded test
// waits one second instead.
constexpr float kPastCountdownSeconds = 3.5f;
constexpr const char* kCloseAd = "ServicesModal/AdCard/Close";
constexpr const char* kBuy = "ServicesModal/StoreSheet/Buy";
constexpr int32_t kGoldPack = 5000; // assets/tuning/ShopOffers.json

// What the glue raised on the bus, in order.
struct BusRecord {
    std::vector<std::string> rewardedDone, inApp;
    std::vector<std::pair<rw::EventTypes, int32_t>> earned;
    int turnOffAds = 0;

    // The cast to a reference throws when an event carries another argument type, so a wrong
    // payload fails the test instead of being read as a number.
    static int32_t Amount(rw::EventArgs& a) { return dynamic_cast<rw::IntArgs&>(a).value; }

    // The bus is handed this object's address, so a record must stay where it was built and
    // unregister before it is destroyed.
    BusRecord() { Listen(true); }
    ~BusRecord() { Listen(false); }

    void OnRewardedDone(rw::EventArgs& a) { rewardedDone.push_back(dynamic_cast<rw::StringArgs&>(a).value); }
    void OnInApp(rw::EventArgs& a) { inApp.push_back(dynamic_cast<rw::StringArgs&>(a).value); }
    void OnTurnOffAds() { ++turnOffAds; }
    // The menu also hands over a finished run's gold at every start, often none: only amounts count.
    void OnGold(rw::EventArgs& a) {
        if (Amount(a) != 0) earned.push_back({rw::EventTypes::EarnGold, Amount(a)});
    }
    void OnDiamond(rw::EventArgs& a) { earned.push_back({rw::EventTypes::EarnDiamond, Amount(a)}); }
    void OnEnergy(rw::EventArgs& a) { earned.push_back({rw::EventTypes::EarnEnergy, Amount(a)}); }

    // Registering and unregistering share one list of pairs, so a handler added here is also
    // removed by the destructor.
    void Listen(bool on) {
        using E = rw::EventManager;
        auto bind = [&](rw::EventTypes type, auto operation) {
            on ? E::RegisterEvent(type, this, operation) : E::UnregisterEvent(type, this, operation);
        };
        bind(rw::EventTypes::RewardedDone, &BusRecord::OnRewardedDone);
        bind(rw::EventTypes::InAppEvent, &BusRecord::OnInApp);
        bind(rw::EventTypes::TurnOffAds, &BusRecord::OnTurnOffAds);
        bind(rw::EventTypes::EarnGold, &BusRecord::OnGold);
        bind(rw::EventTypes::EarnDiamond, &BusRecord::OnDiamond);
        bind(rw::EventTypes::EarnEnergy, &BusRecord::OnEnergy);
    }
};

void Raise(rw::EventTypes type, const std::string& text) {
    // The argument object ends with this call, so a listener that keeps the text has to copy it,
    // as BusRecord does.
    rw::StringArgs args(text);
    rw::EventManager::InvokeEvent(type, args);
}

class MonetisationJourney : public ::testing::Test {
protected:
    void SetUp() override {
        // The first boot serves to reach the preferences. The save is written and flushed before
        // the kill, so that the second boot starts from the returning player.
        driver.Boot();
        driver.Preferences().SetString("SaveData", engine::ToJson(playtest::ReturningPlayer()));
        driver.Preferences().Save();
        driver.Kill();
        BootIntoGame();
    }
    void TearDown() override {
        // The count must match exactly: a missing expected error fails the test just as an extra
        // one does. The first logged line is shown as a hint.
        EXPECT_EQ(driver.Errors(), expectedErrors) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
    }

    void BootIntoGame() {
        driver.Boot();
        ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kSceneSeconds));
        driver.RunFor(kAnswerSeconds); // the store and the advertisements answer their set-up
    }
    // The run's chapter counter, which the battlefield keeps.
    rw::WaveManager& Waves() {
        rw::GameManager& game = *rw::GameManager::Instance;
        // A manager that is already set is reused, so a count written by a test is still there at
        // the next call.
        if (!game.WaveManager) {
            // Only its counter is read here: kept inactive, it runs no chapters of its own.
            engine::SceneObject& holder = driver.World().CreateObject("Waves");
            // Switched off before the component is added, so the manager is never part of an
            // active object.
            holder.SetActive(false);
            game.WaveManager = holder.AddComponent<rw::WaveManager>();
        }
        return *game.WaveManager;
    }
    Trelmore::LocalAd& Ads() { return driver.Services().Ads(); }
    Trelmore::LocalBilling& Store() { return driver.Services().Store(); }

    // The time given decides the outcome: below the countdown the close abandons the
    // advertisement, beyond it the reward is due. It also asserts that a card is up, so calling it
    // checks that an advertisement was shown.
    void WatchAd(float seconds) {
        ASSERT_TRUE(Ads().CardUp());
        driver.RunFor(seconds);
        ASSERT_TRUE(driver.TapObject(kCloseAd));
        driver.RunFor(kAnswerSeconds);
    }
    // Returns right after the tap without waiting for the store's answer, which leaves the caller
    // free to wait, change the scene or kill the game.
    void Buy(const std::string& sku) {
        Raise(rw::EventTypes::Purchase, sku);
        driver.RunFor(kAnswerSeconds);
        ASSERT_TRUE(driver.TapObject(kBuy));
    }

    playtest::Driver driver;
    int expectedErrors = 0; // a garbled answer is logged as an error by the facade
};

TEST_F(MonetisationJourney, EachRewardedRequestIsAnsweredWithItsOwnIdentifierOnlyWhenWatched) {
    const std::pair<const char*, const char*> requests[] = {
        {"GoldDravAd", "goldDravAd"},   {"HeroReroll", "HeroReroll"}, {"RestartBattle", "restartBattleAd"},
        {"MediumChest", "shopChestAd"}, {"Revive", "revivead"},       {"Battle", "battlead"},
        {"ItemReroll", "ItemReroll"},
    };
    for (auto [label, product] : requests) {
        // A fresh record for each pair keeps the answers of earlier requests out of the comparison
        // below.
        BusRecord bus;
        // The label goes out for reporting and the product for the request itself. For MediumChest
        // the answer must be shopChestAd, not the label.
        Raise(rw::EventTypes::RewardedEvent, label);
        Raise(rw::EventTypes::RewardedAd, product);
        WatchAd(1.0f); // closed during the countdown
        EXPECT_TRUE(bus.rewardedDone.empty()) << product << " closed early";
        EXPECT_EQ(driver.World().TimeScale(), 1.0f) << product;

        Raise(rw::EventTypes::RewardedAd, product);
        WatchAd(kPastCountdownSeconds);
        // Comparing the whole list also proves that the request closed early is not answered late:
        // one entry, from the second viewing.
        EXPECT_EQ(bus.rewardedDone, std::vector<std::string>{product});
        EXPECT_EQ(driver.World().TimeScale(), 1.0f) << product;
    }
}

TEST_F(MonetisationJourney, InterstitialsFollowEverySecondWonChapterAndAContinueUntilRemovalIsBought) {
    // Counts 1 and 3 must show nothing, 2 and 4 must raise a card, which is then watched so that
    // the next round starts with none up.
    for (int32_t won = 1; won <= 4; ++won) {
        Waves().WaveCount = won;
        rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
        driver.Step();
        EXPECT_EQ(Ads().CardUp(), won % 2 == 0) << "after won chapter " << won;
        if (Ads().CardUp()) WatchAd(kPastCountdownSeconds);
        EXPECT_EQ(driver.World().TimeScale(), 1.0f);
    }
    rw::EventManager::InvokeEvent(rw::EventTypes::ContinueChapter);
    driver.Step();
    WatchAd(kPastCountdownSeconds);

    BusRecord bus;
    Buy("noads");
    // Buy ends at the tap, so the answer and the consume that follows it need this time to arrive.
    driver.RunFor(kAnswerSeconds);
    EXPECT_EQ(bus.inApp, std::vector<std::string>{"noads"});
    EXPECT_EQ(bus.turnOffAds, 1);
    EXPECT_TRUE(bus.earned.empty());
    EXPECT_TRUE(Store().OwnedPurchases().empty()) << "the removal is consumed too";

    // Counting the calls, rather than looking for a card, also catches an advertisement that came
    // and went in between.
    const int shown = Ads().ShowCalls();
    // An even count, for which the loop above expects an interstitial, so silence here can be put
    // down to the purchase.
    Waves().WaveCount = 6;
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    rw::EventManager::InvokeEvent(rw::EventTypes::ContinueChapter);
    driver.RunFor(kAnswerSeconds);
    EXPECT_EQ(Ads().ShowCalls(), shown);

    // The removal is kept, and rewarded advertisements are still offered to its owner.
    driver.Restart();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kSceneSeconds));
    driver.RunFor(kAnswerSeconds);
    rw::EventManager::InvokeEvent(rw::EventTypes::ContinueChapter);
    driver.Step();
    EXPECT_FALSE(Ads().CardUp());
    Raise(rw::EventTypes::RewardedAd, "revivead");
    WatchAd(kPastCountdownSeconds);
    // The record was made before the restart and goes on listening through it, so this also shows
    // that nothing was answered earlier.
    EXPECT_EQ(bus.rewardedDone, std::vector<std::string>{"revivead"});
}

TEST_F(MonetisationJourney, APackIsPaidOnceWhenTheGameIsKilledBeforeItsAnswerArrives) {
    // Set before the purchase, so that the store completes it while the answer is held back.
    driver.Services().Control().Set("billing.purchase", Behaviour::Pending);
    Buy("energy_pack");
    driver.RunFor(kAnswerSeconds);
    driver.Kill(); // paid in the store; the answer never reached the game

    // Listening starts before the boot because the payment is made during it; a record built
    // afterwards would miss it.
    BusRecord bus;
    BootIntoGame();
    driver.RunFor(kAnswerSeconds);
    using E = rw::EventTypes;
    // One pack pays two currencies, and the order is part of the check: 30 energy first, then 1000
    // gold.
    EXPECT_EQ(bus.earned, (std::vector<std::pair<E, int32_t>>{{E::EarnEnergy, 30}, {E::EarnGold, 1000}}));
    EXPECT_TRUE(Store().OwnedPurchases().empty());

    // A further start with the same record must add nothing, so the size stays at two.
    driver.Kill();
    BootIntoGame();
    driver.RunFor(kAnswerSeconds);
    EXPECT_EQ(bus.earned.size(), 2u) << "not paid again";
}

TEST_F(MonetisationJourney, APackIsPaidOnceWhenTheGameIsKilledWhileItsConsumeIsAnswered) {
    driver.Services().Control().Set("billing.consume", Behaviour::Pending);
    Buy("gold_pack");
    driver.RunFor(kAnswerSeconds);
    // Unlike in the test above, the store no longer lists the pack when the game dies, so the list
    // of owned purchases alone cannot lead to the payment after the restart.
    EXPECT_TRUE(Store().OwnedPurchases().empty()) << "consumed in the store";
    driver.Kill(); // the consume's answer never reached the game

    BusRecord bus;
    BootIntoGame();
    driver.RunFor(kAnswerSeconds);
    using E = rw::EventTypes;
    EXPECT_EQ(bus.earned, (std::vector<std::pair<E, int32_t>>{{E::EarnGold, kGoldPack}}));
    driver.Kill();
    BootIntoGame();
    EXPECT_EQ(bus.earned.size(), 1u);
}

TEST_F(MonetisationJourney, ASecondPurchaseWhileOneRunsIsIgnored) {
    BusRecord bus;
    Raise(rw::EventTypes::Purchase, "gold_pack");
    // No time passes between the two requests, so the second arrives while the first is still
    // running.
    Raise(rw::EventTypes::Purchase, "diamond_pack"); // a double tap on another offer
    driver.RunFor(kAnswerSeconds);
    ASSERT_TRUE(driver.TapObject(kBuy));
    driver.RunFor(kAnswerSeconds);
    using E = rw::EventTypes;
    EXPECT_EQ(bus.earned, (std::vector<std::pair<E, int32_t>>{{E::EarnGold, kGoldPack}}));
    // The ignored offer must be neither paid nor reported, hence the comparison with the full
    // list.
    EXPECT_EQ(bus.inApp, std::vector<std::string>{"gold_pack"});

    Buy("diamond_pack"); // once the first has ended, the next goes through
    driver.RunFor(kAnswerSeconds);
    EXPECT_EQ(bus.earned.back(), std::make_pair(E::EarnDiamond, 500));
}

TEST_F(MonetisationJourney, AGarbledOrCancelledPurchasePaysNothingAndEndsTheRunningPurchase) {
    BusRecord bus;
    driver.Services().Control().Set("billing.purchase", Behaviour::Garbage);
    expectedErrors = 1;
    Buy("gold_pack");
    driver.RunFor(kAnswerSeconds);
    // Cleared so that the second attempt meets an ordinary store and ends by the player's cancel,
    // not by another garbled answer.
    driver.Services().Control().Clear();
    // Raised directly because Buy would tap the buy button, while this attempt has to end with
    // Cancel.
    Raise(rw::EventTypes::Purchase, "gold_pack");
    driver.RunFor(kAnswerSeconds);
    ASSERT_TRUE(driver.TapObject("ServicesModal/StoreSheet/Cancel"));
    driver.RunFor(kAnswerSeconds);
    EXPECT_TRUE(bus.earned.empty());
    EXPECT_TRUE(bus.inApp.empty());

    // A purchase still marked as running would swallow this request, as the test of the second
    // purchase shows, and the list would stay empty.
    Buy("gold_pack"); // neither left a purchase running
    driver.RunFor(kAnswerSeconds);
    EXPECT_EQ(bus.inApp, std::vector<std::string>{"gold_pack"});
}

TEST_F(MonetisationJourney, AGarbledConsumeAnswerIsNotPaidAndIsPaidOnceAtTheNextStart) {
    BusRecord bus;
    driver.Services().Control().Set("billing.consume", Behaviour::Garbage);
    expectedErrors = 1;
    Buy("gold_pack");
    driver.RunFor(kAnswerSeconds);
    EXPECT_TRUE(bus.earned.empty()) << "the answer does not say it was consumed";

    using E = rw::EventTypes;
    const std::vector<std::pair<E, int32_t>> once = {{E::EarnGold, kGoldPack}};
    // The same expectation serves both rounds because the record lives across restarts: the first
    // start pays, the second must add nothing.
    for (int start = 0; start < 2; ++start) {
        driver.Restart();
        ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kSceneSeconds));
        driver.RunFor(kAnswerSeconds);
        EXPECT_EQ(bus.earned, once) << "start " << start;
    }
}

TEST_F(MonetisationJourney, OwnedPurchasesAreFinishedOneAtATimeAndEachPaidByItsProduct) {
    // Two purchases made past the game's store glue, as the services console makes them.
    auto& console = driver.World().CreateObject("Console").AddComponent<Trelmore::SampleTest>();
    for (const char* sku : {"diamond_pack", "gold_pack"}) {
        console.BillingPurchase(sku);
        driver.RunFor(kAnswerSeconds);
        ASSERT_TRUE(driver.TapObject(kBuy));
        driver.RunFor(kAnswerSeconds);
    }
    ASSERT_EQ(Store().OwnedPurchases().size(), 2u);

    // Created after the two purchases, so it holds just what the restore pays.
    BusRecord bus;
    rw::GameManager::Instance->InAppManager->RestorePurchases();
    driver.RunFor(kAnswerSeconds);
    using E = rw::EventTypes;
    // The payments follow the order of purchase, and each product leads to its own currency: 500
    // diamonds, then the gold.
    EXPECT_EQ(bus.earned, (std::vector<std::pair<E, int32_t>>{{E::EarnDiamond, 500}, {E::EarnGold, kGoldPack}}));
    EXPECT_TRUE(Store().OwnedPurchases().empty());
}

TEST_F(MonetisationJourney, APurchaseAnsweredInTheEventMapIsPaidByTheNextGameScene) {
    BusRecord bus;
    Raise(rw::EventTypes::Purchase, "gold_pack");
    driver.RunFor(kAnswerSeconds);
    // The scene changes while the store sheet is open; the sheet must outlive the change for the
    // tap below to succeed.
    driver.World().LoadScene("EVENT_MAP");
    driver.Step(2);
    ASSERT_TRUE(driver.TapObject(kBuy));
    driver.RunFor(kAnswerSeconds);
    EXPECT_TRUE(bus.earned.empty()) << "the event map pays nothing";

    // Returning to the game scene is enough to have the pack paid, with no restart or new request.
    driver.World().LoadScene("GAME");
    driver.RunFor(kAnswerSeconds);
    using E = rw::EventTypes;
    EXPECT_EQ(bus.earned, (std::vector<std::pair<E, int32_t>>{{E::EarnGold, kGoldPack}}));
}

TEST_F(MonetisationJourney, ChaptersRequestsAndPurchasesAreReportedButNotAnEventMapLoss) {
    // Held by reference, so entries logged later in the test can be read through it as well.
    const auto& journal = driver.Services().Analytics().Journal();
    // Starting from an index leaves out what the boot logged, and other service calls are filtered
    // out by method name.
    auto events = [&](size_t from) {
        std::vector<std::pair<std::string, std::string>> out;
        for (size_t i = from; i < journal.size(); ++i)
            if (journal[i].method == "logEvent") out.push_back({journal[i].name, journal[i].payload});
        return out;
    };
    const size_t before = journal.size();
    // The counter holds chapters already won, so the names carry one more: a count of 2 must give
    // bolum_gecilemedi_3.
    Waves().WaveCount = 2; // playing chapter 3
    rw::EventManager::InvokeEvent(rw::EventTypes::Lose);
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    Raise(rw::EventTypes::RewardedEvent, "HeroReroll");
    Raise(rw::EventTypes::RewardedEvent, "[]"); // stands for the chapter being played
    Raise(rw::EventTypes::InAppEvent, "gold_pack");
    // With the flag set, the second Lose must leave no entry. It is reset before time runs on, so
    // the rest of the test plays as an ordinary run.
    rw::GameManager::Instance->StatsManager->isEventMap = true;
    rw::EventManager::InvokeEvent(rw::EventTypes::Lose);
    rw::GameManager::Instance->StatsManager->isEventMap = false;
    driver.RunFor(kAnswerSeconds);
    if (Ads().CardUp()) WatchAd(kPastCountdownSeconds); // the chapter's interstitial

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"bolum_gecilemedi_3", "{}"},
        {"bolum_gecildi_3", "{}"},
        {"rewarded", R"({"level":"HeroReroll"})"},
        {"rewarded", R"({"level":"3"})"},
        {"in_app", R"({"level":"gold_pack"})"},
    };
    // Six events are raised and five are expected; an extra, missing or reordered entry fails the
    // comparison.
    EXPECT_EQ(events(before), expected);
}

} // namespace
