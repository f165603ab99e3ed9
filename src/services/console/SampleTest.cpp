/*
 * Carries out the test console's actions: they call the service facades with fixed values and
 * write the answers that come back to the log. On each Update the component empties its quad list
 * and hands itself to the installed drawer, whose buttons call these actions. Callbacks that need
 * nothing from the component are function-local statics; the billing ones that change it hold an
 * engine::Ref and look the component up when the answer arrives. Purchase tokens gather in
 * marketModel.purchased through BillingGetPurchases and BillingPurchase, and a successful
 * BillingFinish takes them out again.
 */
#include "services/console/SampleTest.h"

#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "services/ServicesSettings.h"
#include "services/ads/Ad.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GeneralAnalytics.h"
#include "services/billing/Billing.h"
#include "services/playservices/GameServices.h"
#include "services/utils/GoogleUmp.h"
#include "services/utils/PushNotification.h"
#include "services/utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace Trelmore {

std::function<SampleTest::Module()> SampleTest::additionals;
SampleTest::Drawer SampleTest::drawer;

namespace {

using engine::Log;

constexpr const char* kStore = "GooglePlay";
constexpr const char* kPlacement = "test";
constexpr const char* kRemoteKey = "midgame_interstitial_interval";
// Shared by GameServicesSave and GameServicesLoad, so that a load asks for the same slot the save
// wrote. Change it for both or neither.
constexpr const char* kSaveFile = "test_filename";
// Provider flags are bits joined with |, so one analytics call can address several providers at
// once.
constexpr int32_t kFirebaseAndYandex = GeneralAnalytics::Firebase | GeneralAnalytics::Yandex;
constexpr int32_t kThreeProviders = kFirebaseAndYandex | GeneralAnalytics::Appsflyer;

const char* Flag(bool value) {
    return value ? "True" : "False";
}

// Handlers that take no state are made once and reused for every press.
const std::function<void(const GoogleUmp::ConsentResults&)>& UmpLogger(const char* operation) {
    // A std::map does not move its elements when others are inserted, so a reference returned for
    // one operation stays valid while handlers for further operations are added.
    static std::map<std::string, std::function<void(const GoogleUmp::ConsentResults&)>> made;
    // For a name not seen before, operator[] inserts an empty function, which the test below then
    // fills; later calls find it set and skip that step.
    auto& handler = made[operation];
    if (!handler) {
        // Copied into a std::string so that the stored handler owns its text and does not depend
        // on how long the caller's pointer lives.
        std::string name = operation;
        handler = [name](const GoogleUmp::ConsentResults& r) {
            Log::Info("{0} Utils {1} result:{2}", SampleTest::logName, name, r.ToString());
        };
    }
    return handler;
}

// Keeps no copy between calls: the settings are asked for again each time, from the "services"
// folder under the current host's asset directory, so a World must already be current.
ServicesSettings ConsoleSettings() {
    return ServicesSettings::Load(engine::World::Current().GetHost().assetDir / "services");
}

} // namespace

// Static, and its logger captures nothing, so a push can be logged even when no console component
// has been placed.
void SampleTest::OnRuntimeInitializeMethod() {
    static const std::function<void(const PushNotification::Message&)> logger = [](const PushNotification::Message& m) {
        Log::Info("{0} New push received: {1}", logName, m.ToString());
    };
    PushNotification::SetMessageReceivedCallback(logger);
}

SampleTest::Skin SampleTest::SkinFor(int screenWidth, int screenHeight) {
    Skin skin;
    // Halves go to the even neighbour, as the platform's rounding does.
    skin.fontSize = static_cast<int>(std::nearbyint(static_cast<float>(screenWidth) * kFontWidthShare));
    // These two are integer divisions, so the fraction is dropped before the cast: a height of
    // 1920 gives 1920 / 70 = 27 for the margin and 1920 / 50 = 38 for the padding. The scroll bar
    // is computed in floats and keeps its fraction: a width of 1080 gives about 32.4.
    skin.buttonMargin = static_cast<float>(screenHeight / kButtonMarginDivisor);
    skin.buttonPadding = static_cast<float>(screenHeight / kButtonPaddingDivisor);
    skin.scrollbarWidth = static_cast<float>(screenWidth) * kScrollbarWidthShare;
    return skin;
}

