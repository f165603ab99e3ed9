// A hero skin of the shop: its picture, its name in the player's language and its price, or the
// owned marker in place of the offer once the skin is the player's.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "core/tuning/SkinShopSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>

namespace rw {

class OpenBuyPanelButtonView;
class ShopPanelView;

class SkinShopPanelView : public PanelViewBase {
    RW_COMPONENT(SkinShopPanelView)
public:
    static constexpr int kIconPixels = 256;

    engine::Ref<engine::ui::Image> SpendIcon;
    engine::Ref<engine::ui::Label> spendText;
    engine::Ref<engine::ui::Label> skinName;
    engine::Ref<engine::ui::Image> skinIcon;
    engine::Ref<OpenBuyPanelButtonView> openBuyPanelButton;
    engine::Ref<engine::SceneObject> ownedText;
    bool hasSkin = false;
    ShopType spendType = ShopType::Money;
    int32_t spendCount = 0;
    ShopType earnType = ShopType::Skin;
    int32_t earnCount = 0;
    ObjectType playerType = ObjectType::Archer;

    // Prepares the offer button.
    void Initialize() override;
    void SetProduct(const SkinShopSettings& skin, const ShopPanelView& shopPanelView);

private:
    void ReadOwnership();
};

} // namespace rw
