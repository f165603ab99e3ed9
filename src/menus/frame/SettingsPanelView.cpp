/*
 * Prepares the settings popup's controls and refreshes the changeable ones on every opening.
 * Initialize runs the base setup first, then the sliders, the toggle, the buttons and the language
 * list. OpenPanel and ClosePanel share one scale animation, told apart by its flag.
 */
#include "menus/frame/SettingsPanelView.h"

#include "core/presentation/UIAnimationManager.h"
#include "interface/menu/SettingsPanelButtonView.h"
#include "menus/frame/LanguagePanelView.h"

namespace rw {

namespace {

template <class V> void Prepare(engine::Ref<V>& view) {
    if (V* v = view.Get()) v->Initialize();
}

} // namespace

// Called from Initialize and again from each OpenPanel, so these controls' Initialize must bear
// repeated calls.
void SettingsPanelView::RefreshControls() {
    Prepare(musicSliderView);
    Prepare(soundSliderView);
    Prepare(vibrationToggle);
}

void SettingsPanelView::Initialize() {
    PanelViewBase::Initialize();
    RefreshControls();
    Prepare(closeButton);
    Prepare(settingsPanelOpenButton);
    Prepare(statsPanelOpenButton);
    Prepare(homeButton);
    Prepare(restartButton);
    if (LanguagePanelView* panel = languagePanelView.Get()) panel->Initialize();
}

void SettingsPanelView::OpenPanel() {
    RefreshControls();
    // With either part unset only the animation is skipped; the settings page is still selected
    // below.
    if (image && rectTransform)
        UIAnimationManager::ScaleAnimation(*image, *rectTransform, true, kBattleFade, kBattleSeconds);
    // The popup always opens on its settings page; a popup without the tab has only that page.
    if (auto* tab = dynamic_cast<SettingsPanelButtonView*>(settingsPanelOpenButton.Get())) tab->OpenFirst();
}

void SettingsPanelView::ClosePanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, false, 0.0f, kBattleSeconds);
}

} // namespace rw
