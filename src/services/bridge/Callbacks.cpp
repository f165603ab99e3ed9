// Receiving, queueing and draining the library's answers.
#include "services/bridge/Callbacks.h"

#include "engine/base/Log.h"
#include "engine/data/JsonDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Trelmore {
namespace {

struct ActionQueue {
    std::recursive_mutex lock;
    std::vector<std::function<void()>> mainThreadActions;
    ActionQueue() { mainThreadActions.reserve(kInitialCapacity); }
    static constexpr size_t kInitialCapacity = 16;
};

ActionQueue& Queue() {
    static ActionQueue queue;
    return queue;
}

enum class Redact { None, Sign, Token };

// One receiver: its log line, which values its line leaves out, and how it fires its slot.
struct Receiver {
    std::string_view logLine;
    Redact redact;
    std::function<void(std::optional<std::string>)> fire; // runs on the main thread
};

template <class Slot> void FireOneShot(Slot HandlerSlots::*slot, const std::optional<std::string>& text) {
    // Taken out first: a request made inside the handler arms the slot for its own answer, and a
    // handler that throws does not stay armed.
    auto handler = std::exchange(Callbacks::Slots().*slot, nullptr);
    if (handler) handler(text);
}

void FireStanding(TextHandler HandlerSlots::*slot, const std::optional<std::string>& text) {
    TextHandler handler = Callbacks::Slots().*slot; // a copy: the handler may arm the slot again
    if (handler) handler(text);
}

bool IsTrue(const std::optional<std::string>& text) {
    if (!text) return false;
    std::string lower = *text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true";
}

void FireFlag(FlagHandler HandlerSlots::*slot, const std::optional<std::string>& text) {
    auto handler = std::exchange(Callbacks::Slots().*slot, nullptr);
    if (handler) handler(IsTrue(text));
}

void FirePlain(PlainHandler HandlerSlots::*slot) {
    auto handler = std::exchange(Callbacks::Slots().*slot, nullptr);
    if (handler) handler();
}

const std::unordered_map<std::string_view, Receiver>& Receivers() {
    using H = HandlerSlots;
    auto text = [](TextHandler H::*slot) { return [slot](std::optional<std::string> t) { FireOneShot(slot, t); }; };
    auto standing = [](TextHandler H::*slot) {
        return [slot](std::optional<std::string> t) { FireStanding(slot, t); };
    };
    auto flag = [](FlagHandler H::*slot) { return [slot](std::optional<std::string> t) { FireFlag(slot, t); }; };
    auto plain = [](PlainHandler H::*slot) { return [slot](std::optional<std::string>) { FirePlain(slot); }; };
    static const std::unordered_map<std::string_view, Receiver> receivers = {
        {"OnAdClosed", {"[Trelmore] [Callback] OnAdClosed : ", Redact::None, text(&H::onAdClosed)}},
        {"OnRemoteConfigFetched",
         {"[Trelmore] [Callback] OnRemoteConfigFetched : ", Redact::None, text(&H::onRemoteConfigFetched)}},
        {"OnRemoteConfigFetchFailed",
         {"[Trelmore] [Callback] OnRemoteConfigFetchFailed : ", Redact::None, plain(&H::onRemoteConfigFailed)}},
        {"OnSignInResult",
         {"[Trelmore] [Callback] OnSignInResult : ", Redact::Sign, text(&H::onPlayServiceSignInResult)}},
        {"OnSignOutResult",
         {"[Trelmore] [Callback] OnSignOutResult : ", Redact::Sign, text(&H::onPlayServiceSignOutResult)}},
        {"OnSaveResult", {"[Trelmore] [Callback] OnSaveResult : ", Redact::None, flag(&H::onPlayServiceSaveResult)}},
        {"OnLoadResult", {"[Trelmore] [Callback] OnLoadResult : ", Redact::None, text(&H::onPlayServiceLoadData)}},
        {"OnRateAppResult", {"[Trelmore] [Callback] OnRateAppResult : ", Redact::None, flag(&H::onRateAppResult)}},
        {"OnPurchaseResult", {"[Trelmore] [Callback] OnPurchaseResult : ", Redact::Token, text(&H::onPurchaseResult)}},
        {"OnSkuDetailsResult",
         {"[Trelmore] [Callback] OnSkuDetailsResult : ", Redact::None, text(&H::onSkuDetailsResult)}},
        {"OnPurchasesResult",
         {"[Trelmore] [Callback] OnPurchaseHistoryResult : ", Redact::Token, text(&H::onPurchaseHistoryResult)}},
        {"OnGameAnalyticsInitialized",
         {"[Trelmore] [Callback] OnGameAnalyticsInitialized", Redact::None, plain(&H::onGameAnalyticsInitialized)}},
        {"OnBillingInitializationResult",
         {"[Trelmore] [Callback] OnBillingInitializationResult : ", Redact::None,
          text(&H::onBillingInitializationResult)}},
        {"OnConsumeOrAcknowledgeResult",
         {"[Trelmore] [Callback] OnConsumeOrAcknowledgeResult : ", Redact::Token,
          text(&H::onConsumeOrAcknowledgeResult)}},
        {"OnRequestConsentInfoUpdateResult",
         {"[Trelmore] [Callback] OnRequestConsentInfoUpdateResult : ", Redact::None,
          text(&H::onRequestConsentInfoUpdateResult)}},
        {"OnConsentFormDismissed",
         {"[Trelmore] [Callback] OnConsentFormDismissed : ", Redact::None, text(&H::onConsentFormDismissed)}},
        {"OnRestorePurchasesSuccess",
         {"[Trelmore] [Callback] OnRestorePurchasesSuccess : ", Redact::Token, text(&H::onRestorePurchasesSuccess)}},
        {"OnFcmTokenReceived",
         {"[Trelmore] [Callback] OnFcmTokenReceived : ", Redact::Token, standing(&H::onFcmTokenReceived)}},
        {"OnFcmMessageReceived",
         {"[Trelmore] [Callback] OnFcmMessageReceived : ", Redact::None, standing(&H::onFcmMessageReceived)}},
    };
    return receivers;
}

// Copies `in` into `out`, writing the members named in `secrets` as empty texts.
void CopyBlanked(const engine::JsonValue& in, engine::JsonBuilder out, const std::vector<std::string_view>& secrets) {
    if (in.IsObject()) {
        out.SetObject();
        for (const auto& [key, member] : in.Members()) {
            bool secret = member.IsString() && std::find(secrets.begin(), secrets.end(), key) != secrets.end();
            if (secret)
                out.Member(key).SetString("");
            else
                CopyBlanked(member, out.Member(key), secrets);
        }
    } else if (in.IsArray()) {
        out.SetArray();
        for (size_t i = 0; i < in.Size(); ++i)
            CopyBlanked(in.At(i), out.Append(), secrets);
    } else if (in.IsString()) {
        out.SetString(in.String());
    } else if (in.IsBool()) {
        out.SetBool(in.Bool());
    } else if (in.IsUnsigned()) {
        out.SetUint(in.Uint64());
    } else if (in.IsInteger()) {
        out.SetInt(in.Int64());
    } else if (in.IsNumber()) {
        out.SetDouble(in.Double());
    } else {
        out.SetNull();
    }
}

// The argument as the log shows it: secrets written empty; only the prefix when it does not parse.
std::string Loggable(const std::optional<std::string>& argument, Redact redact) {
    if (!argument) return "null";
    if (redact == Redact::None) return *argument;
    static const std::vector<std::string_view> signKeys = {"token", "serverAuthCode", "iosSignature", "iosSalt"};
    static const std::vector<std::string_view> tokenKeys = {"token"};
    try {
        engine::JsonDocument parsed = engine::JsonDocument::Parse(*argument);
        engine::JsonDocument blanked;
        CopyBlanked(parsed.Value(), blanked.Root(), redact == Redact::Sign ? signKeys : tokenKeys);
        return blanked.Dump();
    } catch (const engine::JsonError&) {
        return "";
    }
}

} // namespace

