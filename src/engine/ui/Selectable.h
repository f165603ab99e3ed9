// The base of controls the player can use (buttons, toggles, sliders): whether it can be used now.
// A control that cannot be used still blocks the pointer, is drawn dimmed, and takes no presses.
#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

class Graphic;

class Selectable : public Component {
public:
    using Component::Component;
    bool interactable = true;

    // Interactable itself, enabled, active, and not locked by a canvas group above it.
    bool IsInteractable() const;
};

} // namespace engine::ui