// substr cuts at the token's end when it is shorter than the limit, so no length check is needed.
// The dots are added in either case: "abc" becomes "token:abc...", and a longer token shows its
// first 12 characters.
std::string SampleTest::FinishLabel(const std::string& token) {
    return "ConsumeOrAcknowledge\nOrFinishTransaction\ntoken:" + token.substr(0, kTokenLabelLength) + "...";
}

void SampleTest::Start() {
    sleepTimeout_ = kNeverSleep;
}

void SampleTest::Update() {
    // Cleared before anything can draw, so that with no drawer set, or one that returns early,
    // Quads() gives an empty list and not the previous frame's screen.
    quads_.Clear();
    // additionals is a factory that is asked on every update. A non-empty module from it replaces
    // the chosen panel before the drawer runs; an empty one leaves the present choice standing.
    if (additionals)
        if (Module extra = additionals()) testModule = extra;
    if (drawer) drawer(*this, quads_);
}

// --- Ad

void SampleTest::AdInitialize() {
    ServicesSettings::AdUnits units = ConsoleSettings().ads;
    // Provider and unit go in as pairs, in the order banner, interstitial, rewarded. The units
    // come from the settings file, not from the component's own fields.
    Ad::Initialize(Ad::Provider::Admob, units.banner, Ad::Provider::Admob, units.interstitial, Ad::Provider::Admob,
                   units.rewarded);
}

void SampleTest::AdToggleBanner() {
    // Flips the value the ad layer holds, not a flag of the console's own, so the button also
    // follows changes made elsewhere.
    Ad::Banner = !Ad::Banner;
}

void SampleTest::AdShowInterstitial() {
    static const std::function<void()> closed = [] { Log::Info("{} Ad Closed Interstitial", logName); };
    Ad::ShowInterstitial(Ad::Place(Ad::Type::Interstitial, kPlacement), closed);
}

void SampleTest::AdShowRewarded() {
    static const std::function<void(bool)> closed = [](bool r) {
        Log::Info("{0} Ad Closed Rewarded: {1}", logName, Flag(r));
    };
    Ad::ShowRewarded(Ad::Place(Ad::Type::Rewarded, kPlacement), closed);
}

void SampleTest::AdMobDebugger() {
    Ad::OpenAdMobDebugger();
}

void SampleTest::AppLovinDebugger() {
    Ad::OpenAppLovinMaxDebugger();
}

// --- Billing

void SampleTest::RememberPurchased(const std::string& token) {
    // The same purchase can be reported by BillingPurchase and again by each BillingGetPurchases,
    // so the token is added only if it is not yet in the list. A duplicate would give the panel
    // two finish buttons for one purchase.
    auto& tokens = marketModel.purchased;
    if (std::find(tokens.begin(), tokens.end(), token) == tokens.end()) tokens.push_back(token);
}

void SampleTest::BillingInitialize() {
    static const std::function<void(bool)> answer = [](bool r) {
        Log::Info("{0} {1} Billing initialization result:{2}", logName, kStore, Flag(r));
    };
    Billing::Initialize(answer);
}

void SampleTest::BillingGetPurchases() {
    // The answer may come after this component is gone, so the callback holds a Ref and not the
    // raw this. The log lines are written in either case; the list is touched only if Get() still
    // yields the component.
    engine::Ref<SampleTest> self(this);
    Billing::GetPurchases([self](bool success, const std::vector<Billing::History>& owned) {
        Log::Info("{0} Billing {1} GetPurchases result:{2} count:{3}", logName, kStore, Flag(success), owned.size());
        for (const auto& p : owned) {
            Log::Info("{0} Billing {1} procudt: sku={2}, status={3}", logName, kStore, p.sku,
                      Billing::StatusName(p.status));
            // Entries with any other status are logged but not remembered, so they get no finish
            // button.
            if (p.status == Billing::PurchaseStatus::Purchased)
                if (SampleTest* live = self.Get()) live->RememberPurchased(p.token);
        }
    });
}

