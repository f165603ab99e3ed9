// One hero's health row: the bar shows the health the hero has lost, empty at full health.
#pragma once
#include "characters/heroes/PlayerController.h"
#include "interface/views/SliderViewBase.h"

namespace rw {

class HeartSliderView : public SliderViewBase {
    RW_COMPONENT(HeartSliderView)
public:
    void Initialize() override { SliderViewBase::Initialize(); }
    // Full health is the hero's maximum with its bonuses, not its base value.
    void SetProductSO(const PlayerController& hero) {
        if (!slider) return;
        slider->SetRange(0.0f, hero.maxHeath);
        slider->SetValue(0.0f);
        slider->SetValue(hero.maxHeath - hero.health);
    }
};

} // namespace rw
