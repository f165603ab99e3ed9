// The sound effects on/off switch.
#pragma once
#include "core/presentation/UIManager.h"
#include "interface/settings/SettingsSwitchView.h"

namespace rw {

// Pairs one event with one UIManager field; SettingsSwitchView does the rest.
class SettingsSoundToggle : public SettingsSwitchView {
    RW_COMPONENT(SettingsSoundToggle)
protected:
    // Sent with a BoolArgs holding the switch's new state.
    EventTypes ChangeEvent() const override { return EventTypes::ChangeSoundOn; }
    bool Current(const UIManager& ui) const override { return ui.SoundOn; }
};

} // namespace rw
