/*
 * Opening and closing share one animation call, told apart by its boolean; if either reference is
 * unset, nothing happens.
 */
#include "interface/menu/PopupButtonView.h"

#include "core/presentation/UIAnimationManager.h"

namespace rw {

void PopupButtonView::OpenPopup(float fade) {
    if (background && popupRect) UIAnimationManager::ScaleAnimation(*background, *popupRect, true, fade, kSeconds);
}

void PopupButtonView::ClosePopup() {
    if (background && popupRect) UIAnimationManager::ScaleAnimation(*background, *popupRect, false, 0.0f, kSeconds);
}

} // namespace rw
