// Advertisement shows and the banner state.
#include "services/ads/Ad.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/ads/AdMono.h"
#include "services/ads/ProxyAd.h"
#include "services/bridge/Callbacks.h"
#include "services/bridge/Jsoner.h"

#include <algorithm>
#include <memory>

namespace Trelmore {
namespace {

struct State {
    std::unique_ptr<ProxyAd> proxyAd;
    bool bannerVisibility = false;
    bool showing = false;
};

State& Facade() {
    static State state;
    return state;
}

float CurrentTimeScale() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->TimeScale() : 1.0f;
}

void SetTimeScale(float scale) {
    if (engine::World* world = engine::World::CurrentOrNull()) world->SetTimeScale(scale);
}

} // namespace

std::function<bool(const Ad::Place&)> Ad::CanShow;
bool Ad::Banner = false;
bool Ad::FreezTimeWhenShowingAd = true;

const Ad::Place& Ad::Place::Banner() {
    static const Place banner(Type::Banner, "banner");
    return banner;
}

std::string Ad::Place::ToString() const {
    return "Place(type:" + AdTypeToString(type) + ", name:" + name + ")";
}

void Ad::AdClosedResult::Read(const JsonReader& reader) {
    reader.Read("displayed", displayed);
    reader.Read("reward_earned", reward_earned);
}

void Ad::Initialize(Provider bannerProvider, std::optional<std::string> bannerZoneId, Provider interstitialProvider,
                    std::optional<std::string> interstitialZoneId, Provider rewardedProvider,
                    std::optional<std::string> rewardedZoneId) {
    State& state = Facade();
    if (state.proxyAd) {
        engine::Log::Info("{} Feature already initialized!", logName);
        return;
    }
    state.proxyAd =
        std::make_unique<ProxyAd>(GetProviderName(bannerProvider), bannerZoneId, GetProviderName(interstitialProvider),
                                  interstitialZoneId, GetProviderName(rewardedProvider), rewardedZoneId);
    if (engine::World* world = engine::World::CurrentOrNull()) {
        engine::SceneObject& host = world->CreateObject("Brisvel.AdMono");
        host.AddComponent<AdMono>();
        world->KeepAcrossLoads(host);
    }
}

void Ad::ShowInterstitial(const Place& place, std::function<void()> onClosed) {
    if (IsNotInitialized()) {
        if (onClosed) onClosed();
        return;
    }
    if (place.type != Type::Interstitial) {
        engine::Log::Error("Type mismatch on Ad.ShowInterstitial({})!", place.ToString());
        return;
    }
    ShowInternal(place, [onClosed](bool) {
        if (onClosed) onClosed();
    });
}

void Ad::ShowRewarded(const Place& place, std::function<void(bool)> onClosed) {
    if (IsNotInitialized()) {
        if (onClosed) onClosed(false);
        return;
    }
    if (place.type != Type::Rewarded) {
        engine::Log::Error("Type mismatch on Ad.ShowRewarded({})!", place.ToString());
        return;
    }
    ShowInternal(place, std::move(onClosed));
}

void Ad::ShowInternal(const Place& place, std::function<void(bool)> callback) {
    State& state = Facade();
    // Nothing can answer without the feature object; a double tap must not displace the pending show.
    if (!CanShowAdPlace(place) || !state.proxyAd->HasObject() || state.showing) {
        if (callback) callback(false);
        return;
    }
    const float timeScale = CurrentTimeScale();
    Callbacks::Slots().onAdClosed = [timeScale, callback](const std::optional<std::string>& text) {
        AdClosedResult result = Jsoner::FromJson(text, AdClosedResult{});
        Facade().showing = false;
        SetTimeScale(timeScale);
        if (callback) callback(result.displayed == "true" && result.reward_earned == "true");
    };
    state.showing = true;
    if (FreezTimeWhenShowingAd) SetTimeScale(0.0f);
    try {
        state.proxyAd->Show(AdTypeToString(place.type), place.name);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} show failed: {}", logName, e.what());
        Callbacks::Slots().onAdClosed = nullptr;
        state.showing = false;
        SetTimeScale(timeScale);
        if (callback) callback(false);
    }
}

bool Ad::IsLoaded(Type kind) {
    auto& proxyAd = Facade().proxyAd;
    return proxyAd && proxyAd->IsReady(AdTypeToString(kind));
}

bool Ad::IsOnline() {
    auto& proxyAd = Facade().proxyAd;
    return !proxyAd || proxyAd->IsOnline();
}

bool Ad::IsNotInitialized() {
    if (Facade().proxyAd) return false;
    engine::Log::Info("{} Feature needs to be initialized first!", logName);
    return true;
}

void Ad::OpenAdMobDebugger() {
    if (!IsNotInitialized()) Facade().proxyAd->ShowAdMobDebugger();
}

void Ad::OpenAppLovinMaxDebugger() {
    if (!IsNotInitialized()) Facade().proxyAd->ShowMaxDebugger();
}

std::string Ad::GetProviderName(Provider provider) {
    switch (provider) {
    case Provider::Admob:
        return "admob";
    case Provider::AppLovin:
        return "applovin";
    }
    return "";
}

std::string Ad::AdTypeToString(Type type) {
    switch (type) {
    case Type::Interstitial:
        return "interstitial";
    case Type::Rewarded:
        return "rewarded";
    case Type::Banner:
        return "banner";
    case Type::Null:
        break;
    }
    return "";
}

Ad::Type Ad::StringToAdType(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "interstitial") return Type::Interstitial;
    if (lower == "rewarded") return Type::Rewarded;
    if (lower == "banner") return Type::Banner;
    return Type::Null;
}

bool Ad::CanShowAdPlace(const Place& place) {
    return !CanShow || CanShow(place);
}

void Ad::PollBanner() {
    State& state = Facade();
    if (!state.proxyAd) return;
    if (Banner && CanShowAdPlace(Place::Banner())) {
        if (!state.bannerVisibility) {
            state.bannerVisibility = true;
            state.proxyAd->Show("banner", "main_banner");
        }
    } else if (state.bannerVisibility) {
        state.bannerVisibility = false;
        state.proxyAd->Hide("banner");
    }
}

bool Ad::BannerVisible() {
    return Facade().bannerVisibility;
}

void Ad::ResetForNewProcess() {
    Facade() = State{};
    CanShow = nullptr;
    Banner = false;
    FreezTimeWhenShowingAd = true;
}

} // namespace Trelmore
