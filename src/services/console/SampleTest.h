// The services layer's own test console: an immediate-mode screen with one button per facade and,
// beside it, the chosen facade's panel, whose buttons call each operation with fixed test values and
// log every answer with the tag "[Test]". It is not part of the game's scenes; the services console
// program places it. Its start-up hook runs in every build: it arms the push-message logger before
// anything else of the layer, and with that makes the services object.
//
// The panels' actions are plain operations here; the drawing, which needs the widget library, is the
// console program's `drawer`, so that the game links none of it.
#pragma once
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Trelmore {

class SampleTest : public engine::Component {
    RW_COMPONENT(SampleTest)
public:
    static constexpr const char* logName = "[Test]";
    static constexpr float kFontWidthShare = 0.035f; // of the screen width
    static constexpr float kScrollbarWidthShare = 0.03f;
    static constexpr float kColumnWidthShare = 0.48f; // of the safe area
    static constexpr int kButtonMarginDivisor = 70;   // screen height / this, above and below
    static constexpr int kButtonPaddingDivisor = 50;  // screen height / this, inside
    static constexpr size_t kTokenLabelLength = 12;
    static constexpr int kNeverSleep = -1;

    struct MarketModel {
        std::vector<std::string> skus;
        std::vector<std::string> purchased; // tokens gathered at run time; not stored
    };
    struct GAModel {
        std::string gameKey;
        std::string secretKey;
    };
    using Module = std::function<void()>;

    MarketModel marketModel;
    GAModel gameAnalytics;
    Module testModule;
    glm::vec2 leftScroll{0.0f};
    glm::vec2 rightScroll{0.0f};
    static std::function<Module()> additionals;

    // Runs once when the program starts, before the first scene; ServicesLayer::Start calls it.
    static void OnRuntimeInitializeMethod();

    // The skin's sizes for a screen (font, button margins and padding, scroll bar width).
    struct Skin {
        int fontSize = 0;
        float buttonMargin = 0.0f, buttonPadding = 0.0f, scrollbarWidth = 0.0f;
    };
    static Skin SkinFor(int screenWidth, int screenHeight);
    // The label of the finish button of one gathered purchase token.
    static std::string FinishLabel(const std::string& token);

    // Draws the screen into the quads; the console program sets it (the game has none).
    using Drawer = std::function<void(SampleTest&, engine::DrawList2D&)>;
    static Drawer drawer;

    SampleTest() : Component(engine::Ticks::Update) {}

    void Start() override;
    void Update() override;
    // The last drawn screen as flat quads, for the renderer's overlay.
    const engine::DrawList2D& Quads() const { return quads_; }
    // Screen state set when the component starts: the sleep time-out asked of the device.
    int SleepTimeout() const { return sleepTimeout_; }

    // --- the panels' actions (each button calls one)
    void AdInitialize();
    void AdToggleBanner();
    void AdShowInterstitial();
    void AdShowRewarded();
    void AdMobDebugger();
    void AppLovinDebugger();

    void BillingInitialize();
    void BillingGetPurchases();
    void BillingGetSkuDetails();
    void BillingFinish(const std::string& token);
    void BillingPurchase(const std::string& sku);

    void AnalyticsInitialize();
    void AnalyticsSetUserProperty();
    void AnalyticsLogEvent();
    void AnalyticsTrackRevenue();
    void RemoteConfigFetch();
    void RemoteConfigGet();

    void GameAnalyticsInitialize();
    void GameAnalyticsDimension(int which);
    void GameAnalyticsBusiness(bool withReceipt);
    void GameAnalyticsResource();
    void GameAnalyticsProgression(bool withScore);
    void GameAnalyticsDesign(bool withValue);
    void GameAnalyticsError();
    void GameAnalyticsAd();
    void GameAnalyticsRemoteReady();
    void GameAnalyticsRemoteGet();
    void GameAnalyticsAbId();
    void GameAnalyticsAbVariant();

    void GameServicesSignIn();
    void GameServicesSave();
    void GameServicesLoad();

    void UmpCanRequestAds();
    void UmpPrivacyRequired();
    void UmpRequestUpdate();
    void UmpLoadAndShow();
    void UmpPrivacyForm();
    void UmpReset();

    void UtilsRateUs();
    void UtilsShare();
    void PushGetToken();

private:
    void RememberPurchased(const std::string& token);

    engine::DrawList2D quads_;
    int sleepTimeout_ = 0;
};

} // namespace Trelmore
