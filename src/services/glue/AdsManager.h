// The game's glue to the advertisements: an interstitial after every second won chapter and on
// continuing a stored run (unless their removal is bought), and the rewarded advertisements that the
// bus asks for, answered with RewardedDone carrying the requester's own product identifier.
#pragma once
#include "core/tuning/ChestShopSettings.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace rw {

struct EventArgs;

class AdsManager : public engine::Component {
    RW_COMPONENT(AdsManager)
public:
    static constexpr const char* kChapterPlacement = "ShowChapterInterstitialAd";
    static constexpr const char* kContinuePlacement = "ShowContinueInterstitialAd";
    static constexpr const char* kRewardedPlacement = "reward_item_list";

    std::vector<ChestShopSettings> ConsumableItems; // set with the scene; nothing reads it

    // Initializes the advertisement facade with the units of the services settings.
    void Initialize();

    // --- handlers
    void ShowChapterInterstitialAd();
    void ShowContinueInterstitialAd();
    void ShowRewardedAd(EventArgs& args); // StringArgs

    static void ShowInterstitial(const std::string& placement, std::function<void()> action);
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> action);
    static void ShowBanner();
    static void DisableBanner();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    static bool AdsRemoved();
    static void ShowInterstitialAt(const char* placement);
};

} // namespace rw
