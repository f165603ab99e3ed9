// The canvas-group rule the controls ask of the hierarchy; alpha and pointer blocking are gathered
// while the interface collects what it draws.
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine::ui {

bool GroupsInteractable(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

} // namespace engine::ui
