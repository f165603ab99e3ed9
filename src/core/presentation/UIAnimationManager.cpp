/*
 * Builds interface effects as tweens: popups that scale or slide, and images and rectangles that
 * fade, turn, bounce, shake or flash. A call writes the starting values it needs, sets up the
 * tween and returns; the rest happens in callbacks. Scaling and sliding share two of them: one
 * fades the background and raises the flip event when the body starts to move, the other switches
 * the background's object off once closing is done.
 */
#include "core/presentation/UIAnimationManager.h"

#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"

#include <glm/geometric.hpp>
#include <memory>

namespace rw {

namespace {

// Compared with a squared distance, so it stands for a difference of about 0.00001 in length.
constexpr float kSameDirectionEpsilon = 1e-10f;
constexpr float kSideOffsetCanvases = 1.25f;    // a sideways slide starts this many canvas widths away
constexpr float kVerticalOffsetCanvases = 0.5f; // a vertical one this many canvas heights
constexpr float kShakeRandomnessDegrees = 90.0f;

bool SameDirection(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return glm::dot(d, d) < kSameDirectionEpsilon;
}

// The getter and setter hold a plain pointer, so they may run only while the rectangle lives; the
// Ref passed first tells the tween which object it depends on.
engine::Tween AnchoredMove(engine::ui::RectTransform& target, glm::vec2 end, float duration) {
    engine::ui::RectTransform* rect = &target;
    return engine::Tweens::To<glm::vec2>(
        engine::Ref<engine::Object>(rect), [rect] { return rect->anchoredPosition; },
        [rect](const glm::vec2& value) { rect->anchoredPosition = value; }, end, duration);
}

// Fades the background and plays the flip when a popup's own tween starts.
engine::TweenCore::Callback FadeAndFlip(engine::ui::Image& background, float fade, float duration) {
    // The callback runs later, when the background may be gone, so it holds a Ref and checks it.
    // The flip event is raised either way.
    engine::Ref<engine::ui::Image> image(background);
    return [image, fade, duration] {
        if (engine::ui::Image* live = image.Get()) UIAnimationManager::FadeTo(*live, fade, duration);
        EventManager::InvokeEvent(EventTypes::UIFlipEvent);
    };
}

engine::TweenCore::Callback HideWhenDone(engine::ui::Image& background) {
    engine::Ref<engine::SceneObject> object(background.Owner());
    return [object] {
        if (engine::SceneObject* live = object.Get()) live->SetActive(false);
    };
}

} // namespace

void UIAnimationManager::SetAlpha(engine::ui::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

engine::Tween UIAnimationManager::FadeTo(engine::ui::Image& image, float alpha, float duration) {
    engine::ui::Image* target = &image;
    return engine::Tweens::Fade(
        engine::Ref<engine::Object>(target), [target] { return target->color; },
        [target](const glm::vec4& value) { target->color = value; }, alpha, duration);
}

void UIAnimationManager::ScaleAnimation(engine::ui::Image& background, engine::ui::RectTransform& target, bool open,
                                        float fade, float duration) {
    if (open) {
        background.Owner().SetActive(true);
        SetAlpha(background, 0.0f);
        // The body is shrunk before the tween is made. Otherwise one left at scale 1 would begin
        // at its full size and have nothing to grow.
        target.Owner().SetLocalScale(0.0f);
        engine::Tweens::Scale(target.Owner(), 1.0f, duration)
            .SetEase(engine::Ease::OutBack)
            .OnStart(FadeAndFlip(background, fade, duration));
    } else {
        // Closing starts from the scale the body has now. The background stays active until
        // OnComplete, since switching it off sooner would cut the animation short.
        engine::Tweens::Scale(target.Owner(), 0.0f, duration)
            .SetEase(engine::Ease::InBack)
            .OnStart(FadeAndFlip(background, fade, duration))
            .OnComplete(HideWhenDone(background));
    }
}

glm::vec2 UIAnimationManager::OffScreenPosition(const engine::ui::RectTransform& target, glm::vec2 direction) {
    engine::ui::Canvas* canvas = target.GetCanvas();
    if (!canvas || canvas->mode != engine::ui::CanvasMode::ScreenOverlay) {
        engine::Log::Error("{} must be a child of a screen-overlay canvas to slide", target.Owner().Name());
        return {0.0f, 0.0f};
    }
    glm::vec2 canvasSize = canvas->Size();
    glm::vec2 size = target.Size();
    glm::vec2 at = target.anchoredPosition;
    // On a canvas 1000 wide, a target 200 wide gets x = 200 + 1250 = 1450 to the right and -1450
    // to the left, keeping its y. On a height of 800, a target 100 high gets y = 100 + 400 = 500
    // upward.
    if (SameDirection(direction, {1.0f, 0.0f})) return {size.x + kSideOffsetCanvases * canvasSize.x, at.y};
    if (SameDirection(direction, {-1.0f, 0.0f})) return {-kSideOffsetCanvases * canvasSize.x - size.x, at.y};
    if (SameDirection(direction, {0.0f, 1.0f})) return {at.x, size.y + kVerticalOffsetCanvases * canvasSize.y};
    if (SameDirection(direction, {0.0f, -1.0f})) return {at.x, -kVerticalOffsetCanvases * canvasSize.y - size.y};
    // Only the four unit directions are known. Any other, such as a diagonal, gives the resting
    // point, so the slide has no distance to cover.
    return {0.0f, 0.0f};
}

void UIAnimationManager::SlideAnimation(engine::ui::Image& background, engine::ui::RectTransform& target,
                                        glm::vec2 direction, bool open, float fade, float duration) {
    // Worked out before the position is overwritten below, because the result keeps the target's
    // present coordinate on the other axis.
    glm::vec2 offScreen = OffScreenPosition(target, direction);
    if (open) {
        background.Owner().SetActive(true);
        SetAlpha(background, 0.0f);
        target.anchoredPosition = offScreen;
        AnchoredMove(target, {0.0f, 0.0f}, duration)
            .SetEase(engine::Ease::OutBack)
            .OnStart(FadeAndFlip(background, fade, duration));
    } else {
        // Closing begins at the point where opening ends, wherever the target was at the time of
        // the call.
        target.anchoredPosition = {0.0f, 0.0f};
        AnchoredMove(target, offScreen, duration)
            .SetEase(engine::Ease::InBack)
            .OnStart(FadeAndFlip(background, fade, duration))
            .OnComplete(HideWhenDone(background));
    }
}

void UIAnimationManager::FadeAnimation(engine::ui::Image& image, bool fadeIn, float duration) {
    // The start is forced to the opposite end, so a half-visible image jumps to 0 or 1 before it
    // fades.
    SetAlpha(image, fadeIn ? 0.0f : 1.0f);
    FadeTo(image, fadeIn ? 1.0f : 0.0f, duration).SetEase(engine::Ease::InOutQuad);
}

void UIAnimationManager::RotateAnimation(engine::ui::RectTransform& target, float angle, float duration) {
    engine::Tweens::Rotate(target.Owner(), {0.0f, 0.0f, angle}, duration, engine::RotateMode::Beyond360)
        .SetEase(engine::Ease::InOutQuad);
}

void UIAnimationManager::BounceAnimation(engine::ui::RectTransform& target, float scaleFactor, float duration) {
    // Read before any tween runs, so the second half can return to it. The factor is a final
    // scale, not a multiplier: a target at 2 with factor 1.2 goes to 1.2 and back to 2. Each half
    // takes the full duration, so the bounce lasts twice that.
    glm::vec3 before = target.Owner().LocalScale();
    engine::Sequence bounce = engine::Tweens::NewSequence();
    bounce.Append(engine::Tweens::Scale(target.Owner(), scaleFactor, duration).SetEase(engine::Ease::OutElastic))
        .Append(engine::Tweens::Scale(target.Owner(), before, duration).SetEase(engine::Ease::InElastic));
}

void UIAnimationManager::ShakeAnimation(engine::ui::RectTransform& target, float strength, int vibrato,
                                        float duration) {
    engine::ShakeSettings settings;
    settings.strength = glm::vec3(strength);
    settings.vibrato = vibrato;
    settings.randomness = kShakeRandomnessDegrees;
    settings.fadeOut = true;
    // The interface places a rectangle by its anchored position, so that is what shakes.
    engine::ui::RectTransform* rect = &target;
    // Shared by both callbacks, which outlive this call. One records the position, the other adds
    // each offset to that record, so offsets do not pile up from frame to frame. The z part of an
    // offset is dropped.
    auto base = std::make_shared<glm::vec2>(0.0f);
    engine::Tweens::Shake(
        engine::Ref<engine::Object>(rect), [rect, base] { *base = rect->anchoredPosition; },
        [rect, base](const glm::vec3& offset) { rect->anchoredPosition = *base + glm::vec2(offset); }, duration,
        settings);
}

void UIAnimationManager::FlashAnimation(engine::ui::Image& image, int flashCount, float duration) {
    // Zero flashes would divide by zero below, and a negative count would give a negative
    // duration.
    if (flashCount <= 0) return;
    // One flash is a fade out and a fade back. Three flashes in 1.2 seconds make six loops of 0.2
    // seconds, and the even count brings the image back to the alpha it started with.
    FadeTo(image, 0.0f, duration / (2.0f * static_cast<float>(flashCount)))
        .SetLoops(2 * flashCount, engine::LoopType::Yoyo);
}

} // namespace rw