void SampleTest::BillingGetSkuDetails() {
    static const std::function<void(bool, const std::vector<Billing::Detail>&)> answer =
        [](bool success, const std::vector<Billing::Detail>& details) {
            Log::Info("{0} Billing {1} GetSkuDetails success:{2}, count:{3}", logName, kStore, Flag(success),
                      details.size());
            for (const auto& d : details)
                Log::Info("{0} Billing {1} procudt: sku={2}, title={3}, desc={4}, formatted price={5}, currency={6}, "
                          "price value={7}",
                          logName, kStore, d.sku, d.title, d.description, d.priceFormatted, d.priceCurrency,
                          d.priceAmount);
        };
    // The skus are the component's own list, the same one the panel draws its purchase buttons
    // from. The details are only logged and nothing is stored, which is why the callback needs no
    // Ref.
    Billing::GetSkuDetails(answer, marketModel.skus);
}

void SampleTest::BillingFinish(const std::string& token) {
    // The callback also copies the token. The panel passes an element of a local list that ends
    // with the panel's draw, so a captured reference could dangle by the time the answer arrives.
    engine::Ref<SampleTest> self(this);
    Billing::FinishPurchase(
        token,
        [self, token](bool success, const std::string&) {
            // The token is a secret of the purchase: the line keeps its place, empty.
            Log::Info("{0} Billing {1} Finish result:{2} token:{3}", logName, kStore, Flag(success), "");
            SampleTest* live = self.Get();
            // Erasing the token takes its finish button away at the next draw. After a failure it
            // stays in the list, so the button can be pressed again. std::erase does nothing if
            // the token has already gone.
            if (success && live) std::erase(live->marketModel.purchased, token);
        },
        true);
}

void SampleTest::BillingPurchase(const std::string& sku) {
    engine::Ref<SampleTest> self(this);
    // The account and profile ids are built from the sku, so they differ per product: a sku of
    // "gems" sends "test_accountId_gems" and "test_profileId_gems".
    Billing::StartPurchase(
        sku,
        [self](Billing::PurchaseStatus status, const std::string& token) {
            Log::Info("{0} Billing {1} Purchase result:{2} token:{3}", logName, kStore, Billing::StatusName(status),
                      "");
            // Only a completed purchase adds a token; any other status ends with the log line.
            if (status == Billing::PurchaseStatus::Purchased)
                if (SampleTest* live = self.Get()) live->RememberPurchased(token);
        },
        "test_accountId_" + sku, "test_profileId_" + sku, false, false);
}

// --- General Analytics

void SampleTest::AnalyticsInitialize() {
    GeneralAnalytics::Initialize();
}

void SampleTest::AnalyticsSetUserProperty() {
    // The property goes to two providers, while the event and the revenue below go to three:
    // Appsflyer is left out here.
    GeneralAnalytics::SetUserProperty(kFirebaseAndYandex, "tester", "yes");
}

void SampleTest::AnalyticsLogEvent() {
    GeneralAnalytics::LogEvent(kThreeProviders, "test_event", std::vector<ParamValue>{});
}

void SampleTest::AnalyticsTrackRevenue() {
    GeneralAnalytics::TrackRevenue(kThreeProviders, "test_revenue", 1.0, "USD");
}

void SampleTest::RemoteConfigFetch() {
    static const std::function<void(const std::string&)> fetched = [](const std::string& keys) {
        Log::Info("[Test] GeneralAnalytics Remote Config fetched. Keys:[{}]", keys);
    };
    static const std::function<void()> failed = [] {
        Log::Info("[Test] GeneralAnalytics Remote Config fetch FAILED!");
    };
    GeneralAnalytics::RemoteConfig::Fetch(fetched, failed);
}

