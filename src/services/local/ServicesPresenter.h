// The narrow face through which the local library's modal screens are shown: the placeholder ad card
// and the test store's sheet. The visual presenter draws them with the interface toolkit and reports
// the player's choice back to LocalServices (CloseAd, Buy, CancelPurchase).
#pragma once
#include <string>

namespace Trelmore {

struct AdCard {
    std::string kind; // "interstitial" or "rewarded"
    std::string placement;
    float secondsLeft = 0; // the countdown; closing before it ends earns no reward
    std::string title = "Advertisement placeholder";
    std::string notice = "No advertisement is shown in this build.";
};

struct StoreSheet {
    std::string sku;
    std::string title;
    std::string price;
    std::string notice = "Test store: no money is charged.";
};

class ServicesPresenter {
public:
    virtual ~ServicesPresenter() = default;
    virtual void ShowAd(const AdCard& card) = 0;
    // Once per frame while the card is up, with the countdown moved on.
    virtual void UpdateAd(const AdCard& card) = 0;
    virtual void HideAd() = 0;
    virtual void ShowStore(const StoreSheet& sheet) = 0;
    virtual void HideStore() = 0;
};

} // namespace Trelmore
