/*
 * Initialises the menu's panels and buttons in a fixed order and, while enabled, answers EarnSkin
 * by having the shop rebuild its skin offers. An unset reference is skipped.
 */
#include "menus/frame/MenuPanelView.h"

#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "menus/shop/ShopPanelView.h"

#include <string>

namespace rw {

namespace {

// A template because the references differ in type; all it asks of a target is an Initialize()
// method.
template <class V> void Prepare(engine::Ref<V>& view) {
    if (V* v = view.Get()) v->Initialize();
}

} // namespace

void MenuPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::EarnSkin, this, &MenuPanelView::UpdateSkinPackage);
}

void MenuPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::EarnSkin, this, &MenuPanelView::UpdateSkinPackage);
}

void MenuPanelView::Initialize() {
    Prepare(mapPanel);
    Prepare(heroePanel);
    Prepare(shopPanel);
    Prepare(upgradePanel);
    Prepare(knowledgePanel);
    Prepare(topPanel);
    // The bottom bar follows the tabs: its Initialize shows every panel and selects the map tab
    // half a second later.
    Prepare(bottomPanel);
    Prepare(firstSureCancelButton);
    Prepare(secondSureCancelButton);
}

void MenuPanelView::UpdateSkinPackage(EventArgs&) {
    if (ShopPanelView* shop = shopPanel.Get()) shop->CreateSkinPackage();
}

void MenuPanelView::SelectionChangedRight() {
    ++current;
    engine::Log::Info(std::to_string(current));
    if (current >= max) current = 0;
}

void MenuPanelView::SelectionChangedLeft() {
    --current;
    engine::Log::Info(std::to_string(current));
    if (current <= 0) current = max;
}

} // namespace rw
