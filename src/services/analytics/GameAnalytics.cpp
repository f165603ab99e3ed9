// The game-analytics facade, its proxy and the log forwarding.
#include "services/analytics/GameAnalytics.h"

#include "engine/base/Log.h"
#include "engine/data/JsonDocument.h"
#include "services/bridge/Callbacks.h"
#include "services/bridge/Jsoner.h"
#include "services/bridge/Proxy.h"

#include <atomic>
#include <mutex>

namespace Trelmore {

// The bridge proxy of the game-analytics service.
class ProxyGameAnalytics : public Proxy {
public:
    static constexpr std::string_view logName = "[Trelmore] [GameAnalaytics]";
    ProxyGameAnalytics(const std::string& json, const std::string& loggableJson) {
        engine::Log::Info("{} Initializing json:{}", logName, loggableJson);
        objectGameAnalytics = GetAndroidObject("getGameAnalytics");
        if (!objectGameAnalytics) {
            engine::Log::Warning("{} objectAnalytics is null!", logName);
            return;
        }
        Send(objectGameAnalytics, "initialize", {json});
        engine::Log::Info("{} Called initialization", logName);
    }
    void Call(std::string_view method, std::initializer_list<NativeArg> args) {
        Send(objectGameAnalytics, method, args);
    }
    bool AskFlag(std::string_view method) { return Ask(objectGameAnalytics, method); }
    std::string AskString(std::string_view method, std::initializer_list<NativeArg> args = {}) {
        return AskText(objectGameAnalytics, method, args).value_or("");
    }

private:
    NativeHandle objectGameAnalytics;
};

namespace {

using Severity = GameAnalytics::ErrorSeverity;

// Read from every thread that writes a log line, hence the lock and the shared copy of the config.
struct State {
    std::mutex lock;
    std::shared_ptr<const GameAnalytics::Builder> config;
    std::shared_ptr<ProxyGameAnalytics> proxyGameAnalytics;
    std::atomic<bool> initialized{false};
    std::vector<std::function<void()>> waiting; // Initialize callbacks that wait for the answer
    int logListener = 0;
};

State& Facade() {
    static State state;
    return state;
}

thread_local bool tForwarding = false; // set while a forwarded message is being sent

std::shared_ptr<ProxyGameAnalytics> LiveProxy() {
    std::lock_guard guard(Facade().lock);
    return Facade().proxyGameAnalytics;
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

const char* Name(Severity v) {
    constexpr const char* names[] = {"Undefined", "Debug", "Info", "Warning", "Error", "Critical"};
    return names[static_cast<int>(v)];
}
const char* Name(GameAnalytics::ProgressionStatus v) {
    constexpr const char* names[] = {"Undefined", "Start", "Complete", "Fail"};
    return names[static_cast<int>(v)];
}
const char* Name(GameAnalytics::ResourceFlowType v) {
    constexpr const char* names[] = {"Undefined", "Source", "Sink"};
    return names[static_cast<int>(v)];
}
const char* Name(GameAnalytics::AdAction v) {
    constexpr const char* names[] = {"Undefined",      "Clicked", "Show",  "FailedShow",
                                     "RewardReceived", "Request", "Loaded"};
    return names[static_cast<int>(v)];
}
const char* Name(GameAnalytics::AdType v) {
    constexpr const char* names[] = {"Undefined",    "Video",     "RewardedVideo", "Playable",
                                     "Interstitial", "OfferWall", "Banner",        "AppOpen"};
    return names[static_cast<int>(v)];
}

// Runs a guarded operation: nothing before the service has answered, failures logged.
template <class F> void Guarded(F&& body) {
    if (GameAnalytics::IsNotInitialized()) return;
    try {
        body(*LiveProxy());
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", GameAnalytics::logName, e.what());
    }
}

void ForwardLog(engine::LogLevel level, std::string_view message) {
    if (tForwarding) return; // our own lines while forwarding would feed on themselves
    std::shared_ptr<const GameAnalytics::Builder> config;
    {
        std::lock_guard guard(Facade().lock);
        config = Facade().config;
    }
    if (!config) return;
    switch (level) {
    case engine::LogLevel::Info:
        GameAnalytics::HandleReceivedLog(std::string(message), "", Severity::Debug, config->submitEngineDebug);
        break;
    case engine::LogLevel::Warning:
        GameAnalytics::HandleReceivedLog(std::string(message), "", Severity::Warning, config->submitEngineWarning);
        break;
    case engine::LogLevel::Error:
        GameAnalytics::HandleReceivedLog(std::string(message), "", Severity::Error, config->submitEngineError);
        break;
    case engine::LogLevel::Exception:
        GameAnalytics::HandleReceivedLog(std::string(message), "", Severity::Critical, config->submitEngineCritical);
        break;
    }
}

std::string Flatten(std::string text) {
    for (char& c : text) {
        if (c == '"')
            c = '\'';
        else if (c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

} // namespace

GameAnalytics::Builder::Builder(std::string key, std::string secret)
    : gameKey(std::move(key)), secretKey(std::move(secret)) {}

std::string GameAnalytics::Builder::ToJson(bool hideSecret) const {
    engine::JsonDocument document;
    engine::JsonBuilder json = document.Root();
    json.SetObject();
    auto texts = [&json](std::string_view key, const std::vector<std::string>& values) {
        engine::JsonBuilder list = json.Member(key);
        list.SetArray();
        for (const std::string& value : values)
            list.Append().SetString(value);
    };
    json.Member("gameKey").SetString(gameKey);
    json.Member("secretKey").SetString(hideSecret ? std::string() : secretKey);
    json.Member("userId").SetString(userId);
    json.Member("buildVersion").SetString(buildVersion);
    texts("resourceCurrencies", resourceCurrencies);
    texts("resourceItemTypes", resourceItemTypes);
    texts("customDimensions01", customDimensions01);
    texts("customDimensions02", customDimensions02);
    texts("customDimensions03", customDimensions03);
    json.Member("infoLog").SetBool(infoLog);
    json.Member("verboseLog").SetBool(verboseLog);
    json.Member("submitEngineDebug").SetBool(submitEngineDebug);
    json.Member("submitEngineInfo").SetBool(submitEngineInfo);
    json.Member("submitEngineWarning").SetBool(submitEngineWarning);
    json.Member("submitEngineError").SetBool(submitEngineError);
    json.Member("submitEngineCritical").SetBool(submitEngineCritical);
    return document.Dump();
}

void GameAnalytics::Initialize(const Builder& builder, std::function<void()> callback) {
    State& state = Facade();
    if (LiveProxy()) {
        engine::Log::Info("{} Feature already initialized!", logName);
        if (state.initialized.load()) {
            if (callback) callback();
        } else if (callback) {
            state.waiting.push_back(std::move(callback));
        }
        return;
    }
    engine::Log::Info("{} Initializing...", logName);
    if (callback) state.waiting.push_back(std::move(callback));
    Callbacks::Slots().onGameAnalyticsInitialized = [] {
        engine::Log::Info("{} Initialized!", logName);
        Facade().initialized.store(true);
        auto waiting = std::exchange(Facade().waiting, {});
        for (auto& run : waiting)
            run();
    };
    auto config = std::make_shared<Builder>(builder);
    if (config->buildVersion.empty()) config->buildVersion = std::string(kApplicationVersion);
    try {
        auto proxy = std::make_shared<ProxyGameAnalytics>(config->ToJson(), config->ToJson(true));
        {
            std::lock_guard guard(state.lock);
            state.config = config;
            state.proxyGameAnalytics = proxy;
        }
        if (!state.logListener) state.logListener = engine::Log::AddListener(ForwardLog);
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
    }
}

bool GameAnalytics::IsNotInitialized() {
    if (Facade().initialized.load() && LiveProxy()) return false;
    engine::Log::Info("{} Feature needs to be initialized first!", logName);
    return true;
}

std::string GameAnalytics::FieldsToJson(const Fields& fields) {
    if (!fields) return "{}";
    Jsoner::Add(*fields);
    return Jsoner::GetJsonAndClear();
}

void GameAnalytics::SetCustomDimension01(const std::string& value) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        engine::Log::Info("{} SetCustomDimension01 value:{}", logName, value);
        proxy.Call("setCustomDimension01", {value});
    });
}

void GameAnalytics::SetCustomDimension02(const std::string& value) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        engine::Log::Info("{} SetCustomDimension02 value:{}", logName, value);
        proxy.Call("setCustomDimension02", {value});
    });
}

