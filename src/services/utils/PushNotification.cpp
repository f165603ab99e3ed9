// Push token and messages through the messaging proxy.
#include "services/utils/PushNotification.h"

#include "engine/base/Log.h"
#include "services/bridge/Callbacks.h"
#include "services/bridge/Proxy.h"

#include <memory>

namespace Trelmore {

// The bridge proxy of push messaging.
class ProxyPushNotification : public Proxy {
public:
    static constexpr std::string_view logName = "[Trelmore] [PushNotification]";
    // Building the proxy already fetches the messaging object, which SetMessageReceivedCallback
    // relies on.
    ProxyPushNotification() : objectPush(GetAndroidObject("getFirebaseMessaging")) {}
    void GetToken() { Send(objectPush, "getToken"); }

private:
    NativeHandle objectPush;
};

namespace {

// Gives access to the owner itself, so ResetForNewProcess can empty it without building a proxy
// first.
std::unique_ptr<ProxyPushNotification>& ProxySlot() {
    static std::unique_ptr<ProxyPushNotification> proxyPushNotification;
    return proxyPushNotification;
}

ProxyPushNotification& TheProxy() {
    auto& proxyPushNotification = ProxySlot();
    if (!proxyPushNotification) proxyPushNotification = std::make_unique<ProxyPushNotification>();
    return *proxyPushNotification;
}

// Works for a default-constructible type with a Read(const JsonReader&). Unlike the consent parser
// it does not let a bad answer throw: it logs the reason and returns nullopt.
template <class T> std::optional<T> Parse(const std::optional<std::string>& text) {
    JsonReader reader(text.value_or(""));
    try {
        // Thrown inside the try so that invalid JSON and a field that fails to read end in the
        // same log line and result.
        if (!reader.Valid()) throw std::runtime_error(reader.Error());
        T record;
        record.Read(reader);
        return record;
    } catch (const std::exception& e) {
        engine::Log::Error("{} unreadable answer: {}", PushNotification::logName, e.what());
        return std::nullopt;
    }
}

} // namespace

void PushNotification::Token::Read(const JsonReader& reader) {
    reader.Read("success", success);
    reader.Read("token", token);
}

void PushNotification::Message::Read(const JsonReader& reader) {
    reader.Read("title", title);
    reader.Read("body", body);
}

// An unreadable answer is logged and the callback is not called, so a caller must not block on it.
void PushNotification::GetToken(std::function<void(const std::string&)> callback) {
    Callbacks::Slots().onFcmTokenReceived = [callback](const std::optional<std::string>& text) {
        std::optional<Token> token = Parse<Token>(text);
        // The token itself stays out of the log.
        engine::Log::Info("{} FcmNewToken: {{\"success\":\"{}\",\"token\":\"\"}}", logName,
                          token ? token->success : "");
        if (token && callback) callback(token->token);
    };
    // There is no try block here, so an exception from building the proxy or sending the request
    // reaches the caller.
    TheProxy().GetToken();
}

void PushNotification::SetMessageReceivedCallback(std::function<void(const Message&)> callback) {
    // Called for its side effect: it builds the proxy, and with it fetches the messaging object,
    // if that has not happened yet. The returned reference is not needed.
    TheProxy();
    // One receiver at a time: a later call replaces the earlier callback.
    Callbacks::Slots().onFcmMessageReceived = [callback](const std::optional<std::string>& text) {
        engine::Log::Info("{} FcmMessageReceived: {}", logName, text.value_or(""));
        std::optional<Message> message = Parse<Message>(text);
        // An unreadable message has been logged by Parse and is dropped here.
        if (message && callback) callback(*message);
    };
}

// The token and message handlers stay in their slots; only the proxy is dropped.
void PushNotification::ResetForNewProcess() {
    ProxySlot().reset();
}

} // namespace Trelmore
