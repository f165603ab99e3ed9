#include "interface/battle/PausePanelView.h"

#include "core/presentation/UIAnimationManager.h"

namespace rw {

void PausePanelView::OpenPanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, true, kOpenFade, kSeconds);
}

void PausePanelView::ClosePanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, false, 0.0f, kSeconds);
}

} // namespace rw
