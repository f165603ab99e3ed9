// A currency or energy pack of the shop: its picture, the goods it holds (one row each) and its
// price on the offer button. A pack for real money goes to the store; one priced in a game currency
// is paid and granted through the confirmation panel.
#pragma once
#include "core/enums/ShopType.h"
#include "core/tuning/BuyShopSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

#include <string>

namespace rw {

class OpenBuyPanelButtonView;
class ShopPanelView;
class ShopValuePanelView;

class ShopSlotPanelView : public PanelViewBase {
    RW_COMPONENT(ShopSlotPanelView)
public:
    static constexpr int kIconPixels = 256;

    ShopType spendType = ShopType::Money;
    std::string productId;
    engine::Ref<engine::ui::Image> mainIcon;
    engine::Ref<engine::ui::Label> spendText;
    engine::Ref<engine::ui::Image> SpendIcon;
    engine::Ref<OpenBuyPanelButtonView> payButton;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<ShopValuePanelView> template_; // the hidden row of one good (`template` is a keyword)

    void Initialize(const BuyShopSettings& pack, const ShopPanelView& shopPanelView);

private:
    void CreateValueRows(const BuyShopSettings& pack, const ShopPanelView& shopPanelView);
};

} // namespace rw
