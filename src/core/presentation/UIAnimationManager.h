// Ready-made tweens for interface elements: popups that scale or slide in and out over a dimmed
// background, fades, a turn, a bounce, a shake and a flash. Every popup start raises UIFlipEvent,
// which plays the flip sound. It keeps no state; each call builds its own tweens on game time.
#pragma once
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace rw {

class UIAnimationManager {
public:
    static void ScaleAnimation(engine::ui::Image& background, engine::ui::RectTransform& target, bool open, float fade,
                               float duration);
    static void SlideAnimation(engine::ui::Image& background, engine::ui::RectTransform& target, glm::vec2 direction,
                               bool open, float fade, float duration);
    static void FadeAnimation(engine::ui::Image& image, bool fadeIn, float duration);
    static void RotateAnimation(engine::ui::RectTransform& target, float angle, float duration);
    static void BounceAnimation(engine::ui::RectTransform& target, float scaleFactor, float duration);
    static void ShakeAnimation(engine::ui::RectTransform& target, float strength, int vibrato, float duration);
    static void FlashAnimation(engine::ui::Image& image, int flashCount, float duration);

    // Where a slide in `direction` starts (opening) or ends (closing): just off the canvas.
    static glm::vec2 OffScreenPosition(const engine::ui::RectTransform& target, glm::vec2 direction);

    // Tweens an image's alpha; shared by the animations and the screens that fade on their own.
    static engine::Tween FadeTo(engine::ui::Image& image, float alpha, float duration);
    static void SetAlpha(engine::ui::Graphic& graphic, float alpha);
};

} // namespace rw
