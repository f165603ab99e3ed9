// The receiver of the services library's answers: the component of the host object "Trelmore". Its
// receivers log each named message, queue it under a lock, and the per-frame drain runs it on the
// main thread through the handler slot that a facade armed before its request.
#pragma once
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace Trelmore {

using TextHandler = std::function<void(const std::optional<std::string>&)>;
using FlagHandler = std::function<void(bool)>;
using PlainHandler = std::function<void()>;

// The nineteen handler slots. The first sixteen are one-shot: the answer takes the handler out of
// its slot before calling it. The last three are standing: the answer calls a copy and leaves it.
struct HandlerSlots {
    TextHandler onAdClosed;
    TextHandler onRemoteConfigFetched;
    PlainHandler onRemoteConfigFailed;
    TextHandler onPlayServiceSignInResult;
    TextHandler onPlayServiceSignOutResult;
    FlagHandler onPlayServiceSaveResult;
    TextHandler onPlayServiceLoadData;
    FlagHandler onRateAppResult;
    TextHandler onPurchaseResult;
    TextHandler onSkuDetailsResult;
    TextHandler onPurchaseHistoryResult;
    PlainHandler onGameAnalyticsInitialized;
    TextHandler onBillingInitializationResult;
    TextHandler onConsumeOrAcknowledgeResult;
    TextHandler onRequestConsentInfoUpdateResult;
    TextHandler onConsentFormDismissed;
    TextHandler onRestorePurchasesSuccess;
    TextHandler onFcmTokenReceived;
    TextHandler onFcmMessageReceived;
};

class Callbacks final : public engine::Component {
    RW_COMPONENT(Callbacks)
public:
    static constexpr std::string_view logName = "[Trelmore] [Callback]";
    static constexpr std::string_view kHostName = "Trelmore";

    Callbacks() : engine::Component(engine::Ticks::Update, kUpdateOrder) {}

    // Slots and queue are made on first use, so a facade may arm a slot before the host exists.
    static HandlerSlots& Slots();

    // Start-up: makes the host object "Trelmore" with this component and keeps it across scene loads.
    // Making the host leaves the slots and the queue as they are.
    static Callbacks& OnRuntimeInitialize(engine::World& world);

    // Any thread: appends an action to the main-thread queue.
    static void CallInMainThread(std::function<void()> action);
    // Main thread: runs every queued action once, in order, including those queued while it runs.
    static void DrainQueue();

    // Any thread: one named message. False for a name that has no receiver.
    static bool Receive(std::string_view message, std::optional<std::string> argument);

    // Receivers, named as the messages; any thread.
    static void OnAdClosed(std::optional<std::string> text) { Receive("OnAdClosed", std::move(text)); }
    static void OnRemoteConfigFetched(std::optional<std::string> text) {
        Receive("OnRemoteConfigFetched", std::move(text));
    }
    static void OnRemoteConfigFetchFailed(std::optional<std::string> text) {
        Receive("OnRemoteConfigFetchFailed", std::move(text));
    }
    static void OnSignInResult(std::optional<std::string> text) { Receive("OnSignInResult", std::move(text)); }
    static void OnSignOutResult(std::optional<std::string> text) { Receive("OnSignOutResult", std::move(text)); }
    static void OnSaveResult(std::optional<std::string> text) { Receive("OnSaveResult", std::move(text)); }
    static void OnLoadResult(std::optional<std::string> text) { Receive("OnLoadResult", std::move(text)); }
    static void OnRateAppResult(std::optional<std::string> text) { Receive("OnRateAppResult", std::move(text)); }
    static void OnPurchaseResult(std::optional<std::string> text) { Receive("OnPurchaseResult", std::move(text)); }
    static void OnSkuDetailsResult(std::optional<std::string> text) { Receive("OnSkuDetailsResult", std::move(text)); }
    static void OnPurchasesResult(std::optional<std::string> text) { Receive("OnPurchasesResult", std::move(text)); }
    static void OnLogReceived(std::optional<std::string> text) { Receive("OnLogReceived", std::move(text)); }
    static void OnBillingInitializationResult(std::optional<std::string> text) {
        Receive("OnBillingInitializationResult", std::move(text));
    }
    static void OnConsumeOrAcknowledgeResult(std::optional<std::string> text) {
        Receive("OnConsumeOrAcknowledgeResult", std::move(text));
    }
    static void OnRequestConsentInfoUpdateResult(std::optional<std::string> text) {
        Receive("OnRequestConsentInfoUpdateResult", std::move(text));
    }
    static void OnConsentFormDismissed(std::optional<std::string> text) {
        Receive("OnConsentFormDismissed", std::move(text));
    }
    static void OnRestorePurchasesSuccess(std::optional<std::string> text) {
        Receive("OnRestorePurchasesSuccess", std::move(text));
    }
    static void OnFcmTokenReceived(std::optional<std::string> text) { Receive("OnFcmTokenReceived", std::move(text)); }
    static void OnFcmMessageReceived(std::optional<std::string> text) {
        Receive("OnFcmMessageReceived", std::move(text));
    }
    static void OnGameAnalyticsInitialized() { Receive("OnGameAnalyticsInitialized", std::nullopt); }

    // Empties every slot and the queue, as a new process starts with.
    static void ResetForNewProcess();

    void Update() override { DrainQueue(); }

private:
    // Answers run before the game's own per-frame calls see the frame.
    static constexpr int kUpdateOrder = -1000;
};

} // namespace Trelmore
