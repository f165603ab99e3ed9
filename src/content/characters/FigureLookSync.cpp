// Carrying the body look to the figure's pieces, only when it changed.
#include "content/characters/FigureLookSync.h"

#include "engine/scene/SceneObject.h"

namespace rw {

void FigureLookSync::CollectParts() {
    parts.clear();
    for (auto* renderer : Owner().GetComponentsInChildren<engine::MeshRenderer>(true))
        parts.emplace_back(renderer);
}

void FigureLookSync::LateUpdate() {
    CharacterRenderer* look = body.Get();
    if (!look) return;
    bool shown = look->Enabled();
    glm::vec4 color = look->ShownColor();
    if (applied_ && look->material == shownMaterial_ && color == shownColor_ && shown == shown_) return;
    shownMaterial_ = look->material;
    shownColor_ = color;
    shown_ = shown;
    applied_ = true;
    Apply();
}

void FigureLookSync::Apply() {
    float glow = shownMaterial_ ? shownMaterial_->emission : 0.0f;
    for (auto& part : parts) {
        engine::MeshRenderer* renderer = part.Get();
        if (!renderer) continue;
        renderer->SetEnabled(shown_);
        renderer->material.SetColor(shownColor_);
        renderer->material.SetColor(engine::Material::kEmission, glm::vec4(glm::vec3(glow), 1.0f));
    }
}

} // namespace rw
