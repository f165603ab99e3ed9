// The advertisement facade: initializes the ad feature with a provider and unit id per kind, shows
// interstitial and rewarded advertisements with the game clock stopped, and keeps a banner after a flag.
#pragma once
#include "services/bridge/JsonReader.h"

#include <functional>
#include <optional>
#include <string>

namespace Trelmore {

class ProxyAd;

class Ad {
public:
    static constexpr std::string_view logName = "[Ad]";

    enum class Type { Null = 0, Interstitial = 1, Rewarded = 2, Banner = 3 };
    enum class Provider { Admob = 0, AppLovin = 1 };

    struct Place {
        Type type = Type::Null;
        std::string name;
        Place() = default;
        Place(Type t, std::string n) : type(t), name(std::move(n)) {}
        static const Place& Banner();
        std::string ToString() const;
    };

    struct AdClosedResult {
        std::string displayed;
        std::string reward_earned;
        void Read(const JsonReader& reader);
    };

    static void Initialize(Provider bannerProvider, std::optional<std::string> bannerZoneId,
                           Provider interstitialProvider, std::optional<std::string> interstitialZoneId,
                           Provider rewardedProvider, std::optional<std::string> rewardedZoneId);
    static void ShowInterstitial(const Place& place, std::function<void()> onClosed);
    static void ShowRewarded(const Place& place, std::function<void(bool)> onClosed);
    static bool IsLoaded(Type kind);
    static bool IsOnline();
    static bool IsNotInitialized();
    static void OpenAdMobDebugger();
    static void OpenAppLovinMaxDebugger();
    static std::string GetProviderName(Provider provider);
    static std::string AdTypeToString(Type type);
    static Type StringToAdType(std::string_view text);
    static bool CanShowAdPlace(const Place& place);

    // Absent: every place may show.
    static std::function<bool(const Place&)> CanShow;
    static bool Banner;
    static bool FreezTimeWhenShowingAd;

    // The banner host's step: shows or hides the banner after `Banner` and the predicate.
    static void PollBanner();
    static bool BannerVisible();

    static void ResetForNewProcess();

private:
    static void ShowInternal(const Place& place, std::function<void(bool)> callback);
};

} // namespace Trelmore
