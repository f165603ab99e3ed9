// The facade of product analytics and remote configuration: named events with flat JSON parameters,
// revenue and user properties for the back ends a caller picks, and remote configuration values.
#pragma once
#include "services/bridge/Jsoner.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Trelmore {

class GeneralAnalytics {
public:
    static constexpr std::string_view logName = "[GeneralAnalytics]";

    // A bit set of analytics back ends.
    enum Provider : int32_t { Default = 1, Firebase = 2, Yandex = 4, Appsflyer = 8, Tenjin = 16 };

    static void Initialize();
    static bool IsNotInitialized();
    static void SetUserProperty(int32_t providers, const std::string& key, const std::string& value);
    static void TrackRevenue(int32_t providers, const std::string& eventName, double amount,
                             const std::string& currency);
    static void LogEvent(int32_t providers, const std::string& eventName, const std::vector<ParamValue>& pairs);
    static void LogEvent(int32_t providers, const std::string& eventName,
                         const std::map<std::string, std::string>& parameters);
    // The comma-joined back-end names of a provider set.
    static std::string CollectProviders(int32_t providers);

    class RemoteConfig {
    public:
        static void Fetch(std::function<void(const std::string&)> onSucceed, std::function<void()> onFailed);
        static std::string Get(const std::string& key, const std::string& defaultValue);
        static int32_t Get(const std::string& key, int32_t defaultValue);
        static float Get(const std::string& key, float defaultValue);
    };

    static void ResetForNewProcess();

private:
    static void SendEvent(const std::string& eventName, const std::string& jsonParams, int32_t providers);
};

} // namespace Trelmore
