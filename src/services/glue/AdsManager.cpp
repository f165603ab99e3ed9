/*
 * Answers game events with advertisements. While enabled, the component listens on the event bus;
 * the interstitial handlers first check whether one is due, and the rewarded one carries the
 * requested product through to its answer. Requests then go through static methods to the
 * advertisement facade, which is set up separately with the configured units.
 */
#include "services/glue/AdsManager.h"

#include "battlefield/waves/WaveManager.h"
#include "core/events/EventManager.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "services/ServicesSettings.h"
#include "services/ads/Ad.h"

namespace rw {

namespace {

constexpr const char* kServicesFolder = "services";

// Just the exact lower-case name picks AppLovin; an empty or unknown one falls back to Admob.
Trelmore::Ad::Provider ProviderOf(const std::string& name) {
    return name == "applovin" ? Trelmore::Ad::Provider::AppLovin : Trelmore::Ad::Provider::Admob;
}

// The chapters won in this run; none outside a run.
int32_t WonChapters() {
    GameManager* game = GameManager::Instance.Get();
    if (!game) return 0;
    ::rw::WaveManager* waves = game->WaveManager.Get();
    return waves ? waves->WaveCount : 0;
}

} // namespace

// Enabling the component does not run this; it is a separate call.
void AdsManager::Initialize() {
    const engine::Host& host = engine::World::Current().GetHost();
    Trelmore::ServicesSettings settings = Trelmore::ServicesSettings::Load(host.assetDir / kServicesFolder);
    // The unit identifiers are configuration; one provider serves all three kinds.
    Trelmore::Ad::Provider provider = ProviderOf(settings.ads.provider);
    Trelmore::Ad::Initialize(provider, settings.ads.banner, provider, settings.ads.interstitial, provider,
                             settings.ads.rewarded);
}

// Both branches must name the same pairs of event and handler: one left out of the second would
// stay registered after OnDisable.
void AdsManager::Listen(bool on) {
    if (on) {
        EventManager::RegisterEvent(EventTypes::ChapterUp, this, &AdsManager::ShowChapterInterstitialAd);
        EventManager::RegisterEvent(EventTypes::ContinueChapter, this, &AdsManager::ShowContinueInterstitialAd);
        EventManager::RegisterEvent(EventTypes::RewardedAd, this, &AdsManager::ShowRewardedAd);
    } else {
        EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &AdsManager::ShowChapterInterstitialAd);
        EventManager::UnregisterEvent(EventTypes::ContinueChapter, this, &AdsManager::ShowContinueInterstitialAd);
        EventManager::UnregisterEvent(EventTypes::RewardedAd, this, &AdsManager::ShowRewardedAd);
    }
}

void AdsManager::OnEnable() {
    Listen(true);
}

void AdsManager::OnDisable() {
    Listen(false);
}

// Without a game manager the removal counts as not bought, so advertisements may show.
bool AdsManager::AdsRemoved() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->noAds;
}

void AdsManager::ShowInterstitialAt(const char* placement) {
    ShowInterstitial(placement, [] { engine::Log::Info("Intersial Ad Shown"); });
}

// With WaveCount 2 the remainder is 0 and, unless the removal is bought, the advertisement shows;
// with 3 it returns early.
void AdsManager::ShowChapterInterstitialAd() {
    // ChapterUp comes after the counter has counted the won chapter: odd means the 1st, 3rd... won.
    if (WonChapters() % 2 != 0 || AdsRemoved()) return;
    ShowInterstitialAt(kChapterPlacement);
}

void AdsManager::ShowContinueInterstitialAd() {
    if (AdsRemoved()) return;
    ShowInterstitialAt(kContinuePlacement);
}

void AdsManager::ShowRewardedAd(EventArgs& args) {
    // Owners of the removal of advertisements still watch rewarded ones: they ask for them.
    std::string productId = dynamic_cast<StringArgs&>(args).value;
    // The answer may come after args is gone, so the product is captured by value. The component
    // is not captured, so the answer does not depend on it still being there.
    ShowRewarded(kRewardedPlacement, [productId](bool rewarded) {
        // A failed request is logged and raises no event, so a requester waiting for RewardedDone
        // hears nothing.
        if (!rewarded) {
            engine::Log::Info("There's no ad available right now!");
            return;
        }
        engine::Log::Info("Take reward!");
        StringArgs done(productId);
        EventManager::InvokeEvent(EventTypes::RewardedDone, done);
    });
}

// AdsRemoved is not consulted here: a direct caller has to decide that first, as the handlers do.
void AdsManager::ShowInterstitial(const std::string& placement, std::function<void()> action) {
    Trelmore::Ad::ShowInterstitial(Trelmore::Ad::Place(Trelmore::Ad::Type::Interstitial, placement), std::move(action));
}

void AdsManager::ShowRewarded(const std::string& placement, std::function<void(bool)> action) {
    Trelmore::Ad::ShowRewarded(Trelmore::Ad::Place(Trelmore::Ad::Type::Rewarded, placement), std::move(action));
}

void AdsManager::ShowBanner() {
    Trelmore::Ad::Banner = true;
}

void AdsManager::DisableBanner() {
    Trelmore::Ad::Banner = false;
}

} // namespace rw
