// The base of sliders and bars: takes the slider of its object. Stand-in until the view layer lands.
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "interface/views/ViewBase.h"

namespace rw {

class SliderViewBase : public ViewBase {
    RW_COMPONENT(SliderViewBase)
public:
    engine::Ref<engine::ui::Slider> slider;

    void Initialize() override { slider = Owner().GetComponent<engine::ui::Slider>(); }
};

} // namespace rw
