// The bridge proxy of analytics and remote configuration.
#pragma once
#include "services/bridge/Proxy.h"

namespace Trelmore {

// Turns typed calls into named calls on two platform objects, one for analytics and one for remote
// configuration. Send serves the calls that return nothing, and AskText those that hand back a
// text. The method names are plain strings that the compiler cannot check, so a renamed method on
// the platform side must be renamed here too.
class ProxyAnalytics : public Proxy {
public:
    static constexpr std::string_view logName = "[Trelmore] [Analytics]";
    ProxyAnalytics();

    void SetUserProperty(const std::string& providers, const std::string& key, const std::string& value) {
        Send(objectAnalytics, "setUserProperty", {providers, key, value});
    }
    void LogEvent(const std::string& providers, const std::string& eventName, const std::string& jsonParams) {
        Send(objectAnalytics, "logEvent", {providers, eventName, jsonParams});
    }
    void TrackRevenue(const std::string& providers, const std::string& eventName, double amount,
                      const std::string& currency) {
        Send(objectAnalytics, "trackRevenue", {providers, eventName, amount, currency});
    }
    std::optional<std::string> GetAppsFlyerUserId() { return AskText(objectAnalytics, "getAppsFlyerUID"); }
    void FetchRemoteConfig() { Send(objectRemoteConfig, "fetchRemoteConfig"); }
    // The result may hold no value even though a default is sent along, so callers keep their own
    // fallback.
    std::optional<std::string> GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) {
        return AskText(objectRemoteConfig, "getRemoteConfigValue", {key, defaultValue});
    }
    void SetRemoteConfigMinimumFetchInterval(int64_t interval) {
        Send(objectRemoteConfig, "setRemoteConfigMinimumFetchInterval", {interval});
    }

private:
    NativeHandle objectAnalytics;
    NativeHandle objectRemoteConfig;
};

} // namespace Trelmore
