// The base of the menu's navigation buttons: a press shrinks the button's icon, not the button,
// and the pointer leaving it brings the icon back to the size it had when prepared.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class IconButtonView : public ButtonViewBase {
public:
    using ButtonViewBase::ButtonViewBase;
    static constexpr float kIconPressedScale = 0.9f;

    engine::Ref<engine::ui::RectTransform> icon;
    glm::vec2 iconSize{0.0f};

    void Initialize() override;
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerExit(const engine::ui::PointerEvent& event) override;

private:
    void TweenIcon(glm::vec2 size);
};

} // namespace rw
