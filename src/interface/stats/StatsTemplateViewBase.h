// One row of the statistics page: the stat's name and its value against its cap, the value
// coloured by where it stands.
#pragma once
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

#include <string>

namespace rw {

class StatsTemplateViewBase : public PanelViewBase {
    RW_COMPONENT(StatsTemplateViewBase)
public:
    engine::Ref<engine::ui::Label> name;
    engine::Ref<engine::ui::Label> values;

    void Initialize(const std::string& statName, const std::string& valueText, float value, float cappedValue);
};

} // namespace rw
