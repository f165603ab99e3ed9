// Analytics events and remote configuration through the analytics proxy.
#include "services/analytics/GeneralAnalytics.h"

#include "engine/base/Log.h"
#include "services/analytics/ProxyAnalytics.h"
#include "services/bridge/Callbacks.h"

#include <charconv>
#include <memory>

namespace Trelmore {
namespace {

// Sends events, revenue and user properties to the analytics object and reads remote values, all
// through one proxy kept in a process-wide State. Initialize creates the proxy, and the sending,
// fetching and reading calls test IsNotInitialized before they use it. Sending turns the provider
// bits into a comma-joined name list, logs the call and passes it on; standard exceptions there
// are logged and go no further. Remote reads fall back to the caller's default, while a fetch
// answers through handlers placed in the Callbacks slots.
struct State {
    std::unique_ptr<ProxyAnalytics> proxyAnalytics;
    std::vector<std::string> builder;
    State() { builder.reserve(kBuilderCapacity); }
    static constexpr size_t kBuilderCapacity = 64;
};

State& Facade() {
    static State state;
    return state;
}

// Remote values are written and read with a decimal point and no group separators, on every device.
template <class T> std::optional<T> ParseNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    T value{};
    const char* begin = text->data();
    const char* end = begin + text->size();
    // from_chars ignores the locale, skips no leading space and takes no plus sign, so " 12" and
    // "+12" are refused.
    auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be the number: for an int32_t, "12abc" and "3.5" stop early and
    // "3000000000" is out of range, so each gives no value.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string RemoteValue(const std::string& key, const std::string& defaultValue) {
    std::optional<std::string> answer = Facade().proxyAnalytics->GetRemoteConfigValue(key, defaultValue);
    // Only a missing answer brings the default; an empty string counts as an answer and is
    // returned.
    return answer.value_or(defaultValue);
}

} // namespace

void GeneralAnalytics::Initialize() {
    State& state = Facade();
    if (state.proxyAnalytics) {
        engine::Log::Info("{} Feature already initialized!", logName);
        return;
    }
    try {
        // If the constructor throws, the pointer stays null, so a later Initialize can try again.
        state.proxyAnalytics = std::make_unique<ProxyAnalytics>();
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
    }
}

bool GeneralAnalytics::IsNotInitialized() {
    if (Facade().proxyAnalytics) return false;
    engine::Log::Info("{} Feature needs to be initialized first!", logName);
    return true;
}

// Turns the bits into names in a fixed order, so 20 (Yandex and Tenjin) gives "yandex,tenjin".
// Unknown bits are ignored, and 0 gives an empty string.
std::string GeneralAnalytics::CollectProviders(int32_t providers) {
    auto& builder = Facade().builder;
    // The list outlives the call; without this the previous names would be sent again.
    builder.clear();
    // Default stands for Firebase, so 3, with both bits set, still lists the name once.
    if (providers & (Default | Firebase)) builder.push_back("firebase");
    if (providers & Yandex) builder.push_back("yandex");
    if (providers & Appsflyer) builder.push_back("appsflyer");
    if (providers & Tenjin) builder.push_back("tenjin");
    std::string out;
    for (size_t i = 0; i < builder.size(); ++i)
        out += (i ? "," : "") + builder[i];
    return out;
}

void GeneralAnalytics::SetUserProperty(int32_t providers, const std::string& key, const std::string& value) {
    if (IsNotInitialized()) return;
    try {
        std::string names = CollectProviders(providers);
        engine::Log::Info("{} SetUserProperty {} : {}", logName, key, value);
        Facade().proxyAnalytics->SetUserProperty(names, key, value);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
    }
}

void GeneralAnalytics::TrackRevenue(int32_t providers, const std::string& eventName, double amount,
                                    const std::string& currency) {
    if (IsNotInitialized()) return;
    try {
        std::string names = CollectProviders(providers);
        engine::Log::Info("{} TrackRevenue {} {} {} {}", logName, names, eventName, amount, currency);
        Facade().proxyAnalytics->TrackRevenue(names, eventName, amount, currency);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
    }
}

