// A currency exchange of the shop: what is paid (its picture, amount and small currency icon) and
// what is received for it, through the confirmation panel.
#pragma once
#include "core/enums/ShopType.h"
#include "core/tuning/TranslateShopSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

namespace rw {

class OpenBuyPanelButtonView;
class ShopPanelView;

class ShopTransitionPanelView : public PanelViewBase {
    RW_COMPONENT(ShopTransitionPanelView)
public:
    static constexpr int kIconPixels = 256;

    engine::Ref<engine::ui::Image> spendIcon;
    engine::Ref<engine::ui::Image> littleSpendIcon;
    engine::Ref<engine::ui::Label> spendText;
    engine::Ref<OpenBuyPanelButtonView> payButton;
    ShopType spendType = ShopType::Money;
    engine::Ref<engine::ui::Image> translateIcon;
    engine::Ref<engine::ui::Image> littleTranslateIcon;
    engine::Ref<engine::ui::Label> translateText;
    ShopType translateType = ShopType::Money;

    void Initialize(const TranslateShopSettings& offer, const ShopPanelView& shopPanelView);
};

} // namespace rw
