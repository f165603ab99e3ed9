// The settings popup of the menu and the battle: music and sound volumes, vibration, language, and
// in battle the restart and home buttons and the statistics page.
#pragma once
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"
#include "interface/views/SliderViewBase.h"
#include "interface/views/ToggleViewBase.h"

namespace rw {

class LanguagePanelView;

class SettingsPanelView : public PanelViewBase {
    RW_COMPONENT(SettingsPanelView)
public:
    static constexpr float kBattleFade = 0.392f;
    static constexpr float kBattleSeconds = 0.5f;

    engine::Ref<ToggleViewBase> vibrationToggle;
    engine::Ref<ButtonViewBase> closeButton;
    engine::Ref<SliderViewBase> soundSliderView;
    engine::Ref<SliderViewBase> musicSliderView;
    // Optional: a popup may lack any of the four.
    engine::Ref<ButtonViewBase> settingsPanelOpenButton;
    engine::Ref<ButtonViewBase> statsPanelOpenButton;
    engine::Ref<ButtonViewBase> restartButton;
    engine::Ref<ButtonViewBase> homeButton;
    engine::Ref<LanguagePanelView> languagePanelView;

    void Initialize() override;
    // Battle: shows the current values and opens on the settings page.
    void OpenPanel() override;
    void ClosePanel() override;

private:
    void RefreshControls();
};

} // namespace rw
