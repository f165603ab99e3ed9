// The event map's end panel: the time played and the gold collected, shown when the ten minutes
// are over or the squad has fallen.
#pragma once
#include "engine/ui/Label.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

#include <string>

namespace rw {

class GoldDravGameEndPanelView : public PanelViewBase {
    RW_COMPONENT(GoldDravGameEndPanelView)
public:
    engine::Ref<engine::ui::Label> timeText;
    engine::Ref<engine::ui::Label> goldText;
    engine::Ref<ButtonViewBase> button;

    void Initialize() override;

    // The texts for a played time and a gold amount in a language (1 Turkish, else English).
    static std::string TimeText(float playedSeconds, int language);
    static std::string GoldText(int gold, int language);
};

} // namespace rw