void GameAnalytics::SetCustomDimension03(const std::string& value) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        engine::Log::Info("{} SetCustomDimension03 value:{}", logName, value);
        proxy.Call("setCustomDimension03", {value});
    });
}

void GameAnalytics::AddBusinessEvent(const std::string& currency, int32_t amount, const std::string& itemType,
                                     const std::string& itemId, const std::string& cartType, const Fields& fields,
                                     bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        engine::Log::Info("{} AddBusinessEvent currency:{} amount:{} itemType:{} itemId:{} cartType:{} fields:{}",
                          logName, currency, amount, itemType, itemId, cartType, json);
        proxy.Call("addBusinessEvent", {currency, amount, itemType, itemId, cartType, json, mergeFields});
    });
}

void GameAnalytics::AddBusinessEventWithReceipt(const std::string& currency, int32_t amount,
                                                const std::string& itemType, const std::string& itemId,
                                                const std::string& cartType, const std::string& receipt,
                                                const std::string& store, const std::string& signature,
                                                const Fields& fields, bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        // Receipt and signature stay out of the log.
        engine::Log::Info("{} AddBusinessEvent currency:{} amount:{} itemType:{} itemId:{} cartType:{} receipt:{} "
                          "store:{} signature:{} fields:{}",
                          logName, currency, amount, itemType, itemId, cartType, "", store, "", json);
        proxy.Call("addBusinessEventWithReceipt",
                   {currency, amount, itemType, itemId, cartType, receipt, store, signature, json, mergeFields});
    });
}

