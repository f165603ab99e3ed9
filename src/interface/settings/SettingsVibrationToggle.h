// The vibration on/off switch.
#pragma once
#include "core/presentation/UIManager.h"
#include "interface/settings/SettingsSwitchView.h"

namespace rw {

// Supplies the two answers SettingsSwitchView asks for: which event to raise and which setting to
// show.
class SettingsVibrationToggle : public SettingsSwitchView {
    RW_COMPONENT(SettingsVibrationToggle)
protected:
    EventTypes ChangeEvent() const override { return EventTypes::ChangeVibrationOn; }
    // Not reached when there is no UIManager; the switch then keeps its state.
    bool Current(const UIManager& ui) const override { return ui.VibrationOn; }
};

} // namespace rw
