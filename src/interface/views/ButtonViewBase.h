// The base of every button: a click raises ClickAnyButton with the button's sound class and gives a
// light haptic tap before the subclass's own work. Stand-in until the view layer lands.
#pragma once
#include "core/enums/ButtonType.h"
#include "core/events/EventManager.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/ViewBase.h"

#include <glm/vec2.hpp>

namespace rw {

class ButtonViewBase : public ViewBase, public engine::ui::IPointerDownHandler, public engine::ui::IPointerExitHandler {
    RW_COMPONENT(ButtonViewBase)
public:
    engine::Ref<engine::ui::Button> button;
    ButtonType buttonType = ButtonType::DefaultButton;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    glm::vec2 originalSize{0.0f};

    void Initialize() override {
        button = Owner().GetComponent<engine::ui::Button>();
        rectTransform = engine::ui::RectOf(Owner());
        if (button) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, &ButtonViewBase::OnClickButton);
        }
        if (rectTransform) originalSize = rectTransform->Size();
    }
    void OnPointerDown(const engine::ui::PointerEvent&) override {}
    void OnPointerExit(const engine::ui::PointerEvent&) override {}

protected:
    virtual void OnClickButton() {
        ButtonType type = buttonType;
        EventManager::InvokeEvent(EventTypes::ClickAnyButton, type);
        engine::World::Current().Get<engine::Haptics>().LightImpact();
    }
};

} // namespace rw
