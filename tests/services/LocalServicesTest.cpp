// The facades over the local services library: one answer per request, defaults for broken answers,
// saved games, the placeholder ad card, the test store and what the log never shows.
#include "services/ads/Ad.h"
#include "services/ads/AdMono.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GeneralAnalytics.h"
#include "services/billing/Billing.h"
#include "services/bridge/Callbacks.h"
#include "services/local/AtomicFile.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalBilling.h"
#include "services/local/LocalGameAnalytics.h"
#include "services/local/LocalMessaging.h"
#include "services/local/LocalPlayServices.h"
#include "services/playservices/GameServices.h"
#include "services/utils/GoogleUmp.h"
#include "services/utils/PushNotification.h"
#include "services/utils/Utils.h"

#include "ServicesFixture.h"

#include <fstream>

using namespace Trelmore;
using Behaviour = ServiceControl::Behaviour;

namespace {

// The helpers below drive one facade call to its answer by stepping frames. A failed ASSERT in
// them ends the helper and not the calling test. Answers are written through references to locals,
// which is why a helper waits before it returns.
struct LocalServicesTest : ServicesFixture {
    void InitializeBilling() {
        bool ready = false;
        Billing::Initialize([&](bool ok) { ready = ok; });
        ASSERT_TRUE(FramesUntil([&] { return ready; }));
    }
    // Unlike the billing helper this one waits for no answer, and the tests ask for an ad straight
    // after it.
    void InitializeAds() {
        Ad::Initialize(Ad::Provider::Admob, "b", Ad::Provider::Admob, "i", Ad::Provider::Admob, "r");
    }
    // `expected` is the answer the library should give, so a refused silent sign-in is tested with
    // SignIn(false, false) and the wait still has to end.
    void SignIn(bool interactive, bool expected = true) {
        std::optional<bool> result;
        GameServices::SignIn([&](const GameServices::SignResult& r) { result = r.success; }, interactive, "");
        ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
        ASSERT_EQ(*result, expected);
    }
    // Buys `sku` on the test store's sheet; the purchase token.
    std::string Buy(const std::string& sku) {
        std::optional<Billing::PurchaseStatus> status;
        std::string token;
        Billing::StartPurchase(
            sku,
            [&](Billing::PurchaseStatus s, const std::string& t) {
                status = s;
                token = t;
            },
            "", "", false, false);
        // EXPECT stands here because gtest's ASSERT macros return without a value and can't be
        // used in a function that returns a string. The sheet has to be up as soon as
        // StartPurchase returns, before a frame has run.
        EXPECT_TRUE(presenter.store.has_value());
        library->Buy();
        EXPECT_TRUE(FramesUntil([&] { return status.has_value(); }));
        EXPECT_EQ(status, Billing::PurchaseStatus::Purchased);
        return token;
    }
};

// Each request, with the way the player answers it when the library needs the player.
struct Request {
    const char* name;
    // `answers` is captured by reference in the callbacks, so the counter has to outlive the
    // frames in which they may still run. The fixture is passed for the entries that must also act
    // as the player.
    std::function<void(LocalServicesTest&, int& answers)> send;
};

// Order matters in this list. Billing starts ahead of the other billing requests, because the test
// that walks the list doesn't start it, and sign-out comes last so that the save and the load run
// signed in. The remote fetch counts both of its callbacks in one counter, so running the two of
// them would show as 2.
std::vector<Request> EveryRequest() {
    return {
        {"billing init", [](auto&, int& n) { Billing::Initialize([&n](bool) { ++n; }); }},
        {"sign-in", [](auto&, int& n) { GameServices::SignIn([&n](const auto&) { ++n; }, true, ""); }},
        {"save", [](auto&, int& n) { GameServices::Save("CloudSave", "{}", "d", [&n](bool) { ++n; }); }},
        {"load", [](auto&, int& n) { GameServices::Load("CloudSave", [&n](const auto&) { ++n; }); }},
        {"purchase",
         [](auto& t, int& n) {
             Billing::StartPurchase(
                 "gems_small", [&n](auto, const auto&) { ++n; }, "", "", false, false);
             // Closing the sheet without buying is an answer too. It happens inside `send`, yet
             // the callback still has to wait for a later frame.
             t.library->CancelPurchase();
         }},
        {"details", [](auto&, int& n) { Billing::GetSkuDetails([&n](bool, const auto&) { ++n; }, {"gems_small"}); }},
        {"owned", [](auto&, int& n) { Billing::GetPurchases([&n](bool, const auto&) { ++n; }); }},
        {"consume",
         [](auto&, int& n) {
             // The token belongs to no purchase. The counter ignores the success value, as the
             // point is that an unknown token still gets its one answer.
             Billing::FinishPurchase(
                 "unknown", [&n](bool, const auto&) { ++n; }, true);
         }},
        {"rewarded ad",
         [](auto& t, int& n) {
             Ad::ShowRewarded({Ad::Type::Rewarded, "p"}, [&n](bool) { ++n; });
             // The ad is closed at once, long before a reward is due, so this entry also covers
             // the answer that says nothing was earned.
             t.library->CloseAd();
         }},
        {"remote fetch",
         [](auto&, int& n) { GeneralAnalytics::RemoteConfig::Fetch([&n](const auto&) { ++n; }, [&n] { ++n; }); }},
        {"consent",
         [](auto&, int& n) { GoogleUmp::RequestConsentInfoUpdate([&n](const auto&) { ++n; }, false, false, ""); }},
        {"consent form",
         [](auto&, int& n) { GoogleUmp::LoadAndShowConsentFormIfRequired([&n](const auto&) { ++n; }); }},
        {"rate", [](auto&, int& n) { Utils::ShowRateUs([&n](bool) { ++n; }); }},
        {"push token", [](auto&, int& n) { PushNotification::GetToken([&n](const auto&) { ++n; }); }},
        {"sign-out", [](auto&, int& n) { GameServices::SignOut([&n](bool) { ++n; }); }},
    };
}

// The counter is read twice for each request: 0 right after the call shows that no callback ran
// inside it, and 1 after ten frames shows that an answer came and that no second one followed
// within those frames.
TEST_F(LocalServicesTest, EveryRequestIsAnsweredExactlyOnceOnALaterFrame) {
    SignIn(true);
    InitializeAds();
    GeneralAnalytics::Initialize();
    for (const auto& request : EveryRequest()) {
        int answers = 0;
        request.send(*this, answers);
        EXPECT_EQ(answers, 0) << request.name << " answered inside the call";
        Frames(10);
        EXPECT_EQ(answers, 1) << request.name;
    }
    // The rewarded ad in the list stops the clock while it is up, so the time scale must be back
    // at 1 by the end.
    EXPECT_FLOAT_EQ(world->TimeScale(), 1.0f);
}

// The two behaviours run side by side, so the ten frames that are enough to bring the answer from
// the other thread also show that the pending one is really held back. It arrives once
// ReleasePending lets it go.
TEST_F(LocalServicesTest, PendingAnswersWaitAndOtherThreadAnswersArriveOnce) {
    InitializeBilling();
    library->Control().Set("billing.getPurchases", Behaviour::Pending);
    library->Control().Set("billing.getSkuDetails", Behaviour::OtherThread);
    int owned = 0;
    int details = 0;
    Billing::GetPurchases([&](bool, const auto&) { ++owned; });
    // The bool is added as 0 or 1, so `details` reaches 1 only if a successful answer with exactly
    // one entry came a single time.
    Billing::GetSkuDetails([&](bool ok, const auto& list) { details += ok && list.size() == 1; }, {"gems_small"});
    Frames(10);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(details, 1);
    library->ReleasePending();
    Frames(3);
    EXPECT_EQ(owned, 1);
}

// Sign-in, billing and ads are started while the library still answers properly. Garbage is set
// afterwards, so the defaults checked below come from the broken answers and not from a part that
// was never ready.
TEST_F(LocalServicesTest, GarbledAnswersGiveThePartsDefaults) {
    SignIn(true);
    InitializeBilling();
    InitializeAds();
    for (const char* call : {"playServices.signIn", "billing.purchase", "billing.consume", "billing.getPurchases",
                             "billing.getSkuDetails", "ad.show"})
        library->Control().Set(call, Behaviour::Garbage);

    std::optional<GameServices::SignResult> sign;
    GameServices::SignIn([&](const auto& r) { sign = r; }, true, "");
    std::optional<Billing::PurchaseStatus> status;
    // The start values are ones that no default gives: "unset" here and 9 for the two counts
    // below. An empty token or a count of 0 therefore proves that the callback ran and delivered
    // it.
    std::string token = "unset";
    Billing::StartPurchase(
        "gems_small", [&](auto s, const auto& t) { status = s, token = t; }, "", "", false, false);
    library->Buy();
    std::optional<bool> consumed, ownedOk, detailsOk, reward;
    size_t ownedCount = 9, detailCount = 9;
    Billing::FinishPurchase(
        "t", [&](bool ok, const auto&) { consumed = ok; }, true);
    Billing::GetPurchases([&](bool ok, const auto& l) { ownedOk = ok, ownedCount = l.size(); });
    Billing::GetSkuDetails([&](bool ok, const auto& l) { detailsOk = ok, detailCount = l.size(); }, {"gems_small"});
    Ad::ShowRewarded({Ad::Type::Rewarded, "p"}, [&](bool earned) { reward = earned; });
    // Waiting out the countdown matters: an ad closed early earns nothing anyway, so without these
    // frames the false reward would say nothing about the garbled answer.
    Frames(200); // past the countdown
    library->CloseAd();
    FramesUntil([&] { return reward.has_value(); });

    // One check for all six answers comes before they are dereferenced, since reading an empty
    // optional is undefined. It also catches a wait above that ran out, whose result isn't looked
    // at there.
    ASSERT_TRUE(sign && status && consumed && ownedOk && detailsOk && reward);
    EXPECT_FALSE(sign->success);
    EXPECT_TRUE(GameServices::IsSignedIn()); // a broken answer leaves the flag as it was
    EXPECT_EQ(*status, Billing::PurchaseStatus::Failed);
    EXPECT_EQ(token, "");
    EXPECT_FALSE(*consumed);
    EXPECT_FALSE(*ownedOk);
    EXPECT_EQ(ownedCount, 0u);
    EXPECT_FALSE(*detailsOk);
    EXPECT_EQ(detailCount, 0u);
    EXPECT_FALSE(*reward);
    EXPECT_FLOAT_EQ(world->TimeScale(), 1.0f);
}

// Five saves are sent back to back with the values 0 to 4, and the load follows without a frame
// between. Reading 4 shows that the requests were carried out in the order sent, with the last
// write standing.
TEST_F(LocalServicesTest, SavedGamesRoundTripInOrderInsideTheDataFolder) {
    SignIn(true);
    int saved = 0;
    for (int i = 0; i < 5; ++i)
        GameServices::Save("CloudSave", "{\"v\":" + std::to_string(i) + "}", "ignored", [&](bool ok) { saved += ok; });
    std::optional<std::string> text;
    bool completed = false;
    // This handler is separate from the load's own callback and has to be set before the load is
    // sent. It reports whether the load worked, while the callback brings the text.
    GameServices::SetDataLoadCompleted([&](bool ok) { completed = ok; });
    GameServices::Load("CloudSave", [&](const std::optional<std::string>& t) { text = t; });
    ASSERT_TRUE(FramesUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, "{\"v\":4}");
    EXPECT_TRUE(completed);
    EXPECT_EQ(saved, 1); // one save slot: the last arming takes the answer
    EXPECT_TRUE(std::filesystem::exists(library->PlayServices().SavePath("CloudSave")));
    // The handler holds a reference to the local `completed`, so it is taken out before that local
    // goes away.
    GameServices::SetDataLoadCompleted(nullptr);
}

// The names cover a parent step, a subfolder, an absolute path, a leading dot, an empty name and
// backslashes, which are refused on every platform and not just where they separate folders. Each
// name has to be refused by the save and by the load alike, and both still answer.
TEST_F(LocalServicesTest, FileNamesThatCouldLeaveTheFolderAreRefused) {
    SignIn(true);
    for (const char* name : {"../escape", "a/b", "/tmp/x", "..", ".hidden", "", "..\\x", "a\\b"}) {
        std::optional<bool> saved;
        GameServices::Save(name, "data", "", [&](bool ok) { saved = ok; });
        ASSERT_TRUE(FramesUntil([&] { return saved.has_value(); })) << name;
        EXPECT_FALSE(*saved) << name;
        bool answered = false;
        // The text starts with a value because the refusal is an empty optional, which a fresh
        // optional would match without the callback having run.
        std::optional<std::string> text = "unset";
        GameServices::Load(name, [&](const auto& t) { answered = true, text = t; });
        ASSERT_TRUE(FramesUntil([&] { return answered; })) << name;
        EXPECT_FALSE(text.has_value()) << name; // refused, not "no file"
    }
    // A false answer alone wouldn't show that nothing was written, so the disk is checked in two
    // folders where "../escape" could have ended up.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "escape.save"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "services" / "escape.save"));
}

// The two outcomes must stay apart. A save that doesn't exist yet loads as empty text with
// success, while one that can't be read gives no text and failure. If they were mixed up, a caller
// could take an unreadable save for a fresh start and write over it.
TEST_F(LocalServicesTest, ReadErrorIsNeverAnsweredAsNoFile) {
    SignIn(true);
    auto load = [&](const std::string& name) {
        bool answered = false;
        std::optional<std::string> text;
        std::optional<bool> completed;
        GameServices::SetDataLoadCompleted([&](bool ok) { completed = ok; });
        GameServices::Load(name, [&](const auto& t) { answered = true, text = t; });
        // Both handlers belong to the same load, and the wait covers the two of them so that the
        // pair returned below doesn't depend on which one runs first.
        EXPECT_TRUE(FramesUntil([&] { return answered && completed.has_value(); }));
        GameServices::SetDataLoadCompleted(nullptr);
        return std::make_pair(text, completed.value_or(false));
    };
    auto [missing, missingLoaded] = load("Fresh");
    EXPECT_EQ(missing, std::optional<std::string>(""));
    EXPECT_TRUE(missingLoaded);
    // A folder is put where the save file would be, so the path exists but reading it as a file
    // fails.
    std::filesystem::create_directories(library->PlayServices().SavePath("Broken")); // unreadable as a file
    auto [broken, brokenLoaded] = load("Broken");
    EXPECT_FALSE(broken.has_value());
    EXPECT_FALSE(brokenLoaded);
}

// Restarts separate the steps, so what is remembered has to come from stored state. A silent
// sign-in fails at first, works after an interactive one, and fails again after a sign-out, which
// must therefore clear the stored state as well as the flag.
TEST_F(LocalServicesTest, SignedOutAtBootUntilThePlayerSignsInInteractively) {
    SignIn(false, false);
    EXPECT_FALSE(GameServices::IsSignedIn());
    Restart();
    SignIn(true);
    Restart();
    SignIn(false, true); // remembered from the interactive sign-in
    bool out = false;
    GameServices::SignOut([&](bool ok) { out = ok; });
    ASSERT_TRUE(FramesUntil([&] { return out; }));
    EXPECT_FALSE(GameServices::IsSignedIn());
    Restart();
    SignIn(false, false);
}

// The reward depends on how long the ad was up, and the clock is checked on both sides of each
// showing: 0 as soon as the show call returns, 1 once the answer has come.
TEST_F(LocalServicesTest, AdClosedEarlyEarnsNothingAndTheClockRunsAgain) {
    InitializeAds();
    struct Case {
        const char* name;
        Ad::Type type;
        int framesBeforeClose;
        bool earned;
    };
    // Frames run at 60 a second, and 5 are added as a margin. With N frames in the countdown, the
    // full watch lasts N + 5 frames and the early close comes at N + 5 - 10 = N - 5, so neither
    // case sits on the exact boundary.
    const int kCountdownFrames = static_cast<int>(LocalAd::kCountdownSeconds * 60.0f) + 5;
    for (Case c : {Case{"closed at once", Ad::Type::Rewarded, 1, false},
                   {"closed a frame early", Ad::Type::Rewarded, kCountdownFrames - 10, false},
                   {"watched to the end", Ad::Type::Rewarded, kCountdownFrames, true},
                   {"interstitial", Ad::Type::Interstitial, kCountdownFrames, false}}) {
        // An interstitial has no reward to report. Its callback stores false just to mark that it
        // ran, so the same wait and comparison serve both kinds of ad.
        std::optional<bool> earned;
        if (c.type == Ad::Type::Rewarded)
            Ad::ShowRewarded({c.type, "p"}, [&](bool e) { earned = e; });
        else
            Ad::ShowInterstitial({c.type, "p"}, [&] { earned = false; });
        EXPECT_FLOAT_EQ(world->TimeScale(), 0.0f) << c.name;
        ASSERT_TRUE(presenter.ad.has_value()) << c.name;
        // The countdown has to finish while the time scale is 0, so it can't be driven by scaled
        // time; otherwise the full watch would never earn its reward.
        Frames(c.framesBeforeClose);
        library->CloseAd();
        ASSERT_TRUE(FramesUntil([&] { return earned.has_value(); })) << c.name;
        EXPECT_EQ(*earned, c.earned) << c.name;
        EXPECT_FLOAT_EQ(world->TimeScale(), 1.0f) << c.name;
    }
}

// A show that comes while another is up is turned down inside the call, with no frame needed, and
// must not touch the first one's callback or its clock.
TEST_F(LocalServicesTest, SecondShowWhilePendingAnswersFalseAndKeepsTheFirstReward) {
    InitializeAds();
    std::optional<bool> first, second;
    Ad::ShowRewarded({Ad::Type::Rewarded, "a"}, [&](bool e) { first = e; });
    // The count is taken after the first show, so an unchanged number means the second request
    // didn't reach the ad object.
    const int showsBefore = library->Ads().ShowCalls();
    Ad::ShowRewarded({Ad::Type::Rewarded, "b"}, [&](bool e) { second = e; });
    EXPECT_EQ(second, std::optional<bool>(false));
    EXPECT_EQ(library->Ads().ShowCalls(), showsBefore);
    Frames(200);
    library->CloseAd();
    ASSERT_TRUE(FramesUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(*first);
    EXPECT_FLOAT_EQ(world->TimeScale(), 1.0f);
}

// Two failures are covered: no ad object could be made at start-up, and the object exists but its
// show call fails. In both the caller hears false inside the call, and the clock must not be left
// stopped, as no closing ad would start it again.
TEST_F(LocalServicesTest, FailedShowOrMissingAdObjectAnswersFalseWithTheClockUntouched) {
    library->Control().Set("trelmore.getAd", Behaviour::Fail);
    InitializeAds();
    std::optional<bool> earned;
    Ad::ShowRewarded({Ad::Type::Rewarded, "p"}, [&](bool e) { earned = e; });
    EXPECT_EQ(earned, std::optional<bool>(false));
    EXPECT_FLOAT_EQ(world->TimeScale(), 1.0f);

    Restart();
    InitializeAds();
    library->Control().Set("ad.show", Behaviour::Fail);
    // Without the reset, the false left from the first half would satisfy the next check even if
    // no callback ran.
    earned.reset();
    Ad::ShowRewarded({Ad::Type::Rewarded, "p"}, [&](bool e) { earned = e; });
    EXPECT_EQ(earned, std::optional<bool>(false));
    EXPECT_FLOAT_EQ(world->TimeScale(), 1.0f);
}

// A purchase lives in stored state until it is finished. The first restart shows that it can still
// be found and consumed with the token from the list, the second that the consumption itself was
// stored.
TEST_F(LocalServicesTest, UnconsumedPurchasesAreKeptAcrossRestarts) {
    InitializeBilling();
    const std::string token = Buy("gems_small");
    ASSERT_FALSE(token.empty());
    // One sheet was shown for the purchase, and it is gone again after the player's press.
    EXPECT_TRUE(presenter.sheetsShown == 1 && !presenter.store);
    Restart();
    InitializeBilling();
    std::vector<Billing::History> owned;
    Billing::GetPurchases([&](bool, const auto& list) { owned = list; });
    ASSERT_TRUE(FramesUntil([&] { return !owned.empty(); }));
    EXPECT_EQ(owned[0].sku, "gems_small");
    EXPECT_EQ(owned[0].status, Billing::PurchaseStatus::Purchased);
    std::optional<bool> consumed;
    Billing::FinishPurchase(
        owned[0].token, [&](bool ok, const auto&) { consumed = ok; }, true);
    ASSERT_TRUE(FramesUntil([&] { return consumed.has_value(); }));
    EXPECT_TRUE(*consumed);
    Restart();
    EXPECT_TRUE(library->Store().OwnedPurchases().empty());
}

TEST_F(LocalServicesTest, CancelledSheetChargesNothingAndOwnsNothing) {
    InitializeBilling();
    std::optional<Billing::PurchaseStatus> status;
    Billing::StartPurchase(
        "gems_small", [&](auto s, const auto&) { status = s; }, "", "", false, false);
    ASSERT_TRUE(presenter.store.has_value());
    EXPECT_NE(presenter.store->notice.find("no money is charged"), std::string::npos);
    library->CancelPurchase();
    ASSERT_TRUE(FramesUntil([&] { return status.has_value(); }));
    // Cancelling has no status of its own here: the caller gets Failed, the same as for a purchase
    // that broke.
    EXPECT_EQ(*status, Billing::PurchaseStatus::Failed);
    EXPECT_TRUE(library->Store().OwnedPurchases().empty());
}

// Finish answers share one slot. The second call, with an empty token, has to answer by itself
// inside the call and leave the slot alone, or the first caller's answer would be lost. The frames
// afterwards show that the real answer still arrives and that the empty one isn't repeated.
TEST_F(LocalServicesTest, EmptyFinishTokenDoesNotDisplaceAPendingFinish) {
    InitializeBilling();
    const std::string token = Buy("gems_small");
    int realAnswers = 0, emptyAnswers = 0;
    Billing::FinishPurchase(
        token, [&](bool ok, const auto&) { realAnswers += ok; }, true);
    Billing::FinishPurchase(
        "", [&](bool, const auto&) { ++emptyAnswers; }, true);
    EXPECT_EQ(emptyAnswers, 1);
    Frames(5);
    EXPECT_EQ(realAnswers, 1);
    EXPECT_EQ(emptyAnswers, 1);
}

// When the call itself fails, no later answer will come, so the facade answers false at once. It
// also has to empty the slot, or the stale callback could be run by the answer to some later
// finish.
TEST_F(LocalServicesTest, FailedFinishCallAnswersAndDisarms) {
    InitializeBilling();
    const std::string token = Buy("gems_small");
    library->Control().Set("billing.consume", Behaviour::Fail);
    std::vector<bool> answers;
    Billing::FinishPurchase(
        token, [&](bool ok, const auto&) { answers.push_back(ok); }, true);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(Callbacks::Slots().onConsumeOrAcknowledgeResult);
    EXPECT_EQ(library->Store().OwnedPurchases().size(), 1u); // still owned for the next look
}

// The type of the default picks the type that is read. A default of 5 differs from the stored 12,
// so each result shows whether the value or the default was used; text that isn't a number counts
// as missing.
TEST_F(LocalServicesTest, RemoteNumbersReadWithADecimalPoint) {
    GeneralAnalytics::Initialize();
    EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("whole", int32_t{5}), 12);
    EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("broken", int32_t{5}), 5);
    EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("missing", int32_t{5}), 5);
    EXPECT_FLOAT_EQ(GeneralAnalytics::RemoteConfig::Get("real", 2.0f), 1.5f);
    EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("missing", std::string("dflt")), "dflt");
}

