// The button of a small hero cell on the heroes screen: turns both hero carousels to its hero. The
// cells give no press feedback.
#pragma once
#include "engine/ui/Carousel.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>

namespace rw {

class CharacterSelectButtonView : public ButtonViewBase {
    RW_COMPONENT(CharacterSelectButtonView)
public:
    engine::Ref<engine::ui::Carousel> bigScrollRect;
    engine::Ref<engine::ui::Carousel> smallScrollRect;
    int32_t index = 0;

    void SetIndex(int32_t position) { index = position; }
    void OnPointerDown(const engine::ui::PointerEvent&) override {}
    void OnPointerExit(const engine::ui::PointerEvent&) override {}

protected:
    void OnClickButton() override;
};

} // namespace rw