void SampleTest::RemoteConfigGet() {
    // The default is wrapped in std::string so that the call receives a string object and not a
    // bare character array.
    Log::Info("[Test] GeneralAnalaytics Remote Config get value for key ({}) is:{}", kRemoteKey,
              GeneralAnalytics::RemoteConfig::Get(kRemoteKey, std::string("default_value")));
}

// --- Game Analytics

void SampleTest::GameAnalyticsInitialize() {
    // The lists declared here hold the values the other actions send: "stone" and "shop" for the
    // resource event, and "tester", "group1" and "Archer" for the three dimensions. GameAnalytics
    // expects such values to be declared before use, so change them here and in those methods
    // together.
    GameAnalytics::Builder builder(gameAnalytics.gameKey, gameAnalytics.secretKey);
    builder.SetUserId("test_user_id")
        .ConfigureResourceCurrencies({"stone"})
        .ConfigureItemTypes({"shop"})
        .ConfigureCustomDimensions01({"tester", "player"})
        .ConfigureCustomDimensions02({"group1", "group2"})
        .ConfigureCustomDimensions03({"Warrior", "Archer"});
    static const std::function<void()> ready = [] { Log::Info("[Test] game analytics initialized."); };
    GameAnalytics::Initialize(builder, ready);
}

// Accepts 1 to 3, which is what the panel's loop passes; any other number matches no test and
// sends nothing.
void SampleTest::GameAnalyticsDimension(int which) {
    if (which == 1) GameAnalytics::SetCustomDimension01("tester");
    if (which == 2) GameAnalytics::SetCustomDimension02("group1");
    if (which == 3) GameAnalytics::SetCustomDimension03("Archer");
}

// Both forms describe the same sale with the same five values; the receipt form adds a receipt, a
// store name and a signature.
void SampleTest::GameAnalyticsBusiness(bool withReceipt) {
    if (withReceipt)
        GameAnalytics::AddBusinessEventWithReceipt("USD", 1, "shop", "stone_pack", "shop_01", "test_receipt",
                                                   "google_play", "test_signature");
    else
        GameAnalytics::AddBusinessEvent("USD", 1, "shop", "stone_pack", "shop_01");
}

void SampleTest::GameAnalyticsResource() {
    GameAnalytics::AddResourceEvent(GameAnalytics::ResourceFlowType::Source, "stone", 125.0f, "shop", "stone_pack");
}

void SampleTest::GameAnalyticsProgression(bool withScore) {
    using Status = GameAnalytics::ProgressionStatus;
    // Start is reported for the same three-level place in both forms, so the two events differ
    // only in the score of 20.
    if (withScore)
        GameAnalytics::AddProgressionEventWithScore(Status::Start, "world_0", "zone_1", "boos_2", 20.0);
    else
        GameAnalytics::AddProgressionEvent(Status::Start, "world_0", "zone_1", "boos_2");
}

void SampleTest::GameAnalyticsDesign(bool withValue) {
    if (withValue)
        GameAnalytics::AddDesignEventWithValue("test_event", 1.5f);
    else
        GameAnalytics::AddDesignEvent("test_event");
}

void SampleTest::GameAnalyticsError() {
    GameAnalytics::AddErrorEvent(GameAnalytics::ErrorSeverity::Error, "test error message");
}

void SampleTest::GameAnalyticsAd() {
    // The network's name is taken from the ad layer, so analytics gets the spelling used there and
    // not a second copy kept here.
    GameAnalytics::AddAdEvent(GameAnalytics::AdAction::Clicked, GameAnalytics::AdType::RewardedVideo,
                              Ad::GetProviderName(Ad::Provider::Admob), "test_placement");
}

