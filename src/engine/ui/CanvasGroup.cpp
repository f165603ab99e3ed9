// Canvas-group rules gathered up the hierarchy.
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine::ui {

float EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled()) alpha *= g->alpha;
    return alpha;
}

bool GroupsInteractable(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

bool GroupsBlockRaycasts(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->blocksRaycasts) return false;
    return true;
}

} // namespace engine::ui
