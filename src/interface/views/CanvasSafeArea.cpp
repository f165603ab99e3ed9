/*
 * Converts the screen's safe area from pixels to anchor fractions and applies them to the listed
 * rectangles.
 */
#include "interface/views/CanvasSafeArea.h"

#include "engine/platform/Screen.h"

namespace rw {

void CanvasSafeArea::ApplySafeArea() {
    auto& screen = engine::World::Current().Get<engine::Screen>();
    engine::PixelRect safe = screen.SafeArea();
    lastSafeArea = {safe.x, safe.y, safe.width, safe.height};
    if (SafeAreaRect.empty()) return;
    // The canvas covers the whole view.
    float width = static_cast<float>(screen.Width());
    float height = static_cast<float>(screen.Height());
    // Guards the divisions below.
    if (width <= 0.0f || height <= 0.0f) return;
    for (auto& rect : SafeAreaRect) {
        if (!rect) continue;
        // On a 1000 by 2000 screen with a safe area of 1000 by 1800 starting at y 100, the anchors
        // run from (0, 0.05) to (1, 0.95).
        rect->anchorMin = {safe.x / width, safe.y / height};
        rect->anchorMax = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
    }
}

} // namespace rw
