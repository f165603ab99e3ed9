/*
 * Plays the confirmation popup's scale animation in either direction, with a fade of 0 both ways;
 * an unset backdrop or body makes the call do nothing.
 */
#include "interface/menu/SurePopupButtonView.h"

#include "core/presentation/UIAnimationManager.h"

namespace rw {

void SurePopupButtonView::OpenSurePanel() {
    if (background && surePanel) UIAnimationManager::ScaleAnimation(*background, *surePanel, true, 0.0f, kSeconds);
}

void SurePopupButtonView::CloseSurePanel() {
    if (background && surePanel) UIAnimationManager::ScaleAnimation(*background, *surePanel, false, 0.0f, kSeconds);
}

} // namespace rw
