/*
 * Opens and closes the popup by handing its image and rectangle to one shared scale animation, and
 * sets up whichever tab buttons are wired.
 */
#include "interface/battle/PausePanelView.h"

#include "core/presentation/UIAnimationManager.h"
#include "interface/menu/SettingsPanelButtonView.h"

namespace rw {

void PausePanelView::Initialize() {
    PanelViewBase::Initialize();
    if (ButtonViewBase* tab = settingsPanelOpenButton.Get()) tab->Initialize();
    if (ButtonViewBase* tab = statsPanelOpenButton.Get()) tab->Initialize();
}

void PausePanelView::OpenPanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, true, kOpenFade, kSeconds);
    // The cast gives null for a missing tab or another kind of button, and the popup then opens
    // without choosing a page.
    if (auto* tab = dynamic_cast<SettingsPanelButtonView*>(settingsPanelOpenButton.Get())) tab->OpenFirst();
}

void PausePanelView::ClosePanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, false, 0.0f, kSeconds);
}

} // namespace rw
