// The battle's pause popup with the home, restart and close buttons: it scales in over a dimmed
// background and clears to transparent as it closes.
#pragma once
#include "interface/views/PanelViewBase.h"

namespace rw {

class PausePanelView : public PanelViewBase {
    RW_COMPONENT(PausePanelView)
public:
    static constexpr float kOpenFade = 0.5f;
    static constexpr float kSeconds = 0.25f;

    void OpenPanel() override;
    void ClosePanel() override;
};

} // namespace rw
