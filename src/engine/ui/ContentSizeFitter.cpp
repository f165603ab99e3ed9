// Fitting an object to its content.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Registers with the UiSystem while enabled, so that layout can call Fit, and skips that step when
// no world is current. Fit measures the content once, before changing either axis, so a new width
// does not alter the height applied in the same call; an Unconstrained axis keeps its size.
void ContentSizeFitter::OnEnable() {
    if (World* world = World::CurrentOrNull()) world->Get<UiSystem>().AddLayout(*this);
}

void ContentSizeFitter::OnDisable() {
    if (World* world = World::CurrentOrNull()) world->Get<UiSystem>().RemoveLayout(*this);
}

void ContentSizeFitter::Fit() {
    RectTransform* rect = RectOf(Owner());
    if (!rect) return;
    glm::vec2 want = LayoutRebuilder::PreferredSize(*rect);
    if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(0, want.x);
    if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(1, want.y);
}

} // namespace engine::ui