// The failure is set before Initialize so that the object is absent from the start. "whole" does
// have a value when the object exists, so getting "dflt" can only come from its absence.
TEST_F(LocalServicesTest, RemoteTextWithoutTheObjectGivesTheDefault) {
    library->Control().Set("trelmore.getRemoteConfig", Behaviour::Fail);
    GeneralAnalytics::Initialize();
    EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("whole", std::string("dflt")), "dflt");
}

// The argument is a set of bit flags. No flags give an empty text, and Default adds no name of its
// own. The value 31 sets the low five bits and yields four names, joined by commas without blanks.
TEST_F(LocalServicesTest, ProvidersJoinInTheirFixedOrder) {
    EXPECT_EQ(GeneralAnalytics::CollectProviders(0), "");
    EXPECT_EQ(GeneralAnalytics::CollectProviders(GeneralAnalytics::Default | GeneralAnalytics::Firebase), "firebase");
    EXPECT_EQ(GeneralAnalytics::CollectProviders(31), "firebase,yandex,appsflyer,tenjin");
}

TEST_F(LocalServicesTest, NoTokenKeyReceiptOrSignatureReachesTheLog) {
    const std::string secret = "S3CRET";
    const std::string q = "\"" + secret + "\"";
    // The receiver lines that carry secrets, each with a whole answer.
    const std::vector<std::pair<const char*, std::string>> answers = {
        {"OnSignInResult", "{\"success\":true,\"token\":" + q + ",\"serverAuthCode\":" + q + ",\"iosSignature\":" + q +
                               ",\"iosSalt\":" + q + "}"},
        {"OnSignOutResult", "{\"success\":true,\"token\":" + q + "}"},
        {"OnPurchaseResult", "{\"status\":\"purchased\",\"token\":" + q + "}"},
        {"OnConsumeOrAcknowledgeResult", "{\"success\":\"true\",\"token\":" + q + "}"},
        {"OnPurchasesResult", "{\"success\":\"true\",\"result\":[{\"sku\":\"a\",\"token\":" + q + "}]}"},
        {"OnRestorePurchasesSuccess", "{\"sku\":\"a\",\"token\":" + q + "}"},
        {"OnFcmTokenReceived", "{\"success\":\"true\",\"token\":" + q + "}"},
        {"OnPurchaseResult", "not json " + secret},
    };
    std::string handed;
    Callbacks::Slots().onPurchaseResult = [&](const auto& t) { handed = t.value_or(""); };
    PushNotification::GetToken(nullptr);
    // The messages go straight to the receiver, past the library, so their exact text is under the
    // test's control. The last one isn't JSON, since an unreadable answer must not be logged in
    // full either.
    for (const auto& [message, text] : answers)
        Callbacks::Receive(message, text);
    Frames();
    EXPECT_NE(handed.find(secret), std::string::npos); // handlers still get the full text

    // The facades' own lines that name a token, receipt, signature or key.
    InitializeBilling();
    // Both values of the last argument are used, because each way of finishing writes its own
    // lines. The null callback must be accepted as well.
    Billing::FinishPurchase(secret, nullptr, true);
    Billing::FinishPurchase(secret, nullptr, false);
    GameAnalytics::Builder config("game", secret);
    bool ready = false;
    GameAnalytics::Initialize(config, [&] { ready = true; });
    ASSERT_TRUE(FramesUntil([&] { return ready; }));
    // The secret goes in as both the receipt and the signature. Together with the key given to the
    // builder, the single scan at the end covers them all.
    GameAnalytics::AddBusinessEventWithReceipt("USD", 1, "shop", "pack", "cart", secret, "google_play", secret);
    Frames(3);

    for (const auto& line : Lines())
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(LocalServicesTest, GameAnalyticsWaitsForItsAnswerAndForwardsWithoutFeedingOnItself) {
    GameAnalytics::Builder config("game", "secret");
    // With this flag set the Info line below is forwarded, although the setting for info lines
    // keeps its default of false.
    config.SetSubmitEngineDebug(true);
    int callbacks = 0;
    GameAnalytics::Initialize(config, [&] { ++callbacks; });
    // The second call comes before the first is answered, so its callback has to be kept with the
    // first one. The count goes from 0 to 2.
    GameAnalytics::Initialize(config, [&] { ++callbacks; }); // before the answer: runs with it
    EXPECT_EQ(callbacks, 0);
    ASSERT_TRUE(FramesUntil([&] { return callbacks == 2; }));
    // Forwarding writes a log line of its own. If that line were picked up and forwarded too, the
    // log would feed itself, so the count must grow by exactly 2.
    const size_t before = Lines().size();
    engine::Log::Info("one line \"quoted\"\nsecond");
    const auto after = Lines();
    // The line itself and the one forwarding line; nothing forwarded again.
    ASSERT_EQ(after.size(), before + 2);
    // Double quotes become single ones and the line break becomes a blank, which keeps the
    // forwarded text on one line.
    EXPECT_NE(after.back().find("one line 'quoted' second"), std::string::npos);
}

TEST_F(LocalServicesTest, GameAnalyticsCutsForwardedTextAtTheLimit) {
    GameAnalytics::Builder config("game", "");
    bool ready = false;
    GameAnalytics::Initialize(config, [&] { ready = true; });
    ASSERT_TRUE(FramesUntil([&] { return ready; }));
    struct Case {
        size_t messageLength;
        size_t forwarded;
    };
    // The message, a blank and an empty stack trace.
    for (Case c : {Case{8191, 8192}, {8192, 8191}}) {
        const size_t before = Lines().size();
        GameAnalytics::HandleReceivedLog(std::string(c.messageLength, 'x'), "", GameAnalytics::ErrorSeverity::Error,
                                         true);
        const auto after = Lines();
        ASSERT_EQ(after.size(), before + 1);
        const std::string& line = after.back();
        // "message:" has 8 characters, so `start` is the first one of the text. The search for
        // `end` matches the blank right before "fields:", so the text's own trailing blank in the
        // first case is still counted.
        const size_t start = line.find("message:") + 8;
        const size_t end = line.find(" fields:");
        EXPECT_EQ(end - start, c.forwarded);
    }
}

// Unlike the one-time request callbacks, this handler stays in place: two posts before a frame
// runs give two calls, in the order posted.
TEST_F(LocalServicesTest, PushMessagesReachTheStandingHandlerEachTime) {
    std::vector<std::string> got;
    PushNotification::SetMessageReceivedCallback([&](const auto& m) { got.push_back(m.ToString()); });
    library->Messaging().Post("A", "B");
    library->Messaging().Post("C", "D");
    Frames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"title:A body:B", "title:C body:D"}));
}

} // namespace