void GameAnalytics::AddResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                     const std::string& itemType, const std::string& itemId, const Fields& fields,
                                     bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        engine::Log::Info("{} AddResourceEvent flowType:{} currency:{} amount:{} itemType:{} itemId:{} fields:{}",
                          logName, Name(flowType), currency, amount, itemType, itemId, json);
        proxy.Call("addResourceEvent",
                   {static_cast<int32_t>(flowType), currency, amount, itemType, itemId, json, mergeFields});
    });
}

void GameAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02, const std::string& progression03,
                                        const Fields& fields, bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        engine::Log::Info("{} AddProgressionEvent progressionStatus:{} progression01:{} progression02:{} "
                          "progression03:{} fields:{}",
                          logName, Name(status), progression01, progression02, progression03, json);
        proxy.Call("addProgressionEvent",
                   {static_cast<int32_t>(status), progression01, progression02, progression03, json, mergeFields});
    });
}

void GameAnalytics::AddProgressionEventWithScore(ProgressionStatus status, const std::string& progression01,
                                                 const std::string& progression02, const std::string& progression03,
                                                 double score, const Fields& fields, bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        engine::Log::Info("{} AddProgressionEvent progressionStatus:{} progression01:{} progression02:{} "
                          "progression03:{} score:{} fields:{}",
                          logName, Name(status), progression01, progression02, progression03, score, json);
        proxy.Call("addProgressionEventWithScore", {static_cast<int32_t>(status), progression01, progression02,
                                                    progression03, score, json, mergeFields});
    });
}

