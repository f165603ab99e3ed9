// The fill bar of one knowledge-track row, moved by the track.
#pragma once
#include "interface/views/SliderViewBase.h"

namespace rw {

class KnowledgeSliderView : public SliderViewBase {
    RW_COMPONENT(KnowledgeSliderView)
public:
    // Fills to `sliderExp` (0..1) over `duration` seconds.
    void UpdateVisual(float sliderExp, float duration);
};

} // namespace rw
