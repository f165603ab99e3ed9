// The settings page tab of the settings popup: shows the settings page and hides the statistics
// page, without a click sound.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class SettingsPanelButtonView : public ButtonViewBase {
    RW_COMPONENT(SettingsPanelButtonView)
public:
    engine::Ref<engine::SceneObject> statsOn;
    engine::Ref<engine::SceneObject> statsOff;
    engine::Ref<engine::SceneObject> settingsOn;
    engine::Ref<engine::SceneObject> settingsPanel;
    engine::Ref<engine::SceneObject> statsPanel;

    // The click as a tap gives it; the popup opens on this page.
    void OpenFirst() { OnClickButton(); }

protected:
    void OnClickButton() override;
};

} // namespace rw
