// The top bar's bar of menu experience toward the next level.
#pragma once
#include "interface/views/SliderViewBase.h"

namespace rw {

class MenuLevelSliderView : public SliderViewBase {
    RW_COMPONENT(MenuLevelSliderView)
public:
    static constexpr float kFillSeconds = 0.5f;

    void Initialize() override;
    void UpdateVisual();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