namespace {

TEST_F(LocalServicesTest, BannerFollowsItsFlagWithOneCallPerChange) {
    InitializeAds();
    Frames();
    const int before = library->Ads().ShowCalls();
    Ad::Banner = true;
    // The flag is looked at about every tenth of a second, and 7 frames at 60 a second are 0.117
    // s. The 20 frames further down span several looks, so they show that an unchanged flag makes
    // no further show call.
    Frames(7); // a little over 0.1 s
    EXPECT_TRUE(library->Ads().BannerShown());
    EXPECT_EQ(library->Ads().ShowCalls(), before + 1);
    Frames(20);
    EXPECT_EQ(library->Ads().ShowCalls(), before + 1);
    // The flag stays true here. The game's own rule now refuses banners, and that alone has to
    // take the banner down at the next look.
    Ad::CanShow = [](const Ad::Place& place) { return place.type != Ad::Type::Banner; };
    Frames(7);
    EXPECT_FALSE(library->Ads().BannerShown());
}

// Both results fit a strip of 0.075 of the height: 2340 gives 175.5, which goes up to 176, and
// 2220 gives 166.5, which goes down to 166. Rounding halves up would give 167. The strip is as
// wide as the screen and starts at 2340 - 176 = 2164.
TEST_F(LocalServicesTest, BannerStripRoundsHalvesToEven) {
    EXPECT_EQ(AdMono::BannerStrip(1080, 2340), glm::ivec4(0, 2340 - 176, 1080, 176));
    EXPECT_EQ(AdMono::BannerStrip(1080, 2220).w, 166);
}

TEST_F(LocalServicesTest, MissingServicesClassIsLoggedAndTriedAgain) {
    // A process whose services class is missing from the start, before the console's start-up hook.
    ShutDown();
    library = std::make_unique<Trelmore::LocalServices>(
        Trelmore::LocalServices::Options{dataDir, Settings(), presenterInUse, nullptr});
    // The failure has to be set before Start, as the layer asks for the services object during
    // start-up.
    library->Control().Set("trelmore.create", Behaviour::Fail);
    Trelmore::ServicesLayer::Start(*world, library.get());
    library->Attach(*world);
    std::optional<bool> signedIn;
    GameServices::SignIn([&](const auto& r) { signedIn = r.success; }, true, "");
    // No feature object: start-up still gets its answer, signed out.
    ASSERT_TRUE(FramesUntil([&] { return signedIn.has_value(); }));
    EXPECT_FALSE(*signedIn);
    bool warned = false;
    for (const auto& line : Lines())
        warned = warned || line.starts_with("[Trelmore] Error! Can't find field name ->getPlayServices");
    EXPECT_TRUE(warned);
    // With the failure lifted, the missing object must not be remembered as missing for good.
    // Reading 12 and not the default 0 shows that a real one was made.
    library->Control().Clear();
    GeneralAnalytics::Initialize(); // the next getter makes the services object after all
    EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("whole", int32_t{0}), 12);
}

