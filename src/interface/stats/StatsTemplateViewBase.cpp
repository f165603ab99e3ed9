// StatsTemplateViewBase: a filled row.
#include "interface/stats/StatsTemplateViewBase.h"

#include "interface/stats/StatColour.h"

namespace rw {

// The text arrives ready made; value and cappedValue serve the colour alone.
void StatsTemplateViewBase::Initialize(const std::string& statName, const std::string& valueText, float value,
                                       float cappedValue) {
    if (name) name->SetText(statName);
    if (engine::ui::Label* shown = values.Get()) {
        shown->SetText(valueText);
        // 50 against 100 is green, and 100 against 100 is yellow. The name label keeps its own
        // colour.
        shown->color = StatColour::For(value, cappedValue);
    }
}

} // namespace rw
