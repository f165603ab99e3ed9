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

// The product of the group alphas from `object` up to its canvas.
float EffectiveAlpha(const SceneObject& object);
// False when any group above (or on) `object` is not interactable.
bool GroupsInteractable(const SceneObject& object);
// False when any group above (or on) `object` lets the pointer through.
bool GroupsBlockRaycasts(const SceneObject& object);

} // namespace engine::ui
