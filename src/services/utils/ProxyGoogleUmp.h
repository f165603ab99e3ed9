// The bridge proxy of the consent framework.
#pragma once
#include "services/bridge/Proxy.h"

namespace Trelmore {

// Holds the handle of the consent object and offers one method for each call made on it. GoogleUmp
// builds it on first use and owns it.
class ProxyGoogleUmp : public Proxy {
public:
    // Differs from the facade's tag, so the log shows which of the two layers wrote a line.
    static constexpr std::string_view logName = "[Trelmore] [GoogleUmp]";
    ProxyGoogleUmp();

    void RequestConsentInfoUpdate(bool setDebugGeography, const std::string& testDeviceHashedId,
                                  bool setTagForUnderAgeOfConsent);
    void LoadAndShowConsentFormIfRequired();
    void ShowPrivacyOptionsForm();
    void ResetConsentInformation();
    bool CanRequestAds();
    bool IsPrivacyOptionsRequired();

private:
    NativeHandle objectConsent;
};

} // namespace Trelmore
