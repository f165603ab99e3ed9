// ShopSlotPanelView: a pack cell and its goods' rows, rebuilt like a section.
#include "menus/shop/ShopSlotPanelView.h"

#include "engine/ui/IconCache.h"
#include "interface/battle/RowCloner.h"
#include "menus/shop/OpenBuyPanelButtonView.h"
#include "menus/shop/ShopPanelView.h"
#include "menus/shop/ShopValuePanelView.h"

#include <vector>

namespace rw {

// Fills a pack's cell from one tuning record and passes the same record's price, product and goods
// to the offer button, so what is shown and what is offered agree. The goods go two ways: as
// visible rows cloned from a hidden template, and as a pair of parallel lists for the button.
// Parts that are not set are passed over.
void ShopSlotPanelView::Initialize(const BuyShopSettings& pack, const ShopPanelView& shopPanelView) {
    PanelViewBase::Initialize();
    if (mainIcon && !pack.MainIcon.empty()) mainIcon->sprite = engine::ui::IconCache::Get(pack.MainIcon, kIconPixels);
    spendType = pack.SpendType;
    productId = pack.Id;
    if (spendText) spendText->SetText(std::to_string(pack.Spend));
    if (SpendIcon) SpendIcon->sprite = shopPanelView.GetIconForShopType(spendType);
    if (OpenBuyPanelButtonView* offer = payButton.Get()) {
        offer->Initialize();
        offer->SetSpendType(spendType, pack.Spend);
        offer->SetProductId(productId);
    }
    CreateValueRows(pack, shopPanelView);
    // Both lists grow in step, one entry per good: 500 Gold and 20 Energy become {Gold, Energy}
    // and {500, 20}. SetEarnTypes then replaces the button's lists whole, so no default slot or
    // earlier good remains.
    std::vector<ShopType> kinds;
    std::vector<int32_t> amounts;
    for (const EarnVariable& earn : pack.EarnVariables) {
        kinds.push_back(earn.EarnType);
        amounts.push_back(earn.Earn);
    }
    if (OpenBuyPanelButtonView* offer = payButton.Get()) offer->SetEarnTypes(std::move(kinds), std::move(amounts));
}

void ShopSlotPanelView::CreateValueRows(const BuyShopSettings& pack, const ShopPanelView& shopPanelView) {
    if (!container || !template_) return;
    engine::SceneObject& row = template_->Owner();
    row.SetActive(false);
    // Removes the rows of an earlier fill but spares the hidden row, which is the source of the
    // clones below.
    DestroyClones(*container, &row);
    for (const EarnVariable& earn : pack.EarnVariables) {
        engine::SceneObject& good = CloneRow(row, *container);
        if (auto* value = good.GetComponent<ShopValuePanelView>())
            value->Initialize(earn.EarnType, shopPanelView.GetIconForShopType(earn.EarnType),
                              std::to_string(earn.Earn));
    }
}

} // namespace rw
