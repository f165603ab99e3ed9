// Advertisement wire calls.
#include "services/ads/ProxyAd.h"

#include "engine/base/Log.h"
#include "services/bridge/Jsoner.h"

namespace Trelmore {

ProxyAd::ProxyAd(const std::string& bannerProvider, const std::optional<std::string>& bannerZoneId,
                 const std::string& interstitialProvider, const std::optional<std::string>& interstitialZoneId,
                 const std::string& rewardedProvider, const std::optional<std::string>& rewardedZoneId)
    : objectAdProvider(GetAndroidObject("getAd")) {
    if (!objectAdProvider) {
        engine::Log::Warning("{} objectAdProvider is null!", logName);
        return;
    }
    auto zone = [](const std::optional<std::string>& id) { return id ? ParamValue(*id) : ParamValue(nullptr); };
    std::vector<ParamValue> params = {"bannerProvider",     bannerProvider,           "bannerZoneId",
                                      zone(bannerZoneId),   "interstitialProvider",   interstitialProvider,
                                      "interstitialZoneId", zone(interstitialZoneId), "rewardedProvider",
                                      rewardedProvider,     "rewardedZoneId",         zone(rewardedZoneId)};
    Jsoner::AddParams(params);
    Send(objectAdProvider, "initialize", {Jsoner::GetJsonAndClear()});
    engine::Log::Info("{} Called initialization", logName);
}

void ProxyAd::Show(const std::string& kind, const std::string& placement) {
    engine::Log::Info("{} Show type:{} placement:{}", logName, kind, placement);
    Send(objectAdProvider, "show", {kind, placement});
}

void ProxyAd::Hide(const std::string& kind) {
    engine::Log::Info("{} Hide type:{}", logName, kind);
    Send(objectAdProvider, "hide", {kind});
}

void ProxyAd::ShowAdMobDebugger() {
    engine::Log::Info("{} TestAdMob", logName);
    Send(objectAdProvider, "showAdMobDebugger");
}

void ProxyAd::ShowMaxDebugger() {
    engine::Log::Info("{} TestMax", logName);
    Send(objectAdProvider, "showMaxDebugger");
}

} // namespace Trelmore
