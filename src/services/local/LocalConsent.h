// The local consent feature: consent is always given locally; nothing is asked of the player.
#pragma once
#include "services/local/LocalFeature.h"

namespace Trelmore {

// Grants consent without asking: the update and form calls post one fixed success text as their
// answer, while canRequestAds and isPrivacyOptionsRequired return their value directly.
class LocalConsent final : public LocalFeature {
public:
    explicit LocalConsent(LocalServices& services) : LocalFeature(services, "consent") {}

protected:
    NativeResult Handle(std::string_view method, std::span<const NativeArg>) override {
        // Here success is a JSON boolean, whereas the billing answers carry it as a quoted text.
        static const std::string granted = "{\"success\":true,\"error_code\":0,\"error_message\":\"\"}";
        if (method == "requestConsentInfoUpdate")
            Answer(method, "OnRequestConsentInfoUpdateResult", granted);
        else if (method == "loadAndShowConsentFormIfRequired" || method == "showPrivacyOptionsForm")
            Answer(method, "OnConsentFormDismissed", granted);
        else if (method == "canRequestAds")
            return true;
        else if (method == "isPrivacyOptionsRequired")
            return false;
        else if (method != "resetConsentInformation")
            Unknown(method);
        // Reached after a posted answer and by resetConsentInformation, which has no stored
        // consent to clear; Unknown throws and never gets here.
        return {};
    }
};

} // namespace Trelmore
