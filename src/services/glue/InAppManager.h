// The game's glue to the store: turns the bus's purchase requests into store purchases, one at a
// time, and pays each finished purchase out by its product identifier: the removal of advertisements
// or the currencies of a pack. Purchases left owned by an earlier run (pending ones that went
// through, or one interrupted before its finish) are finished and paid when the store is ready.
// The running purchase and the owed payouts live in the PurchaseLedger, not here, so that an answer
// arriving after a scene change is paid by the next scene's InAppManager.
#pragma once
#include "core/tuning/BuyShopSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

namespace rw {

struct EventArgs;

class InAppManager : public engine::Component {
    RW_COMPONENT(InAppManager)
public:
    std::vector<BuyShopSettings> ConsumableItems; // the currency packs
    BuyShopSettings NoAds;                        // the removal of advertisements
    engine::Ref<engine::SceneObject> LoadingScreen;
    engine::Ref<engine::ui::Image> ResultBackground;
    engine::Ref<engine::ui::Label> ResultText;
    // False in the event map, which keeps no run manager to turn the advertisements off: what is
    // bought there is paid by the next game scene's manager.
    bool PaysOut = true;

    void InitializeBilling();
    void OnPurchase(EventArgs& args); // StringArgs
    void PurchaseProduct(const std::string& sku);
    void RestorePurchases();
    void GetPurchases();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Listen(bool on);
    void PayOut(const std::string& sku) const;
};

} // namespace rw
