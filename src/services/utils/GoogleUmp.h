// The consent facade: asks for and shows the user's consent and tells whether ads may be requested.
#pragma once
#include "services/bridge/JsonReader.h"

#include <functional>
#include <string>

namespace Trelmore {

// Static entry points to the consent flow; the proxy behind them is kept in the source file, so no
// instance is needed. Requests report through a Callback, and the questions return a bool.
class GoogleUmp {
public:
    static constexpr std::string_view logName = "[GoogleUmp]";

    // The defaults describe a failure, so a record that was never filled does not read as consent.
    struct ConsentResults {
        bool success = false;
        int32_t error_code = 0;
        std::string error_message;
        void Read(const JsonReader& reader);
        std::string ToString() const;
    };
    using Callback = std::function<void(const ConsentResults&)>;

    static void RequestConsentInfoUpdate(Callback callback, bool setDebugGeography, bool setTagForUnderAgeOfConsent,
                                         const std::string& testDeviceHashedId);
    // Do not overlap this with ShowPrivacyOptionsForm: both wait on one dismissal slot.
    static void LoadAndShowConsentFormIfRequired(Callback callback);
    static void ShowPrivacyOptionsForm(Callback callback);
    static void ResetConsentInformation();
    static bool CanRequestAds();
    static bool IsPrivacyOptionsRequired();

    static void ResetForNewProcess();
};

} // namespace Trelmore