void SampleTest::GameAnalyticsRemoteReady() {
    // Asks for the state at the moment of the press and does not wait, so the button can be
    // pressed again to see whether it has changed.
    Log::Info("{0} GameAnalytics IsRemoteConfigsReady result:{1}", logName,
              Flag(GameAnalytics::IsRemoteConfigsReady()));
}

void SampleTest::GameAnalyticsRemoteGet() {
    Log::Info("[Test] GameAnalaytics Remote Config Get result:{}",
              GameAnalytics::GetRemoteConfigsValueAsString("test_key", "default value"));
}

void SampleTest::GameAnalyticsAbId() {
    Log::Info("[Test] GameAnalytics GetABTestingId result:{}", GameAnalytics::GetABTestingId());
}

void SampleTest::GameAnalyticsAbVariant() {
    Log::Info("[Test] GameAnalytics GetABTestingVariantId result:{}", GameAnalytics::GetABTestingVariantId());
}

// --- Game Services

void SampleTest::GameServicesSignIn() {
    static const std::function<void(const GameServices::SignResult&)> answer = [](const GameServices::SignResult& r) {
        Log::Info("{0} Play Services signin result... success:{1}", logName, Flag(r.success));
    };
    GameServices::SignIn(answer, false, "");
}

void SampleTest::GameServicesSave() {
    static const std::function<void(bool)> answer = [](bool r) {
        Log::Info("{0} Play Services save result:{1}", logName, Flag(r));
    };
    // The raw string literal lets the JSON keep its quotes without escapes; the text sent is
    // {"test_data":123456}.
    GameServices::Save(kSaveFile, R"({"test_data":123456})", "test_description", answer);
}

void SampleTest::GameServicesLoad() {
    static const GameServices::LoadHandler answer = [](const std::optional<std::string>& text) {
        // An absent text and an empty one both print as nothing after the colon.
        Log::Info("[Test] Play Services load result:{}", text.value_or(""));
    };
    GameServices::Load(kSaveFile, answer);
}

// --- Google Ump

void SampleTest::UmpCanRequestAds() {
    Log::Info("{0} Utils CanRequestAds:{1}", logName, Flag(GoogleUmp::CanRequestAds()));
}

void SampleTest::UmpPrivacyRequired() {
    Log::Info("{0} Utils IsPrivacyOptionsRequired:{1}", logName, Flag(GoogleUmp::IsPrivacyOptionsRequired()));
}

void SampleTest::UmpRequestUpdate() {
    // The name given to UmpLogger is both the key of the stored handler and the text in the log
    // line, so each operation passes its own.
    GoogleUmp::RequestConsentInfoUpdate(UmpLogger("RequestConsentInfoUpdate"), false, false, "");
}

void SampleTest::UmpLoadAndShow() {
    GoogleUmp::LoadAndShowConsentFormIfRequired(UmpLogger("LoadAndShowConsentFormIfRequired"));
}

void SampleTest::UmpPrivacyForm() {
    GoogleUmp::ShowPrivacyOptionsForm(UmpLogger("ShowPrivacyOptionsForm"));
}

void SampleTest::UmpReset() {
    // Takes no callback and logs nothing. A press of the "Can Request Ads" button afterwards shows
    // the state it left.
    GoogleUmp::ResetConsentInformation();
}

// --- Utils and Push Notification

void SampleTest::UtilsRateUs() {
    static const std::function<void(bool)> answer = [](bool r) {
        Log::Info("{0} Utils ShowRateUs result:{1}", logName, Flag(r));
    };
    Utils::ShowRateUs(answer);
}

void SampleTest::UtilsShare() {
    Utils::ShareText("This is a simple text to share!");
}

void SampleTest::PushGetToken() {
    // The token is the device's push address: the line is written, the token left out.
    static const std::function<void(const std::string&)> answer = [](const std::string&) {
        // The parameter is unnamed, so this line tells only that an answer came.
        Log::Info("[Test] PushNotifications GetToken result:");
    };
    PushNotification::GetToken(answer);
}

} // namespace Trelmore
