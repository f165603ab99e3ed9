// Screen size changes.
#include "engine/platform/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    bool wholeSafeArea =
        safeArea_.x == 0 && safeArea_.y == 0 && safeArea_.width == float(width_) && safeArea_.height == float(height_);
    width_ = width;
    height_ = height;
    // A safe area that was the whole view stays the whole view.
    if (wholeSafeArea) safeArea_ = {0.0f, 0.0f, float(width), float(height)};
}

} // namespace engine
