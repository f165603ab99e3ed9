// The presenter without visuals: remembers what is up, so that a test (or a headless run) can look
// at it and answer for the player through LocalServices.
#pragma once
#include "services/local/ServicesPresenter.h"

#include <optional>

namespace Trelmore {

class PlainPresenter final : public ServicesPresenter {
public:
    void ShowAd(const AdCard& card) override {
        ad = card;
        ++adsShown;
    }
    void UpdateAd(const AdCard& card) override { ad = card; }
    void HideAd() override { ad.reset(); }
    void ShowStore(const StoreSheet& sheet) override {
        store = sheet;
        ++sheetsShown;
    }
    void HideStore() override { store.reset(); }

    std::optional<AdCard> ad;
    std::optional<StoreSheet> store;
    int adsShown = 0;
    int sheetsShown = 0;
};

} // namespace Trelmore
