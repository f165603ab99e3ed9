#include "interface/labels/KnowledgeSliderView.h"

#include "interface/labels/SliderFill.h"

namespace rw {

void KnowledgeSliderView::UpdateVisual(float sliderExp, float duration) {
    if (slider) FillSliderTo(*slider, sliderExp, duration);
}

} // namespace rw