void GameAnalytics::AddDesignEvent(const std::string& eventId, const Fields& fields, bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        engine::Log::Info("{} AddDesignEvent eventId:{} fields:{}", logName, eventId, json);
        proxy.Call("addDesignEvent", {eventId, json, mergeFields});
    });
}

void GameAnalytics::AddDesignEventWithValue(const std::string& eventId, float value, const Fields& fields,
                                            bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        engine::Log::Info("{} AddDesignEventWithValue eventId:{} value:{} fields:{}", logName, eventId, value, json);
        proxy.Call("addDesignEventWithValue", {eventId, value, json, mergeFields});
    });
}

void GameAnalytics::AddErrorEvent(ErrorSeverity severity, const std::string& message, const Fields& fields,
                                  bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        engine::Log::Info("{} AddErrorEvent severity:{} message:{} fields:{}", logName, Name(severity), message, json);
        proxy.Call("addErrorEvent", {static_cast<int32_t>(severity), message, json, mergeFields});
    });
}

void GameAnalytics::AddAdEvent(AdAction adAction, AdType adType, const std::string& adSdkName,
                               const std::string& adPlacement, const Fields& fields, bool mergeFields) {
    Guarded([&](ProxyGameAnalytics& proxy) {
        std::string json = FieldsToJson(fields);
        engine::Log::Info("{} AddAdEvent adAction:{} adType:{} adSdkName:{} adPlacement:{} fields:{}", logName,
                          Name(adAction), Name(adType), adSdkName, adPlacement, json);
        proxy.Call("addAdEvent", {static_cast<int32_t>(adAction), static_cast<int32_t>(adType), adSdkName, adPlacement,
                                  json, mergeFields});
    });
}

bool GameAnalytics::IsRemoteConfigsReady() {
    bool ready = false;
    Guarded([&](ProxyGameAnalytics& proxy) {
        ready = proxy.AskFlag("isRemoteConfigsReady");
        engine::Log::Info("{} IsRemoteConfigsReady:{}", logName, Flag(ready));
    });
    return ready;
}

std::string GameAnalytics::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) {
    if (IsNotInitialized()) return "";
    try {
        std::string result = LiveProxy()->AskString("getRemoteConfigsValueAsString", {key, defaultValue});
        engine::Log::Info("{} GetRemoteConfigsValueAsString:{} key:{} defaultValue:{}", logName, result, key,
                          defaultValue);
        return result;
    } catch (const std::exception& e) {
        engine::Log::Exception("{} {}", logName, e.what());
        return defaultValue;
    }
}

std::string GameAnalytics::GetABTestingId() {
    std::string result;
    Guarded([&](ProxyGameAnalytics& proxy) {
        result = proxy.AskString("getABTestingId");
        engine::Log::Info("{} GetABTestingId:{}", logName, result);
    });
    return result;
}

std::string GameAnalytics::GetABTestingVariantId() {
    std::string result;
    Guarded([&](ProxyGameAnalytics& proxy) {
        result = proxy.AskString("getABTestingVariantId");
        engine::Log::Info("{} GetABTestingVariantId:{}", logName, result);
    });
    return result;
}

void GameAnalytics::HandleReceivedLog(const std::string& message, const std::string& stackTrace, ErrorSeverity severity,
                                      bool submit) {
    if (!submit) return;
    std::string text = Flatten(message) + " " + Flatten(stackTrace);
    if (text.size() > kMaxForwardedLength) text.resize(kMaxForwardedLength - 1);
    tForwarding = true;
    try {
        AddErrorEvent(severity, text, std::nullopt, false);
    } catch (...) {
        // Forwarding must never fail the line that was logged.
    }
    tForwarding = false;
}

void GameAnalytics::ResetForNewProcess() {
    State& state = Facade();
    if (state.logListener) engine::Log::RemoveListener(state.logListener);
    std::lock_guard guard(state.lock);
    state.logListener = 0;
    state.config.reset();
    state.proxyGameAnalytics.reset();
    state.initialized.store(false);
    state.waiting.clear();
}

} // namespace Trelmore
