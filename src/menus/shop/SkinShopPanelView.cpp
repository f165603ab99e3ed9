// SkinShopPanelView: a skin cell, its ownership read from the skin owner's record.
#include "menus/shop/SkinShopPanelView.h"

#include "core/flow/GameManager.h"
#include "engine/ui/IconCache.h"
#include "interface/views/TextViewBase.h"
#include "menus/heroes/SkinManager.h"
#include "menus/shop/OpenBuyPanelButtonView.h"
#include "menus/shop/ShopPanelView.h"

#include <string>

namespace rw {

// Fills a skin's cell in two steps: the offer button is initialized first, then the product's
// name, picture, price and terms are written. Ownership is then looked up in the skin manager's
// records and decides whether the button or the owned marker is active.
void SkinShopPanelView::Initialize() {
    PanelViewBase::Initialize();
    if (OpenBuyPanelButtonView* offer = openBuyPanelButton.Get()) offer->Initialize();
}

void SkinShopPanelView::SetProduct(const SkinShopSettings& skin, const ShopPanelView& shopPanelView) {
    if (skinName) {
        const int language = TextViewBase::CurrentLanguage();
        // A language without an entry, or a negative one, leaves the label's text as it is.
        if (language >= 0 && static_cast<size_t>(language) < skin.SkinNames.size())
            skinName->SetText(skin.SkinNames[static_cast<size_t>(language)]);
        // The name follows a change of language while the cell is shown.
        if (auto* translated = skinName->Owner().GetComponent<TextViewBase>()) translated->names = skin.SkinNames;
    }
    if (skinIcon && !skin.SkinIcon.empty()) skinIcon->sprite = engine::ui::IconCache::Get(skin.SkinIcon, kIconPixels);
    if (SpendIcon) SpendIcon->sprite = shopPanelView.GetIconForShopType(skin.SpendType);
    if (spendText) spendText->SetText(std::to_string(skin.SpendCount));
    spendType = skin.SpendType;
    spendCount = skin.SpendCount;
    earnType = skin.SkinType;
    // For a skin this number is not an amount but its index among the hero's skins, as
    // ReadOwnership uses it.
    earnCount = skin.SkinCount;
    playerType = skin.PlayerType;
    if (OpenBuyPanelButtonView* offer = openBuyPanelButton.Get()) {
        offer->SetSpendType(spendType, spendCount);
        offer->SetEarnType(earnType, earnCount);
        // Tells the pay button which hero the skin belongs to: a click copies it into the pay
        // button's cardType.
        offer->squadCardType = playerType;
    }
    // Must follow the assignments of earnCount and playerType, which it reads, and precede the two
    // lines that use hasSkin.
    ReadOwnership();
    if (openBuyPanelButton) openBuyPanelButton->Owner().SetActive(!hasSkin);
    if (ownedText) ownedText->SetActive(hasSkin);
}

void SkinShopPanelView::ReadOwnership() {
    GameManager* game = GameManager::Instance.Get();
    const SkinManager* skins = game ? game->SkinManager.Get() : nullptr;
    // Without a skin manager hasSkin keeps its value, which is false in a new cell, so the skin
    // stays on offer.
    if (!skins) return;
    for (const AllSkins& record : skins->AllSkins) {
        // A true flag in Locked means owned here. With earnCount 2 the third flag decides, and a
        // list of only two flags gives not owned. The loop does not stop at a match, so the last
        // record for the hero counts.
        if (record.PlayerType != playerType) continue;
        // A skin beyond the stored flags is not owned.
        hasSkin = earnCount >= 0 && static_cast<size_t>(earnCount) < record.Locked.size() &&
                  record.Locked[static_cast<size_t>(earnCount)];
    }
}

} // namespace rw
