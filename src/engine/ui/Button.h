// A button: a click raises onClick when the button can be used. Other components on the same
// object (press animations, sounds) hear the pointer through the handler interfaces.
#pragma once
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button final : public Selectable, public IPointerClickHandler {
    RW_COMPONENT(Button)

public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
    // A click from code, with the same rule as the pointer's.
    void Press();
};

} // namespace engine::ui
