// The panel that covers the screen while the device is offline: a dimmed background whose card
// pops in each time the panel is shown, with the message in the chosen language.
#pragma once
#include "interface/views/PanelViewBase.h"

#include "engine/ui/Label.h"

#include <string>
#include <vector>

namespace rw {

class NoConnectionPanel : public PanelViewBase {
    RW_COMPONENT(NoConnectionPanel)
public:
    static constexpr float kDim = 0.6f;
    static constexpr float kOpenSeconds = 0.3f;

    engine::Ref<engine::ui::Label> message;
    std::vector<std::string> messages; // one per language

    void OnEnable() override;
};

} // namespace rw
