// The view the game draws into: its size in pixels and the safe area that notches and rounded
// corners leave free. The window sets it; without one it keeps a phone-shaped default.
#pragma once
#include "engine/scene/World.h"

#include <glm/glm.hpp>

namespace engine {

// A rectangle in pixels: x, y of the lower-left corner, then width and height.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Screen final : public WorldSystem {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1560;

    explicit Screen(World&) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    // Defaults to the whole view; measured from the bottom-left, as the view layer expects.
    PixelRect SafeArea() const { return safeArea_; }
    void SetSafeArea(PixelRect area) { safeArea_ = area; }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    PixelRect safeArea_{0.0f, 0.0f, float(kDefaultWidth), float(kDefaultHeight)};
};

} // namespace engine
