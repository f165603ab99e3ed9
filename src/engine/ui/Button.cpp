// Button clicks.
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

} // namespace engine::ui
