/*
 * Turns a click into the ClickAnyButton event and a light haptic tap, and animates the button's
 * size when it is pressed and when the pointer leaves it. Initialize has to run first, because it
 * finds the rectangle and records the resting size that both tweens are based on.
 */
#include "interface/views/ButtonViewBase.h"

#include "core/events/EventManager.h"
#include "engine/platform/Haptics.h"
#include "engine/tweens/Tweens.h"

namespace rw {

void ButtonViewBase::Initialize() {
    button = Owner().GetComponent<engine::ui::Button>();
    rectTransform = engine::ui::RectOf(Owner());
    if (button) {
        // Clearing first keeps a repeated Initialize from doubling the click, but it also drops
        // listeners others added earlier.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &ButtonViewBase::OnClickButton);
    }
    if (rectTransform) originalSize = rectTransform->Size();
}

void ButtonViewBase::OnClickButton() {
    ButtonType type = buttonType;
    EventManager::InvokeEvent(EventTypes::ClickAnyButton, type);
    engine::World::Current().Get<engine::Haptics>().LightImpact();
}

void ButtonViewBase::OnPointerDown(const engine::ui::PointerEvent&) {
    // The target comes from the stored size, not the current one, so quick repeated presses do not
    // compound.
    TweenSize(originalSize * kPressedScale);
}

void ButtonViewBase::OnPointerExit(const engine::ui::PointerEvent&) {
    TweenSize(originalSize);
}

void ButtonViewBase::TweenSize(glm::vec2 size) {
    // A button nobody prepared has no rectangle to animate.
    engine::ui::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    engine::Tweens::To<glm::vec2>(
        engine::Ref<engine::Object>(rect), [rect] { return rect->Size(); },
        [rect](const glm::vec2& value) { rect->SetSize(value); }, size, kPressSeconds);
}

} // namespace rw
