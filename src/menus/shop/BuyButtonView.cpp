// BuyButtonView: spends, grants and closes; its interactable state is the purchase's only gate.
#include "menus/shop/BuyButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/IntTypeArgs.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIAnimationManager.h"
#include "engine/scene/SceneObject.h"
#include "interface/views/TextViewBase.h"
#include "menus/economy/StatsManager.h"
#include "menus/heroes/HeroePanelView.h"
#include "menus/shop/ChestRoll.h"
#include "menus/shop/ShopPanelView.h"

namespace rw {

namespace {
// Runs one purchase per opening of the panel: Initialize arms it, CheckIfCanBuy follows the
// balance, and a click spends, grants, disables the button and starts the closing animation.
// Balances are read from StatsManager but changed only by sending events, so the listeners do the
// actual spending and earning. The paid flag links the steps, barring a second purchase until
// Initialize runs again.
constexpr const char* kPayWord[] = {"Pay ", "Öde "}; // by language: English, Turkish

// Null while there is no game or it has no stats; CanAfford then refuses a game-currency price.
StatsManager* Stats() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->StatsManager.Get() : nullptr;
}
bool IsChestProduct(const std::string& id) {
    return id == "low_chest" || id == "mid_chest";
}
} // namespace

void BuyButtonView::OnEnable() {
    ButtonViewBase::OnEnable();
    // Lets a balance change while the panel is open recheck the button. OnDisable must name the
    // same events, or a disabled button would stay registered.
    for (EventTypes type : {EventTypes::UpdateEnergyVisual, EventTypes::UpdateDiamondVisual,
                            EventTypes::UpdateMenuGoldVisual, EventTypes::CheckEnoughStat})
        EventManager::RegisterEvent(type, this, &BuyButtonView::CheckIfCanBuy);
}

void BuyButtonView::OnDisable() {
    for (EventTypes type : {EventTypes::UpdateEnergyVisual, EventTypes::UpdateDiamondVisual,
                            EventTypes::UpdateMenuGoldVisual, EventTypes::CheckEnoughStat})
        EventManager::UnregisterEvent(type, this, &BuyButtonView::CheckIfCanBuy);
    ButtonViewBase::OnDisable();
}

void BuyButtonView::SetImageText(ShopType type, int32_t count) {
    int32_t language = TextViewBase::CurrentLanguage();
    // The test also keeps the index inside kPayWord's two entries; in another language the label
    // keeps its old text.
    if (spendText && (language == 0 || language == 1)) spendText->SetText(kPayWord[language] + std::to_string(count));
    if (!spendIcon) return;
    // With neither panel on screen the old icon stays.
    if (shopPanel && shopPanel->Owner().ActiveInHierarchy())
        spendIcon->sprite = shopPanel->GetIconForShopType(type);
    else if (heroePanel && heroePanel->Owner().ActiveInHierarchy())
        spendIcon->sprite = heroePanel->GetIconForShopType(type);
}

void BuyButtonView::CheckIfCanBuy() {
    switch (spendType) {
    case ShopType::Energy:
    case ShopType::Diamond:
    case ShopType::Gold:
    case ShopType::Money:
        // The paid flag counts here because a purchase itself changes the balance: with 100 gold
        // and a price of 40, the 60 left would otherwise enable the button again.
        SetInteractable(!paid && CanAfford());
        break;
    // An advertisement price would grant with no advertisement watched: never payable here.
    case ShopType::Ad:
        SetInteractable(false);
        break;
    // Another kind leaves the button as it is; a click is still stopped by CanAfford.
    default:
        break;
    }
}

// The exact price is enough: 50 gold covers a price of 50, 49 does not.
bool BuyButtonView::CanAfford() const {
    StatsManager* stats = Stats();
    switch (spendType) {
    case ShopType::Energy:
        return stats && stats->currentEnergy >= spendCount;
    case ShopType::Diamond:
        return stats && stats->currentDiamond >= spendCount;
    case ShopType::Gold:
        return stats && stats->currentGold >= spendCount;
    // Real money has no balance here to compare with.
    case ShopType::Money:
        return true;
    default:
        return false;
    }
}

void BuyButtonView::SetInteractable(bool value) {
    if (button) button->interactable = value;
}

void BuyButtonView::Initialize() {
    ButtonViewBase::Initialize();
    paid = false;
}

void BuyButtonView::OnClickButton() {
    // A second tap before the panel closes, or a price no longer covered, buys nothing.
    if (!button || !button->interactable || paid || !CanAfford()) return;
    // Set before any event goes out, so that a balance update sent during the spending finds the
    // purchase already made and turns the button off.
    paid = true;
    ButtonViewBase::OnClickButton();
    SpendWhatYouClick();
    // For money only the product identifier is sent; the goods are not granted in this click.
    if (spendType != ShopType::Money) EarnWhatYouBuy();
    SetInteractable(false);
    if (background && surePanel)
        UIAnimationManager::ScaleAnimation(*background, *surePanel, false, 0.0f, kCloseSeconds);
}

void BuyButtonView::SpendWhatYouClick() {
    switch (spendType) {
    case ShopType::Money:
        EventManager::InvokeEvent(EventTypes::BuyWithMoney, StringArgs(productId));
        break;
    case ShopType::Energy:
        EventManager::InvokeEvent(EventTypes::BuyWithEnergy, IntArgs(spendCount));
        break;
    case ShopType::Diamond:
        EventManager::InvokeEvent(EventTypes::BuyWithDiamond, IntArgs(spendCount));
        break;
    case ShopType::Gold:
        EventManager::InvokeEvent(EventTypes::BuyWithGold, IntArgs(spendCount));
        break;
    case ShopType::Ad:
        EventManager::InvokeEvent(EventTypes::BuyWithAd, IntArgs(spendCount));
        break;
    default:
        break;
    }
}

void BuyButtonView::EarnWhatYouBuy() {
    // Own copies: a grant that rebuilds the offer's cell cannot pull them away mid-loop.
    const std::vector<ShopType> types = earnType;
    const std::vector<int32_t> counts = earnCount;
    for (size_t slot = 0; slot < types.size() && slot < counts.size(); ++slot) {
        switch (types[slot]) {
        case ShopType::Energy:
            EventManager::InvokeEvent(EventTypes::EarnEnergy, IntArgs(counts[slot]));
            break;
        case ShopType::Diamond:
            EventManager::InvokeEvent(EventTypes::EarnDiamond, IntArgs(counts[slot]));
            break;
        case ShopType::Gold:
            EventManager::InvokeEvent(EventTypes::EarnGold, IntArgs(counts[slot]));
            break;
        // Only the card's type is sent; the slot's count plays no part.
        case ShopType::Character:
            EventManager::InvokeEvent(EventTypes::EarnCharacter, PoolTypeArgs(cardType));
            break;
        case ShopType::Skin:
            EventManager::InvokeEvent(EventTypes::EarnSkin, IntTypeArgs(counts[0], cardType));
            break;
        default:
            break;
        }
    }
    // Only the two chest products get the fly-in; other goods are granted without it.
    if (IsChestProduct(productId)) ChestRoll::ShowFlyIn(types, counts);
}

} // namespace rw
