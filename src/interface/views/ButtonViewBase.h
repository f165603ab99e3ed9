// The base of every button: a click raises ClickAnyButton with the button's sound class and gives a
// light haptic tap before the subclass's own work; a press shrinks the button a little and the
// pointer leaving it grows it back.
#pragma once
#include "core/enums/ButtonType.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/ViewBase.h"

#include <glm/vec2.hpp>

namespace rw {

class ButtonViewBase : public ViewBase, public engine::ui::IPointerDownHandler, public engine::ui::IPointerExitHandler {
    RW_COMPONENT(ButtonViewBase)
public:
    static constexpr float kPressedScale = 0.975f;
    static constexpr float kPressSeconds = 0.25f;

    engine::Ref<engine::ui::Button> button;
    ButtonType buttonType = ButtonType::DefaultButton;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    glm::vec2 originalSize{0.0f};

    // Takes the button and its rectangle and binds the click; the listeners code added before go.
    void Initialize() override;
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerExit(const engine::ui::PointerEvent& event) override;

protected:
    // The click sound's event and the haptic tap; subclasses call it first, then do their work.
    virtual void OnClickButton();

private:
    void TweenSize(glm::vec2 size);
};

} // namespace rw
