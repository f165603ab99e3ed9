/*
 * Animates the icon between its prepared size and a pressed size, both worked out from iconSize.
 */
#include "interface/menu/IconButtonView.h"

#include "engine/tweens/Tweens.h"

namespace rw {

void IconButtonView::Initialize() {
    ButtonViewBase::Initialize();
    // Stored once, so repeated or interrupted presses do not add up: a 100 by 100 icon always
    // shrinks to 90 by 90, not to 90% of its current size.
    if (engine::ui::RectTransform* rect = icon.Get()) iconSize = rect->sizeDelta;
}

void IconButtonView::OnPointerDown(const engine::ui::PointerEvent&) {
    TweenIcon(iconSize * kIconPressedScale);
}

void IconButtonView::OnPointerExit(const engine::ui::PointerEvent&) {
    TweenIcon(iconSize);
}

void IconButtonView::TweenIcon(glm::vec2 size) {
    engine::ui::RectTransform* rect = icon.Get();
    if (!rect) return;
    // The lambdas hold a plain pointer to the icon, which is also passed as the tween's owner.
    engine::Tweens::To<glm::vec2>(
        engine::Ref<engine::Object>(rect), [rect] { return rect->sizeDelta; },
        [rect](const glm::vec2& s) { rect->sizeDelta = s; }, size, kPressSeconds);
}

} // namespace rw
