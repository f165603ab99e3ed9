// The music on/off switch.
#pragma once
#include "core/presentation/UIManager.h"
#include "interface/settings/SettingsSwitchView.h"

namespace rw {

// The base binds and announces; this class names the event and the setting.
class SettingsMusicToggle : public SettingsSwitchView {
    RW_COMPONENT(SettingsMusicToggle)
protected:
    EventTypes ChangeEvent() const override { return EventTypes::ChangeMusicOn; }
    // Read once per Initialize, to set the switch's starting state.
    bool Current(const UIManager& ui) const override { return ui.MusicOn; }
};

} // namespace rw