void GeneralAnalytics::LogEvent(int32_t providers, const std::string& eventName, const std::vector<ParamValue>& pairs) {
    if (IsNotInitialized()) return;
    // Jsoner gathers parameters until GetJsonAndClear empties it, so the two calls must stay
    // together, or these pairs would end up in the next event. Checking initialization first keeps
    // a refused event from leaving any behind.
    Jsoner::AddParams(pairs);
    SendEvent(eventName, Jsoner::GetJsonAndClear(), providers);
}

void GeneralAnalytics::LogEvent(int32_t providers, const std::string& eventName,
                                const std::map<std::string, std::string>& parameters) {
    if (IsNotInitialized()) return;
    Jsoner::Add(parameters);
    SendEvent(eventName, Jsoner::GetJsonAndClear(), providers);
}

// Shared end of both LogEvent overloads, which have already checked that the proxy exists; a new
// caller must do the same.
void GeneralAnalytics::SendEvent(const std::string& eventName, const std::string& jsonParams, int32_t providers) {
    try {
        std::string names = CollectProviders(providers);
        engine::Log::Info("{} LogEvent {} {} {}", logName, names, eventName, jsonParams);
        Facade().proxyAnalytics->LogEvent(names, eventName, jsonParams);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
    }
}

void GeneralAnalytics::RemoteConfig::Fetch(std::function<void(const std::string&)> onSucceed,
                                           std::function<void()> onFailed) {
    // A refused fetch reports failure at once, before Fetch returns, instead of leaving the caller
    // waiting.
    if (IsNotInitialized()) {
        if (onFailed) onFailed();
        return;
    }
    // The handlers can run after this function has returned, so they copy the callbacks. Both
    // slots are filled before the request goes out, so a quick answer finds them; a later Fetch
    // replaces them.
    Callbacks::Slots().onRemoteConfigFetched = [onSucceed](const std::optional<std::string>& text) {
        const std::string keys = text.value_or("");
        engine::Log::Info("{} Remote config fetched. Keys:[{}]", logName, keys);
        if (onSucceed) onSucceed(keys);
    };
    Callbacks::Slots().onRemoteConfigFailed = [onFailed] {
        engine::Log::Info("{} Failed to fetch remote config!", logName);
        if (onFailed) onFailed();
    };
    engine::Log::Info("{} Fetching RemoteConfig...", logName);
    Facade().proxyAnalytics->FetchRemoteConfig();
}

std::string GeneralAnalytics::RemoteConfig::Get(const std::string& key, const std::string& defaultValue) {
    if (IsNotInitialized()) return defaultValue;
    try {
        engine::Log::Info("{} GetRemoteConfigValue for key:<{}> with defaultValue:<{}>", logName, key, defaultValue);
        return RemoteValue(key, defaultValue);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
        return defaultValue;
    }
}

int32_t GeneralAnalytics::RemoteConfig::Get(const std::string& key, int32_t defaultValue) {
    if (IsNotInitialized()) return defaultValue;
    try {
        engine::Log::Info("{} GetRemoteConfigValue for key:<{}> with defaultValue:<{}>", logName, key, defaultValue);
        // The default travels as text and is used again here if the answer is missing or
        // unreadable: with 5 as default, "7" gives 7 and "7.0" gives 5.
        return ParseNumber<int32_t>(Facade().proxyAnalytics->GetRemoteConfigValue(key, std::to_string(defaultValue)))
            .value_or(defaultValue);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
        return defaultValue;
    }
}

float GeneralAnalytics::RemoteConfig::Get(const std::string& key, float defaultValue) {
    if (IsNotInitialized()) return defaultValue;
    try {
        const std::string defaultText = Jsoner::FloatText(defaultValue);
        engine::Log::Info("{} GetRemoteConfigValue for key:<{}> with defaultValue:<{}>", logName, key, defaultText);
        // A fraction or exponent is accepted, as in "1e3" for 1000. The fallback is the original
        // float and not the text made from it.
        return ParseNumber<float>(Facade().proxyAnalytics->GetRemoteConfigValue(key, defaultText))
            .value_or(defaultValue);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
        return defaultValue;
    }
}

// With the proxy gone, IsNotInitialized is true again until the next successful Initialize.
void GeneralAnalytics::ResetForNewProcess() {
    Facade().proxyAnalytics.reset();
}

} // namespace Trelmore
