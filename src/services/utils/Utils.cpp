// Rating and sharing through their proxy.
#include "services/utils/Utils.h"

#include "engine/base/Log.h"
#include "services/bridge/Callbacks.h"
#include "services/bridge/Proxy.h"

#include <memory>

namespace Trelmore {

// The bridge proxy of rating and sharing.
class ProxyUtils : public Proxy {
public:
    static constexpr std::string_view logName = "[Trelmore] [Utils]";
    // The two objects are fetched in the body so that the first log line precedes both lookups,
    // and the second shows what each of them returned.
    ProxyUtils() {
        engine::Log::Info("{} getting android objects...", logName);
        objectRateApp = GetAndroidObject("getRateApp");
        objectSharing = GetAndroidObject("getSharing");
        engine::Log::Info("{} Collected android objects rateApp:{} sharing:{}", logName, Describe(objectRateApp),
                          Describe(objectSharing));
    }
    void ShowRateUs() {
        engine::Log::Info("{} calling ShowRateus", logName);
        // The handle is tested before it is used, so a missing object is logged as "null" instead
        // of being dereferenced.
        engine::Log::Info("objectRateApp: {}", objectRateApp ? objectRateApp->Describe() : "null");
        Send(objectRateApp, "show");
    }
    void ShareText(const std::string& text) {
        engine::Log::Info("{} calling ShareText", logName);
        Send(objectSharing, "shareText", {text});
    }
    void ShareFile(const std::string& path, const std::string& text) {
        engine::Log::Info("{} calling ShareFile", logName);
        // The path goes first and the text second, as the called method receives them.
        Send(objectSharing, "shareFile", {path, text});
    }

private:
    NativeHandle objectRateApp;
    NativeHandle objectSharing;
};

namespace {

// Holds the proxy for the whole file; a separate accessor lets the reset empty it without creating
// one.
std::unique_ptr<ProxyUtils>& ProxySlot() {
    static std::unique_ptr<ProxyUtils> proxyUtils;
    return proxyUtils;
}

// The first rating or sharing call pays for both lookups, since one proxy serves both features.
ProxyUtils& TheProxy() {
    auto& proxyUtils = ProxySlot();
    if (!proxyUtils) proxyUtils = std::make_unique<ProxyUtils>();
    return *proxyUtils;
}

} // namespace

void Utils::ShowRateUs(std::function<void(bool)> callback) {
    engine::Log::Info("{} ShowRateus", logName);
    // The callback goes into the slot unwrapped, so an empty function leaves the slot empty. It is
    // stored before the request so that a quick answer finds it.
    Callbacks::Slots().onRateAppResult = std::move(callback);
    try {
        TheProxy().ShowRateUs();
    } catch (const std::exception& e) {
        // A failure to send ends here in the log and the callback is not called, so a caller
        // cannot count on an answer.
        engine::Log::Error("{} {}", logName, e.what());
    }
}

// Sharing has no callback: the caller learns neither the outcome nor a failure to send.
void Utils::ShareText(const std::string& text) {
    engine::Log::Info("{} ShareText '{}'", logName, text);
    try {
        TheProxy().ShareText(text);
    } catch (const std::exception& e) {
        engine::Log::Error("{} {}", logName, e.what());
    }
}

// The next call builds a new proxy and looks up both objects again; a stored rating callback stays
// in its slot.
void Utils::ResetForNewProcess() {
    ProxySlot().reset();
}

} // namespace Trelmore
