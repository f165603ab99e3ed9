// The button on a shop or hero offer: a real-money offer goes to the store, any other opens the
// confirmation panel and hands the offer (a chest rolled anew) to its pay button.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "engine/ui/Image.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class BuyButtonView;

class OpenBuyPanelButtonView : public ButtonViewBase {
    RW_COMPONENT(OpenBuyPanelButtonView)
public:
    static constexpr float kOpenFade = 0.5f;
    static constexpr float kOpenSeconds = 0.25f;

    ShopType spendType = ShopType::Money;
    int32_t spendCount = 0;
    std::string productId;
    std::vector<ShopType> earnType{ShopType::Money, ShopType::Money, ShopType::Money};
    std::vector<int32_t> earnCount{0, 0, 0};
    ObjectType squadCardType = ObjectType::Archer;
    engine::Ref<engine::ui::RectTransform> surePanel;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<BuyButtonView> payButton;
    ObjectType ChestType = ObjectType::Archer; // a chest kind on a chest offer

    void SetSpendType(ShopType type, int32_t count);
    void SetProductId(std::string id) { productId = std::move(id); }
    const std::string& GetProductId() const { return productId; }
    void SetEarnType(ShopType type, int32_t count);
    void SetEarnTypes(std::vector<ShopType> types, std::vector<int32_t> counts);
    void SetCardType(ObjectType type) { squadCardType = type; }

    void OnClickButton() override;

private:
    void OpenSurePanel();
    void HandOfferToPayButton();
};

} // namespace rw
