// The battle's pause popup with the home, restart and close buttons: it scales in over a dimmed
// background and clears to transparent as it closes. Its optional page tabs switch between those
// buttons and the squad's statistics; it always opens on the buttons.
#pragma once
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

namespace rw {

class PausePanelView : public PanelViewBase {
    RW_COMPONENT(PausePanelView)
public:
    static constexpr float kOpenFade = 0.5f;
    static constexpr float kSeconds = 0.25f;

    // Optional: a popup may lack either tab.
    engine::Ref<ButtonViewBase> settingsPanelOpenButton;
    engine::Ref<ButtonViewBase> statsPanelOpenButton;

    void Initialize() override;
    void OpenPanel() override;
    void ClosePanel() override;
};

} // namespace rw