HandlerSlots& Callbacks::Slots() {
    static HandlerSlots slots;
    return slots;
}

Callbacks& Callbacks::OnRuntimeInitialize(engine::World& world) {
    // One host per process: a restarted layer finds the one it made before.
    if (auto* existing = world.FindObjectOfType<Callbacks>()) return *existing;
    engine::SceneObject& host = world.CreateObject(std::string(kHostName));
    auto& callbacks = host.AddComponent<Callbacks>();
    world.KeepAcrossLoads(host);
    // Our log carries no stack traces, so there is nothing to switch off for information lines.
    return callbacks;
}

void Callbacks::CallInMainThread(std::function<void()> action) {
    ActionQueue& queue = Queue();
    std::lock_guard guard(queue.lock);
    queue.mainThreadActions.push_back(std::move(action));
}

void Callbacks::DrainQueue() {
    ActionQueue& queue = Queue();
    std::lock_guard guard(queue.lock);
    for (size_t index = 0; index < queue.mainThreadActions.size(); ++index) {
        // Moved out before it runs: an action that queues another may grow the list under our feet.
        std::function<void()> action = std::move(queue.mainThreadActions[index]);
        if (!action) continue;
        try {
            action();
        } catch (...) {
            // A failing handler must not stop the answers behind it.
        }
    }
    queue.mainThreadActions.clear();
}

bool Callbacks::Receive(std::string_view message, std::optional<std::string> argument) {
    if (message == "OnLogReceived") return true;
    const auto& receivers = Receivers();
    auto found = receivers.find(message);
    if (found == receivers.end()) return false;
    const Receiver& receiver = found->second;
    if (message == "OnGameAnalyticsInitialized")
        engine::Log::Info(receiver.logLine);
    else
        engine::Log::Info("{}{}", receiver.logLine, Loggable(argument, receiver.redact));
    CallInMainThread([&receiver, argument = std::move(argument)] { receiver.fire(argument); });
    return true;
}

void Callbacks::ResetForNewProcess() {
    Slots() = HandlerSlots{};
    ActionQueue& queue = Queue();
    std::lock_guard guard(queue.lock);
    queue.mainThreadActions.clear();
}

} // namespace Trelmore
