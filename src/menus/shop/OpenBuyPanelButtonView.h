// The button on a shop or hero offer: a real-money offer goes to the store, any other opens the
// confirmation panel and hands the offer (a chest rolled anew) to its pay button.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "engine/ui/Image.h"
#include "interface/views/ButtonViewBase.h"
#include "menus/shop/OfferTerms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class BuyButtonView;

class OpenBuyPanelButtonView : public ButtonViewBase, public OfferTerms {
    RW_COMPONENT(OpenBuyPanelButtonView)
public:
    static constexpr float kOpenFade = 0.5f;
    static constexpr float kOpenSeconds = 0.25f;

    ObjectType squadCardType = ObjectType::Archer;
    engine::Ref<engine::ui::RectTransform> surePanel;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<BuyButtonView> payButton;
    ObjectType ChestType = ObjectType::Archer; // a chest kind on a chest offer

    void SetCardType(ObjectType type) { squadCardType = type; }

    void OnClickButton() override;

private:
    void OpenSurePanel();
    void HandOfferToPayButton();
};

} // namespace rw
