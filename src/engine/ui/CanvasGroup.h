// Fades, locks or lets the pointer through a whole subtree at once (popups fading in, a locked tab).
#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup final : public Component {
    RW_COMPONENT(CanvasGroup)

public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// False when any group above (or on) `object` is not interactable.
bool GroupsInteractable(const SceneObject& object);

} // namespace engine::ui
