// Fitting an object to its content.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Fit() {
    RectTransform* rect = RectOf(Owner());
    if (!rect) return;
    glm::vec2 want = LayoutRebuilder::PreferredSize(*rect);
    if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(0, want.x);
    if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(1, want.y);
}

} // namespace engine::ui
