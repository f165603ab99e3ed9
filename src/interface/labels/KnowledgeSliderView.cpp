#include "interface/labels/KnowledgeSliderView.h"

#include "engine/tweens/Tweens.h"
#include "interface/labels/SliderFill.h"

namespace rw {

void KnowledgeSliderView::UpdateVisual(float sliderExp, float duration) {
    engine::ui::Slider* bar = slider.Get();
    if (!bar) return;
    if (duration > 0.0f) {
        FillSliderTo(*bar, sliderExp, duration);
        return;
    }
    // At once, and over any fill still running, so a set followed by a fill starts from the set value.
    engine::Tweens::Kill(*bar);
    bar->SetValue(sliderExp);
}

} // namespace rw
