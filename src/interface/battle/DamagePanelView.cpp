/*
 * Drives the red edges from two sources that share one colour: the health of a lone hero and a
 * timed flash. Events about health recompute the tint, while the flash raises borderFlash to keep
 * those updates out until it has faded, and then recomputes the tint itself.
 */
#include "interface/battle/DamagePanelView.h"

#include "core/events/EventManager.h"
#include "engine/scene/World.h"
#include "interface/battle/BattleRefs.h"

#include <algorithm>

namespace rw {

namespace {
constexpr glm::vec3 kRed{1.0f, 0.0f, 0.0f};
}

// Gives 0 without a squad manager, so in UpdateVisual a count of 1 also proves that the squad
// pointer is set.
int DamagePanelView::playerCount() const {
    SquadManager* squad = battle::Squad();
    return squad ? static_cast<int>(squad->Players.size()) : 0;
}

void DamagePanelView::Initialize() {
    PanelViewBase::Initialize();
    UpdateVisual();
}

// Replaces the whole colour, so whatever colour the images were given in the scene is lost at the
// first update.
void DamagePanelView::SetEdgeAlpha(float alpha) {
    for (engine::ui::Image* edge : {leftPanel.Get(), rightPanel.Get()})
        if (edge) edge->color = glm::vec4(kRed, alpha);
}

void DamagePanelView::UpdateVisual() {
    if (borderFlash) return;
    // This starting value gives an alpha of 0, so an empty squad or one of several heroes shows no
    // tint.
    float percent = kTintFromPercent;
    SquadManager* squad = battle::Squad();
    // Full health is the hero's maximum with its bonuses.
    if (playerCount() == 1 && squad->Players.front() && squad->Players.front()->maxHeath > 0.0f) {
        const PlayerController& hero = *squad->Players.front();
        percent = hero.health / hero.maxHeath * 100.0f;
    }
    // At 20 of 100 health the alpha is 1 - 20/50 = 0.6; at 0 health it is 1. Above half health the
    // result would be negative and is held at 0.
    SetEdgeAlpha(std::max(0.0f, 1.0f - percent / kTintFromPercent));
}

void DamagePanelView::HealingVisual(EventArgs&) {
    UpdateVisual();
}

void DamagePanelView::FlashEvent() {
    // A flash already running is not restarted.
    if (borderFlash || !Owner().ActiveInHierarchy()) return;
    // Raised before the routine starts, so that a second flash event or a health update cannot
    // come in between.
    borderFlash = true;
    StartRoutine("FlashRoutine", FlashRoutine());
}

// Rises and falls in turn, each for flashDuration, so the default flash lasts about one second.
engine::Routine DamagePanelView::FlashRoutine() {
    engine::Routine rise = FlashColor(0.0f, 1.0f);
    co_await rise;
    engine::Routine fall = FlashColor(1.0f, 0.0f);
    co_await fall;
    // The flag must fall before UpdateVisual, which returns at once while it is up and would leave
    // the edges without the lone hero's tint.
    borderFlash = false;
    UpdateVisual();
}

engine::Routine DamagePanelView::FlashColor(float startAlpha, float endAlpha) {
    float elapsed = 0.0f;
    while (elapsed < flashDuration) {
        elapsed += engine::World::Current().Time().deltaTime;
        // The last frame usually overshoots the duration; the clamp makes the fade end exactly on
        // endAlpha.
        float share = flashDuration > 0.0f ? std::clamp(elapsed / flashDuration, 0.0f, 1.0f) : 1.0f;
        SetEdgeAlpha(startAlpha + (endAlpha - startAlpha) * share);
        co_await engine::NextFrame();
    }
}

void DamagePanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateHeartVisual, this, &DamagePanelView::UpdateVisual);
    EventManager::RegisterEvent(EventTypes::RecieveDamage, this, &DamagePanelView::UpdateVisual);
    EventManager::RegisterEvent(EventTypes::Resume, this, &DamagePanelView::UpdateVisual);
    EventManager::RegisterEvent(EventTypes::Healing, this, &DamagePanelView::HealingVisual);
    EventManager::RegisterEvent(EventTypes::DamageFlash, this, &DamagePanelView::FlashEvent);
}

void DamagePanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateHeartVisual, this, &DamagePanelView::UpdateVisual);
    EventManager::UnregisterEvent(EventTypes::RecieveDamage, this, &DamagePanelView::UpdateVisual);
    EventManager::UnregisterEvent(EventTypes::Resume, this, &DamagePanelView::UpdateVisual);
    EventManager::UnregisterEvent(EventTypes::Healing, this, &DamagePanelView::HealingVisual);
    EventManager::UnregisterEvent(EventTypes::DamageFlash, this, &DamagePanelView::FlashEvent);
    // A flash cut short by deactivation must not hold the tint for ever.
    borderFlash = false;
}

} // namespace rw
