/*
 * Leaves the shop at most once per arming: a click disarms the button, then sends ChapterUp and
 * Resume.
 */
#include "interface/battle/NextWaveButtonView.h"
#include "core/events/EventManager.h"

namespace rw {

void NextWaveButtonView::Initialize() {
    ButtonViewBase::Initialize();
    Arm(true);
}

// The shop's opening enables the button again.
void NextWaveButtonView::OnEnable() {
    Arm(true);
}

void NextWaveButtonView::Arm(bool armed) {
    used_ = !armed;
    if (auto* control = Owner().GetComponent<engine::ui::Button>()) control->interactable = armed;
}

void NextWaveButtonView::OnClickButton() {
    if (used_) return;
    // Disarmed before the events go out, so a second click cannot raise ChapterUp again.
    Arm(false);
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::ChapterUp);
    EventManager::InvokeEvent(EventTypes::Resume);
}

} // namespace rw
