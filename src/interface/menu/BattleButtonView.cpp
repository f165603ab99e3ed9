/*
 * Decides how a run is paid for and starts it. UpdateVisual compares the held energy with the
 * price and shows either the price or the advertisement mark, and a click follows the mark that is
 * shown. The energy path pays and starts the run at once; the advertisement path only sends a
 * request, and the run starts when RewardedDone brings back the same identifier. Both paths end in
 * StartRun, whose runStarted flag blocks a second start until Initialize clears it.
 */
#include "interface/menu/BattleButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "menus/economy/StatsManager.h"

#include <fmt/format.h>

namespace rw {

void BattleButtonView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::EarnEnergy, this, &BattleButtonView::EnergyEarned);
    EventManager::RegisterEvent(EventTypes::RewardedDone, this, &BattleButtonView::RewardedDone);
    UpdateVisual();
}

void BattleButtonView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::EarnEnergy, this, &BattleButtonView::EnergyEarned);
    EventManager::UnregisterEvent(EventTypes::RewardedDone, this, &BattleButtonView::RewardedDone);
}

void BattleButtonView::Initialize() {
    ButtonViewBase::Initialize();
    runStarted = false;
    UpdateVisual();
}

void BattleButtonView::UpdateVisual() {
    // Until the button is prepared its look is the scene's.
    if (!button) return;
    GameManager* game = GameManager::Instance.Get();
    StatsManager* stats = game ? game->StatsManager.Get() : nullptr;
    // Missing stats count as short energy. With a price of 5, holding 4 shows the advertisement
    // mark and holding 5 shows x5.
    bool short_ = !stats || stats->currentEnergy < energyCost;
    if (rewardedImage) rewardedImage->SetActive(short_);
    if (energyImage) energyImage->SetActive(!short_);
    if (energyText) energyText->SetText(short_ ? std::string() : fmt::format("x{}", energyCost));
}

bool BattleButtonView::AdvertisementShown() const {
    return rewardedImage && rewardedImage->ActiveSelf();
}

void BattleButtonView::OnClickButton() {
    // A second tap before the menu gives way to the run would pay for a second run.
    if (runStarted) return;
    ButtonViewBase::OnClickButton();
    // A stored run put aside is continued or given up first: a battle would charge energy and then
    // continue it all the same.
    GameManager* game = GameManager::Instance.Get();
    // This check precedes both ways of paying, so neither energy nor an advertisement is spent
    // while a stored run waits.
    if (UIManager* ui = game ? game->UIManager.Get() : nullptr; ui && ui->HasStoredRun()) {
        ui->OfferStoredRun();
        return;
    }
    if (AdvertisementShown()) {
        EventManager::InvokeEvent(EventTypes::RewardedEvent, StringArgs(kAdLabel));
        // Set before the request goes out, so that even an answer raised during the RewardedAd
        // call finds its identifier.
        productId = kAdProduct;
        EventManager::InvokeEvent(EventTypes::RewardedAd, StringArgs(kAdProduct));
        return;
    }
    if (rawCamera) rawCamera->SetActive(false);
    // The price is charged here and not in StartRun, because the advertisement path shares
    // StartRun and costs no energy.
    EventManager::InvokeEvent(EventTypes::BuyWithEnergy, IntArgs(energyCost));
    StartRun();
}

void BattleButtonView::RewardedDone(EventArgs& args) {
    // Other buttons listen to the same event, so the identifier must match; an empty one means
    // this button has asked for nothing.
    if (dynamic_cast<StringArgs&>(args).value != productId || productId.empty() || runStarted) return;
    if (rawCamera) rawCamera->SetActive(false);
    StartRun();
}

void BattleButtonView::StartRun() {
    // Set before the events, so a click or answer arriving while they are handled cannot start
    // another run.
    runStarted = true;
    EventManager::InvokeEvent(EventTypes::Pause);
    EventManager::InvokeEvent(EventTypes::LevelUp);
    EventManager::InvokeEvent(EventTypes::GameStart);
}

} // namespace rw
