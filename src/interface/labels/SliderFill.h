// Fills a bar to a value over a time, with the tweens' default ease; the tween dies with the bar.
#pragma once
#include "engine/tweens/Tweens.h"
#include "engine/ui/Slider.h"

namespace rw {

inline void FillSliderTo(engine::ui::Slider& bar, float value, float seconds) {
    engine::ui::Slider* target = &bar;
    engine::Tweens::To<float>(
        engine::Ref<engine::Object>(target), [target] { return target->Value(); },
        [target](const float& v) { target->SetValue(v); }, value, seconds);
}

} // namespace rw
