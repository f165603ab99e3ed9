// ShopChestPanelView: a chest cell, read against its chest's cool-down each frame.
#include "menus/shop/ShopChestPanelView.h"

#include "core/events/EventManager.h"
#include "engine/ui/IconCache.h"
#include "interface/views/TextViewBase.h"
#include "menus/shop/AdButtonView.h"
#include "menus/shop/ChestTimerManager.h"
#include "menus/shop/OpenBuyPanelButtonView.h"
#include "menus/shop/ShopPanelView.h"

#include <fmt/format.h>

namespace rw {

namespace {
// Runs a chest cell through two phases: the shop fills it once from its tuning record, then a
// per-frame handler switches it between cooling down and ready. The fill stores the chest's kind,
// and every later update looks up the timer by that kind, so the cell keeps no countdown of its
// own. Both buttons, the priced one and the advertisement one, are shut and opened together.
constexpr const char* kReadyText[] = {"Available", "Hazır"}; // by language: English, Turkish
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
} // namespace

void ShopChestPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Always, this, &ShopChestPanelView::UpdateVisual);
}

// Takes away exactly the event, object and method that OnEnable registered, so a hidden cell gets
// no more frame updates.
void ShopChestPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Always, this, &ShopChestPanelView::UpdateVisual);
}

void ShopChestPanelView::Initialize(const ChestShopSettings& chest, const ShopPanelView& shopPanelView, int32_t) {
    PanelViewBase::Initialize();
    productId = chest.id;
    chestType = chest.ChestType;
    if (chestIcon && !chest.ChestIcon.empty())
        chestIcon->sprite = engine::ui::IconCache::Get(chest.ChestIcon, kIconPixels);
    firstSpendType = chest.FirstSpendType;
    secondSpendType = chest.SecondSpendType;
    if (firstSpendText) firstSpendText->SetText(std::to_string(chest.FirstSpendCount));
    if (firstSpendIcon) firstSpendIcon->sprite = shopPanelView.GetIconForShopType(firstSpendType);
    if (secondSpendIcon) secondSpendIcon->sprite = shopPanelView.GetIconForShopType(secondSpendType);
    if (OpenBuyPanelButtonView* offer = payButton.Get()) {
        // The button hands this kind to ChestRoll::Roll on a click, so it has to be the kind this
        // cell shows.
        offer->ChestType = chestType;
        offer->SetProductId(productId);
        offer->Initialize();
        offer->SetSpendType(firstSpendType, chest.FirstSpendCount);
    }
    if (AdButtonView* ad = AdButton.Get()) {
        ad->ChestType = chestType;
        ad->Initialize();
        ad->spendType = secondSpendType;
        ad->productId = productId;
    }
    // Sets the text and buttons at once, without waiting for the next frame event. It needs
    // chestType, stored above, to find the timer.
    UpdateVisual();
}

void ShopChestPanelView::UpdateVisual() {
    // The member has the same name as its class, so the type must be written with rw:: inside this
    // class.
    const rw::ChestTimerManager* timers = ChestTimerManager.Get();
    const ChestTimer* chest = timers ? timers->Find(chestType) : nullptr;
    // A missing manager or a chest without a timer counts as ready, as does a timer at zero or
    // below.
    if (chest && chest->timer > 0.0f) {
        SetButtonsInteractable(false);
        if (timerText) timerText->SetText(FormatTimeLeft(chest->timer));
        return;
    }
    int language = TextViewBase::CurrentLanguage();
    // The two accepted values are the indices of kReadyText, so a further language needs an entry
    // there and a wider check here.
    if (timerText && (language == 0 || language == 1)) timerText->SetText(kReadyText[language]);
    SetButtonsInteractable(true);
}

std::string ShopChestPanelView::FormatTimeLeft(float seconds) {
    // The fraction is cut off, not rounded: 59.9 gives 00:00:59, and 0.4 gives 00:00:00 while the
    // buttons are still shut. Hours are not wrapped into days, so 360000 seconds gives 100:00:00.
    const int64_t t = static_cast<int64_t>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", t / kSecondsPerHour, (t % kSecondsPerHour) / kSecondsPerMinute,
                       t % kSecondsPerMinute);
}

void ShopChestPanelView::SetButtonsInteractable(bool value) {
    for (ButtonViewBase* view :
         {static_cast<ButtonViewBase*>(payButton.Get()), static_cast<ButtonViewBase*>(AdButton.Get())})
        if (view && view->button) view->button->interactable = value;
}

} // namespace rw
