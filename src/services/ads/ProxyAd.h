// The bridge proxy of advertisements.
#pragma once
#include "services/bridge/Proxy.h"

namespace Trelmore {

class ProxyAd : public Proxy {
public:
    static constexpr std::string_view logName = "[Trelmore] [Ad]";
    // Fetches the feature object and sends initialize with the providers and zone ids (absent ids are left out).
    ProxyAd(const std::string& bannerProvider, const std::optional<std::string>& bannerZoneId,
            const std::string& interstitialProvider, const std::optional<std::string>& interstitialZoneId,
            const std::string& rewardedProvider, const std::optional<std::string>& rewardedZoneId);

    bool HasObject() const { return objectAdProvider != nullptr; }
    bool IsOnline() const { return Ask(objectAdProvider, "isOnline", {}, true); }
    bool IsReady(const std::string& kind) const { return Ask(objectAdProvider, "isReady", {kind}); }
    void Show(const std::string& kind, const std::string& placement);
    void Hide(const std::string& kind);
    void ShowAdMobDebugger();
    void ShowMaxDebugger();

private:
    NativeHandle objectAdProvider;
};

} // namespace Trelmore