// Scene B is registered with an empty builder, so nothing in it could receive an answer. Whatever
// delivers the answers has to outlive the scene it began in.
TEST_F(LocalServicesTest, AnswersKeepComingAfterASceneLoad) {
    world->RegisterScene("B", [](engine::Scene&) {});
    world->LoadScene("B");
    Frames(2);
    bool rated = false;
    Utils::ShowRateUs([&](bool ok) { rated = ok; });
    ASSERT_TRUE(FramesUntil([&] { return rated; }));
}

} // namespace

namespace {

TEST_F(LocalServicesTest, GameAnalyticsConfigurationCarriesItsDefaultsAndTheVersion) {
    bool ready = false;
    GameAnalytics::Initialize(GameAnalytics::Builder("game", "key"), [&] { ready = true; });
    ASSERT_TRUE(FramesUntil([&] { return ready; }));
    // The whole text is compared, so field order and defaults are both pinned: adding a setting or
    // changing a default means changing this string too.
    EXPECT_EQ(library->GameAnalyticsFeature().Configuration(),
              R"({"gameKey":"game","secretKey":"key","userId":"","buildVersion":"1.0.0","resourceCurrencies":[],)"
              R"("resourceItemTypes":[],"customDimensions01":[],"customDimensions02":[],"customDimensions03":[],)"
              R"("infoLog":true,"verboseLog":false,"submitEngineDebug":false,"submitEngineInfo":false,)"
              R"("submitEngineWarning":true,"submitEngineError":true,"submitEngineCritical":true})");
}

} // namespace
