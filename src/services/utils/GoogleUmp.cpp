// Consent requests and their answers.
#include "services/utils/GoogleUmp.h"

#include "engine/base/Log.h"
#include "services/bridge/Callbacks.h"
#include "services/bridge/Jsoner.h"
#include "services/utils/ProxyGoogleUmp.h"

#include <memory>

namespace Trelmore {
namespace {

// Relays consent requests to a proxy built on demand and hands the answers back as ConsentResults.
// Requests with a callback store a handler in a Callbacks slot, then call the proxy; the handler
// parses the answer, while an exception from the call itself reaches the callback through
// FailAtOnce. The two yes-or-no questions return directly, with false on an exception. ProxySlot
// is kept apart from TheProxy so that a reset can empty the slot without first building a proxy.
std::unique_ptr<ProxyGoogleUmp>& ProxySlot() {
    static std::unique_ptr<ProxyGoogleUmp> proxyGoogleUmp;
    return proxyGoogleUmp;
}

// If the constructor throws, the slot stays empty and the next call tries again. The callers
// therefore invoke this inside their try blocks.
ProxyGoogleUmp& TheProxy() {
    auto& proxyGoogleUmp = ProxySlot();
    if (!proxyGoogleUmp) proxyGoogleUmp = std::make_unique<ProxyGoogleUmp>();
    return *proxyGoogleUmp;
}

// Used for log and ToString wording only: true becomes "True".
const char* Flag(bool value) {
    return value ? "True" : "False";
}

GoogleUmp::ConsentResults Parse(const std::optional<std::string>& text) {
    // An answer that does not read ends the handler before the callback, as a thrown failure.
    JsonReader reader(text.value_or(""));
    // Checked before any field is read, so the exception carries the reader's own message.
    if (!reader.Valid()) throw std::runtime_error("consent answer: " + reader.Error());
    GoogleUmp::ConsentResults results;
    results.Read(reader);
    return results;
}

// Reports a request that could not be made. For an exception saying "x" the callback gets success
// false, error_code 0 and error_message "x", so a zero code alone does not mean success.
void FailAtOnce(const GoogleUmp::Callback& callback, const std::exception& e) {
    engine::Log::Exception("{} {}", GoogleUmp::logName, e.what());
    GoogleUmp::ConsentResults failed;
    failed.error_message = e.what();
    if (callback) callback(failed);
}

} // namespace

void GoogleUmp::ConsentResults::Read(const JsonReader& reader) {
    reader.Read("success", success);
    reader.Read("error_code", error_code);
    reader.Read("error_message", error_message);
}

// A default record gives "success:False, error_code:0, error_message:" with nothing after the last
// colon.
std::string GoogleUmp::ConsentResults::ToString() const {
    return fmt::format("success:{}, error_code:{}, error_message:{}", Flag(success), error_code, error_message);
}

void GoogleUmp::RequestConsentInfoUpdate(Callback callback, bool setDebugGeography, bool setTagForUnderAgeOfConsent,
                                         const std::string& testDeviceHashedId) {
    engine::Log::Info("{} RequestConsentInfoUpdate setDebugGeography:{} setTagForUnderAgeOfConsent:{}, "
                      "testDeviceHashedId:{}",
                      logName, Flag(setDebugGeography), Flag(setTagForUnderAgeOfConsent), testDeviceHashedId);
    Callbacks::Slots().onRequestConsentInfoUpdateResult = [callback](const std::optional<std::string>& text) {
        // The raw text is logged before parsing, so an answer that makes Parse throw still shows
        // in the log.
        engine::Log::Info("{} onRequestConsentInfoUpdateResult : {}", logName, text.value_or(""));
        ConsentResults results = Parse(text);
        if (callback) callback(results);
    };
    try {
        TheProxy().RequestConsentInfoUpdate(false, "", false);
    } catch (const std::exception& e) {
        // The callback then runs before this method returns, so the caller must be ready for it
        // when it makes the request.
        FailAtOnce(callback, e);
    }
}

void GoogleUmp::LoadAndShowConsentFormIfRequired(Callback callback) {
    engine::Log::Info("{} LoadAndShowConsentFormIfRequired", logName);
    // This slot is shared with ShowPrivacyOptionsForm. If both are called before a dismissal
    // arrives, the handler stored last receives it and the earlier callback is dropped.
    Callbacks::Slots().onConsentFormDismissed = [callback](const std::optional<std::string>& text) {
        engine::Log::Info("{} onConsentFormDismissed : {}", logName, text.value_or(""));
        ConsentResults results = Parse(text);
        if (callback) callback(results);
    };
    try {
        TheProxy().LoadAndShowConsentFormIfRequired();
    } catch (const std::exception& e) {
        FailAtOnce(callback, e);
    }
}

void GoogleUmp::ShowPrivacyOptionsForm(Callback callback) {
    engine::Log::Info("{} ShowPrivacyOptionsForm", logName);
    // Replaces any handler left by LoadAndShowConsentFormIfRequired, since both forms report their
    // dismissal through the same slot.
    Callbacks::Slots().onConsentFormDismissed = [callback](const std::optional<std::string>& text) {
        ConsentResults results = Parse(text);
        if (callback) callback(results);
    };
    try {
        TheProxy().ShowPrivacyOptionsForm();
    } catch (const std::exception& e) {
        FailAtOnce(callback, e);
    }
}

// There is no callback and no return value, so a failure shows only in the log.
void GoogleUmp::ResetConsentInformation() {
    engine::Log::Info("{} ResetConsentInformation", logName);
    try {
        TheProxy().ResetConsentInformation();
    } catch (const std::exception& e) {
        engine::Log::Error("{} {}", logName, e.what());
    }
}

// An exception counts as no permission, so ads are not requested while the consent state cannot be
// read. The result is logged after the call because the line carries the answer.
bool GoogleUmp::CanRequestAds() {
    try {
        bool result = TheProxy().CanRequestAds();
        engine::Log::Info("{} CanRequestAds: {}", logName, Flag(result));
        return result;
    } catch (const std::exception& e) {
        engine::Log::Error("{} {}", logName, e.what());
        return false;
    }
}

// False means either that the options are not required or that the question failed; only the error
// line in the log tells the two apart.
bool GoogleUmp::IsPrivacyOptionsRequired() {
    engine::Log::Info("{} IsPrivacyOptionsRequired", logName);
    try {
        return TheProxy().IsPrivacyOptionsRequired();
    } catch (const std::exception& e) {
        engine::Log::Error("{} {}", logName, e.what());
        return false;
    }
}

// Drops the proxy only; handlers already stored in the slots stay. The next call builds a new
// proxy and fetches the consent object again.
void GoogleUmp::ResetForNewProcess() {
    ProxySlot().reset();
}

} // namespace Trelmore
