// Consent wire calls.
#include "services/utils/ProxyGoogleUmp.h"

#include "engine/base/Log.h"

namespace Trelmore {
namespace {
// Fetches the consent object once, at construction, and turns each method into one named call on
// it. Requests go out through Send and return nothing, while the two questions go through Ask and
// return its bool. Each method logs before it calls, so the log shows which call was under way
// when one fails. Nothing is caught here; GoogleUmp handles the exceptions.
const char* Flag(bool value) {
    return value ? "True" : "False";
}
} // namespace

// The handle is assigned in the body rather than in an initialiser list so that the first log line
// comes before the lookup. If the lookup throws, that line stands without its "Collected" partner.
ProxyGoogleUmp::ProxyGoogleUmp() {
    engine::Log::Info("{} getting android objects...", logName);
    objectConsent = GetAndroidObject("getConsentManager");
    engine::Log::Info("{} Collected android objects consent:{}", logName, Describe(objectConsent));
}

void ProxyGoogleUmp::RequestConsentInfoUpdate(bool setDebugGeography, const std::string& testDeviceHashedId,
                                              bool setTagForUnderAgeOfConsent) {
    engine::Log::Info("{} calling RequestConsentInfoUpdate setDebugGeography:{} testDeviceHashedId:{} "
                      "setTagForUnderAgeOfConsent:{}",
                      logName, Flag(setDebugGeography), testDeviceHashedId, Flag(setTagForUnderAgeOfConsent));
    // The list gives the arguments in the order the called method receives them: the device id
    // stands between the two flags, unlike in the facade's signature.
    Send(objectConsent, "requestConsentInfoUpdate",
         {setDebugGeography, testDeviceHashedId, setTagForUnderAgeOfConsent});
}

void ProxyGoogleUmp::LoadAndShowConsentFormIfRequired() {
    engine::Log::Info("{} calling LoadAndShowConsentFormIfRequired", logName);
    // The form's outcome comes back through the onConsentFormDismissed slot.
    Send(objectConsent, "loadAndShowConsentFormIfRequired");
}

void ProxyGoogleUmp::ShowPrivacyOptionsForm() {
    engine::Log::Info("{} calling ShowPrivacyOptionsForm", logName);
    Send(objectConsent, "showPrivacyOptionsForm");
}

void ProxyGoogleUmp::ResetConsentInformation() {
    engine::Log::Info("{} calling ResetConsentInformation", logName);
    Send(objectConsent, "resetConsentInformation");
}

bool ProxyGoogleUmp::CanRequestAds() {
    engine::Log::Info("{} calling CanRequestAds", logName);
    // The answer is the return value itself, so no slot has to be filled beforehand.
    return Ask(objectConsent, "canRequestAds");
}

bool ProxyGoogleUmp::IsPrivacyOptionsRequired() {
    engine::Log::Info("{} calling IsPrivacyOptionsRequired", logName);
    return Ask(objectConsent, "isPrivacyOptionsRequired");
}

} // namespace Trelmore
