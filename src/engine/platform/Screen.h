// The game's view on the window: its size in pixels (portrait, letterboxed inside the window) and the
// safe area that the interface keeps its controls in.
#pragma once
#include "engine/scene/World.h"

#include <glm/glm.hpp>

namespace engine {

class Screen final : public WorldSystem {
public:
    explicit Screen(World&) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    glm::vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Safe area in view pixels: x, y (top left), width, height.
    glm::vec4 SafeArea() const { return safeArea_.z > 0 ? safeArea_ : glm::vec4(0, 0, width_, height_); }

    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetSafeArea(glm::vec4 area) { safeArea_ = area; }

private:
    int width_ = 540;
    int height_ = 960;
    glm::vec4 safeArea_{0.0f};
};

} // namespace engine
