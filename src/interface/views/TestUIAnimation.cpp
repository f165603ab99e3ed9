/*
 * Hands the image's rectangle to the shared bounce animation, and does nothing when either is
 * missing.
 */
#include "interface/views/TestUIAnimation.h"

#include "core/presentation/UIAnimationManager.h"

namespace rw {

void TestUIAnimation::PlayAnimation() {
    if (!targetImage) return;
    if (auto* rect = engine::ui::RectOf(targetImage->Owner()))
        UIAnimationManager::BounceAnimation(*rect, kScaleFactor, kSeconds);
}

} // namespace rw
