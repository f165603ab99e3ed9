// The facade of the game-analytics service: initializes it from a configuration record, sends its
// event kinds, sets custom dimensions, reads its remote values and A/B ids, and forwards the
// application's own log messages to it as error events, filtered by severity.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Trelmore {

// Offers a game's analytics as static calls around one setup record. A caller fills a Builder by
// chaining its setters, hands it to Initialize with a completion callback, and then reports events
// through the Add functions. No instance is needed, since the class declares no data of its own
// beyond constants. The event calls end alike, with an optional map of extra fields and a merge
// flag, both off unless given.
class GameAnalytics {
public:
    static constexpr std::string_view logName = "[GameAnalytics]";

    // The numbers rise with severity from Debug 1 to Critical 5, with Undefined below them all, so
    // a plain comparison ranks two levels. Keep that order when adding one.
    enum class ErrorSeverity { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };
    enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
    enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
    // These numbers are labels and not the order in which an ad lives: Request 5 and Loaded 6 come
    // after Clicked 1, so do not compare them as stages.
    enum class AdAction {
        Undefined = 0,
        Clicked = 1,
        Show = 2,
        FailedShow = 3,
        RewardReceived = 4,
        Request = 5,
        Loaded = 6
    };
    enum class AdType {
        Undefined = 0,
        Video = 1,
        RewardedVideo = 2,
        Playable = 3,
        Interstitial = 4,
        OfferWall = 5,
        Banner = 6,
        AppOpen = 7
    };

    using Fields = std::optional<std::map<std::string, std::string>>;

    // Setters return the same object, so a chain edits one record. A chain begun on a temporary
    // must be used within the same statement, because the returned reference dangles once the
    // temporary is destroyed. For single values the last call wins, while the Configure lists
    // grow.
    class Builder {
    public:
        Builder(std::string gameKey, std::string secretKey);
        Builder& SetUserId(std::string value) { return Set(userId, std::move(value)); }
        Builder& SetBuildVersion(std::string value) { return Set(buildVersion, std::move(value)); }
        // Calls add up: {"gold"} and then {"gems"} leaves both, in that order, and passing "gold"
        // again stores it twice.
        Builder& ConfigureResourceCurrencies(const std::vector<std::string>& v) {
            return Append(resourceCurrencies, v);
        }
        Builder& ConfigureItemTypes(const std::vector<std::string>& v) { return Append(resourceItemTypes, v); }
        Builder& ConfigureCustomDimensions01(const std::vector<std::string>& v) {
            return Append(customDimensions01, v);
        }
        Builder& ConfigureCustomDimensions02(const std::vector<std::string>& v) {
            return Append(customDimensions02, v);
        }
        Builder& ConfigureCustomDimensions03(const std::vector<std::string>& v) {
            return Append(customDimensions03, v);
        }
        Builder& SetInfoLog(bool value) { return Set(infoLog, value); }
        Builder& SetVerboseLog(bool value) { return Set(verboseLog, value); }
        Builder& SetSubmitEngineDebug(bool value) { return Set(submitEngineDebug, value); }
        Builder& SetSubmitEngineInfo(bool value) { return Set(submitEngineInfo, value); }
        Builder& SetSubmitEngineWarning(bool value) { return Set(submitEngineWarning, value); }
        Builder& SetSubmitEngineError(bool value) { return Set(submitEngineError, value); }
        Builder& SetSubmitEngineCritical(bool value) { return Set(submitEngineCritical, value); }
        // One member per field, in field order; `hideSecret` writes the secret key empty (for the log).
        std::string ToJson(bool hideSecret = false) const;

        std::string gameKey, secretKey, userId, buildVersion;
        std::vector<std::string> resourceCurrencies, resourceItemTypes, customDimensions01, customDimensions02,
            customDimensions03;
        // Left untouched, the submit flags are on for warning, error and critical and off for
        // debug and info; the info log is on and the verbose one off.
        bool infoLog = true, verboseLog = false, submitEngineDebug = false, submitEngineInfo = false,
             submitEngineWarning = true, submitEngineError = true, submitEngineCritical = true;

    private:
        // T is deduced from both arguments, which must agree exactly. A string literal passed for
        // a std::string field would not compile, so the public setters take std::string
        // themselves.
        template <class T> Builder& Set(T& field, T value) {
            field = std::move(value);
            return *this;
        }
        // The values must come from another vector than the list itself, since a vector may not
        // insert a range of its own elements.
        Builder& Append(std::vector<std::string>& list, const std::vector<std::string>& values) {
            list.insert(list.end(), values.begin(), values.end());
            return *this;
        }
    };

    // The layer keeps its own copy of the configuration.
    static void Initialize(const Builder& builder, std::function<void()> callback);
    static bool IsNotInitialized();

    static void SetCustomDimension01(const std::string& value);
    static void SetCustomDimension02(const std::string& value);
    static void SetCustomDimension03(const std::string& value);
    // The default {} for the fields is an empty optional, which differs from an optional holding
    // an empty map. The amount is a whole number up to 2147483647.
    static void AddBusinessEvent(const std::string& currency, int32_t amount, const std::string& itemType,
                                 const std::string& itemId, const std::string& cartType, const Fields& fields = {},
                                 bool mergeFields = false);
    // Seven of the parameters are plain strings, and swapping two of them still compiles, so check
    // the order at the call.
    static void AddBusinessEventWithReceipt(const std::string& currency, int32_t amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType,
                                            const std::string& receipt, const std::string& store,
                                            const std::string& signature, const Fields& fields = {},
                                            bool mergeFields = false);
    // A float holds every whole amount exactly only up to 16777216; 16777217 arrives as 16777216.
    static void AddResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId, const Fields& fields = {},
                                 bool mergeFields = false);
    static void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02, const std::string& progression03,
                                    const Fields& fields = {}, bool mergeFields = false);
    static void AddProgressionEventWithScore(ProgressionStatus status, const std::string& progression01,
                                             const std::string& progression02, const std::string& progression03,
                                             double score, const Fields& fields = {}, bool mergeFields = false);
    static void AddDesignEvent(const std::string& eventId, const Fields& fields = {}, bool mergeFields = false);
    static void AddDesignEventWithValue(const std::string& eventId, float value, const Fields& fields = {},
                                        bool mergeFields = false);
    static void AddErrorEvent(ErrorSeverity severity, const std::string& message, const Fields& fields = {},
                              bool mergeFields = false);
    static void AddAdEvent(AdAction adAction, AdType adType, const std::string& adSdkName,
                           const std::string& adPlacement, const Fields& fields = {}, bool mergeFields = false);

    static bool IsRemoteConfigsReady();
    static std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue);
    static std::string GetABTestingId();
    static std::string GetABTestingVariantId();

    static std::string FieldsToJson(const Fields& fields);
    // The forwarding step for one log message; the stack trace may be empty.
    static void HandleReceivedLog(const std::string& message, const std::string& stackTrace, ErrorSeverity severity,
                                  bool submit);

    // The application's version, sent when the configuration leaves it empty.
    static constexpr std::string_view kApplicationVersion = "1.0.0";
    static constexpr size_t kMaxForwardedLength = 8192;

    static void ResetForNewProcess();
};

} // namespace Trelmore
