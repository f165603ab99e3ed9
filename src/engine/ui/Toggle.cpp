// Toggle state changes.
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Apply(bool on, bool notify) {
    if (on == isOn_) {
        // Setting the same state raises no event but still brings the checkmark in line.
        if (checkmark) checkmark->SetActive(isOn_);
        return;
    }
    // The last toggle on in a group that may not be empty stays on.
    if (!on && group_ && !group_->allowSwitchOff && group_->FirstOn() == this) return;
    isOn_ = on;
    if (checkmark) checkmark->SetActive(isOn_);
    // isOn_ is already set here, so listeners of the toggles being turned off see this one on;
    // their events come before its own.
    if (on && group_) group_->NotifyOn(*this);
    if (notify) onValueChanged.Invoke(isOn_);
}

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on turns the group's others off.
        if (isOn_) group->NotifyOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    // Shows the stored state without raising an event.
    if (checkmark) checkmark->SetActive(isOn_);
}

} // namespace engine::ui
