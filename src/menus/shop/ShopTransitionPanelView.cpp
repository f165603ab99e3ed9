// ShopTransitionPanelView: an exchange writes only the first good of its offer; the template's
// other slots stay inert.
#include "menus/shop/ShopTransitionPanelView.h"

#include "engine/ui/IconCache.h"
#include "menus/shop/OpenBuyPanelButtonView.h"
#include "menus/shop/ShopPanelView.h"

#include <string>

namespace rw {

namespace {
// Fills an exchange cell with its two sides, what is paid and what is received, and copies both to
// the offer button. Large pictures come from the record's own assets, and an empty asset leaves
// the picture already there; the small currency icons come from the shop panel by kind.
void Picture(engine::Ref<engine::ui::Image>& image, const AssetRef& asset, int pixels) {
    if (image && !asset.empty()) image->sprite = engine::ui::IconCache::Get(asset, pixels);
}
} // namespace

void ShopTransitionPanelView::Initialize(const TranslateShopSettings& offer, const ShopPanelView& shopPanelView) {
    PanelViewBase::Initialize();
    Picture(spendIcon, offer.SpendIcon, kIconPixels);
    if (spendText) spendText->SetText(std::to_string(offer.SpendCount));
    spendType = offer.SpendType;
    if (littleSpendIcon) littleSpendIcon->sprite = shopPanelView.GetIconForShopType(spendType);
    // Fetched once and used twice: for the price here and for the received good at the end.
    OpenBuyPanelButtonView* offerButton = payButton.Get();
    if (offerButton) {
        offerButton->Initialize();
        offerButton->SetSpendType(spendType, offer.SpendCount);
    }
    Picture(translateIcon, offer.TranslateIcon, kIconPixels);
    if (translateText) translateText->SetText(std::to_string(offer.TranslateCount));
    translateType = offer.TranslateType;
    if (littleTranslateIcon) littleTranslateIcon->sprite = shopPanelView.GetIconForShopType(translateType);
    // Writes slot 0 alone. For 1000 Gold, a button with the default three slots ends with {Gold,
    // Money, Money} and {1000, 0, 0}.
    if (offerButton) offerButton->SetEarnType(translateType, offer.TranslateCount);
}

} // namespace rw
