// The last-run popup: shows the last run's gold, then the experience of its won chapters, each
// collected by a tap with its own icon flight. It only shows and clears the currency owner's
// last-run values; the payout itself happened when the menu opened.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>

namespace rw {

class LastPlayedRewardsPanelView : public PanelViewBase {
    RW_COMPONENT(LastPlayedRewardsPanelView)
public:
    static constexpr float kIconSeconds = 1.0f;
    enum State : int32_t { kNothing = 0, kGoldShown = 1, kXpShown = 2 };

    engine::Ref<engine::SceneObject> background;
    engine::Ref<engine::ui::Image> gold;
    engine::Ref<engine::ui::Image> xp;
    engine::Ref<engine::ui::Label> text;
    engine::Ref<ButtonViewBase> Button;
    int32_t state = kNothing;
    int32_t lastGold = 0;
    int32_t lastXP = 0; // chapters won in the last run

    // Takes the last run's values from the currency owner and shows the first of them.
    void Initialize() override;
    // The gold while there is some, else the experience, else the popup hides.
    void ShowRewards();
    // The experience of the first `chapters` chapters of the run's chapter table.
    static int32_t ExperienceOf(int32_t chapters);

private:
    void ShowIcon(engine::ui::Image* icon);
};

} // namespace rw
