// What the music, sound and vibration switches share: the switch shows the interface manager's
// setting and each change announces the new state.
#pragma once
#include "core/enums/EventTypes.h"
#include "interface/views/ToggleViewBase.h"

namespace rw {

class UIManager;

class SettingsSwitchView : public ToggleViewBase {
public:
    using ToggleViewBase::ToggleViewBase;

    void Initialize() override;

protected:
    void OnClickToggle(bool isOn) override;
    virtual EventTypes ChangeEvent() const = 0;
    virtual bool Current(const UIManager& ui) const = 0;
};

} // namespace rw
