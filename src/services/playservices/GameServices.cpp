// Sign-in and saved games through the play-services proxy.
#include "services/playservices/GameServices.h"

#include "services/bridge/Callbacks.h"
#include "services/bridge/Jsoner.h"
#include "services/playservices/ProxyGameServices.h"

#include <memory>

namespace Trelmore {
namespace {

// Keeps the sign-in flag and one proxy built on demand, and turns the bridge's text answers into
// typed results. SignIn, SignOut, Load and Save each store a handler in their own Callbacks slot
// and only then send the request, so the answer returns through the slot. The answers to SignIn
// and SignOut set the flag; Load and Save consult it and, when signed out, answer the caller
// themselves without the proxy. A slot holds one handler, so a second request of the same kind
// replaces the first one's.
struct State {
    std::unique_ptr<ProxyGameServices> proxyGameServices;
    bool signedIn = false;
    std::function<void(bool)> dataLoadCompleted;
};

// The function-local static is built on first use, so callers do not depend on the order of static
// initialisation.
State& Facade() {
    static State state;
    return state;
}

// The feature object is looked up in the proxy's constructor, so the lookup happens at the first
// request and again after ResetForNewProcess.
ProxyGameServices& TheProxy() {
    State& state = Facade();
    if (!state.proxyGameServices) state.proxyGameServices = std::make_unique<ProxyGameServices>();
    return *state.proxyGameServices;
}

// Gives nullopt for an absent or empty text, invalid JSON or a field that throws while being read,
// each with a log line. Callers can so tell an unreadable answer from a readable one whose success
// is false.
std::optional<GameServices::SignResult> ParseSign(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        engine::Log::Error("{} sign answer is empty", GameServices::logName);
        return std::nullopt;
    }
    JsonReader reader(*text);
    if (!reader.Valid()) {
        engine::Log::Error("{} sign answer: {}", GameServices::logName, reader.Error());
        return std::nullopt;
    }
    try {
        GameServices::SignResult result;
        result.Read(reader);
        return result;
    } catch (const std::exception& e) {
        engine::Log::Error("{} sign answer: {}", GameServices::logName, e.what());
        return std::nullopt;
    }
}

void RaiseDataLoadCompleted(bool loaded) {
    if (Facade().dataLoadCompleted) Facade().dataLoadCompleted(loaded);
}

} // namespace

// Reads field by field, so a throw midway leaves the earlier fields filled; ParseSign then
// discards the whole record.
void GameServices::SignResult::Read(const JsonReader& reader) {
    reader.Read("success", success);
    reader.Read("token", token);
    reader.Read("serverAuthCode", serverAuthCode);
    reader.Read("user_id", user_id);
    reader.Read("email", email);
    reader.Read("displayName", displayName);
    reader.Read("iosPublicKeyUrl", iosPublicKeyUrl);
    reader.Read("iosSignature", iosSignature);
    reader.Read("iosSalt", iosSalt);
    reader.Read("iosTimestamp", iosTimestamp);
}

void GameServices::SignIn(std::function<void(const SignResult&)> callback, bool androidForceInteractive,
                          const std::string& androidServerClientId) {
    // The callback is captured by copy because the answer may come after SignIn has returned.
    auto handler = [callback](const std::optional<std::string>& text) {
        std::optional<SignResult> result = ParseSign(text);
        // An unreadable answer leaves the flag as it was, while the caller gets a default
        // SignResult, whose success is false.
        if (result) Facade().signedIn = result->success;
        if (callback) callback(result.value_or(SignResult{}));
    };
    // Stored before the proxy is called, so that even an answer given during the call finds its
    // handler.
    Callbacks::Slots().onPlayServiceSignInResult = handler;
    ProxyGameServices& proxy = TheProxy();
    if (!proxy.HasObject()) {
        // Start-up waits for this answer: without the feature object, answer signed out ourselves.
        Callbacks::CallInMainThread([] {
            // The handler is taken out before it runs, so a callback that calls SignIn again can
            // store a new handler without losing it here. The check below covers a slot that is
            // already empty.
            auto armed = std::exchange(Callbacks::Slots().onPlayServiceSignInResult, nullptr);
            if (armed) armed(std::string("{\"success\":false}"));
        });
        return;
    }
    proxy.SignIn(androidServerClientId, androidForceInteractive);
}

void GameServices::SignOut(std::function<void(bool)> callback) {
    // Success here means that the sign-out worked, so the flag takes the opposite value: success
    // true makes signedIn false. An unreadable answer leaves the flag alone and reports false.
    Callbacks::Slots().onPlayServiceSignOutResult = [callback](const std::optional<std::string>& text) {
        std::optional<SignResult> result = ParseSign(text);
        if (result) Facade().signedIn = !result->success;
        if (callback) callback(result && result->success);
    };
    TheProxy().SignOut();
}

void GameServices::Load(const std::string& fileName, LoadHandler onCompleted) {
    Callbacks::Slots().onPlayServiceLoadData = [onCompleted](const std::optional<std::string>& text) {
        // Only an absent text is a failure; an empty one goes on below as a completed load.
        if (!text) {
            engine::Log::Error("{} load of the saved game failed", logName);
            if (onCompleted) onCompleted(std::nullopt);
            RaiseDataLoadCompleted(false);
            return;
        }
        try {
            // The data is handed over before the raise, so listeners to the raise run after the
            // caller has taken it. If either call throws, onCompleted runs again with nullopt, so
            // it must bear a second call.
            if (onCompleted) onCompleted(text);
            RaiseDataLoadCompleted(true);
        } catch (const std::exception& e) {
            engine::Log::Exception("{} load answer: {}", logName, e.what());
            if (onCompleted) onCompleted(std::nullopt);
            RaiseDataLoadCompleted(false);
        }
    };
    // When signed out, nothing is sent and the data-load raiser is not called; the caller gets an
    // empty text before Load returns.
    if (IsSignedIn()) {
        TheProxy().Load(fileName);
        return;
    }
    if (onCompleted) onCompleted(std::string());
}

void GameServices::Save(const std::string& fileName, const std::string& data, const std::string& /*description*/,
                        std::function<void(bool)> callback) {
    Callbacks::Slots().onPlayServiceSaveResult = [callback](bool saved) {
        if (callback) callback(saved);
    };
    if (IsSignedIn()) {
        TheProxy().Save(fileName, data, std::string(kSaveDescription));
        return;
    }
    // When signed out, the caller hears false before Save returns.
    if (callback) callback(false);
}

bool GameServices::IsSignedIn() {
    return Facade().signedIn;
}

void GameServices::SetDataLoadCompleted(std::function<void(bool)> raise) {
    Facade().dataLoadCompleted = std::move(raise);
}

// Clears the proxy and the flag but keeps the raiser given to SetDataLoadCompleted and the
// handlers in the slots.
void GameServices::ResetForNewProcess() {
    Facade().proxyGameServices.reset();
    Facade().signedIn = false;
}

} // namespace Trelmore
