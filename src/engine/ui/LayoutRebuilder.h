// Runs layout over a tree of rectangles: size fitters first, then each group places its children,
// parents before children, so a whole screen settles in one pass.
#pragma once
#include <glm/glm.hpp>

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out `root` and everything below it now.
    static void ForceRebuild(RectTransform& root);
    // The size an object wants inside a layout: its layout element, group, label or current size.
    static glm::vec2 PreferredSize(const RectTransform& rect);
};

} // namespace engine::ui
