// Carrying the body look to the figure's pieces, only when it changed.
#include "content/characters/FigureLookSync.h"

#include "engine/scene/SceneObject.h"

namespace rw {

namespace {
bool InsideEffect(const engine::SceneObject& piece, const engine::SceneObject& figure) {
    for (const engine::SceneObject* up = &piece; up && up != &figure; up = up->Parent())
        if (up->GetComponent<CharacterEffect>()) return true;
    return false;
}
} // namespace

void FigureLookSync::CollectParts() {
    parts.clear();
    for (auto* renderer : Owner().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (!InsideEffect(renderer->Owner(), Owner())) parts.emplace_back(renderer);
}

void FigureLookSync::LateUpdate() {
    CharacterRenderer* look = body.Get();
    if (!look) return;
    bool shown = look->Enabled();
    glm::vec4 color = look->ShownColor();
    if (applied_ && look->material == shownMaterial_ && color == shownColor_ && shown == shown_) return;
    BurstOnHit(shownMaterial_);
    shownMaterial_ = look->material;
    shownColor_ = color;
    shown_ = shown;
    applied_ = true;
    Apply();
}

void FigureLookSync::BurstOnHit(const CharacterMaterialPtr& before) {
    CharacterEffect* burst = hitBurst.Get();
    CharacterRenderer* look = body.Get();
    if (!burst || !hitFlash || !look || !look->Enabled()) return;
    if (look->material == hitFlash && before != hitFlash) burst->Play();
}

void FigureLookSync::Apply() {
    float glow = shownMaterial_ ? shownMaterial_->emission : 0.0f;
    for (auto& part : parts) {
        engine::MeshRenderer* renderer = part.Get();
        if (!renderer) continue;
        renderer->SetEnabled(shown_);
        // A see-through piece (the glow round a hero's feet) is light of its own: it shows and hides
        // with the body but keeps its colour through tints and flashes.
        if (renderer->material.Blend() != engine::BlendMode::Opaque) continue;
        renderer->material.SetColor(shownColor_);
        renderer->material.SetColor(engine::Material::kEmission, glm::vec4(glm::vec3(glow), 1.0f));
    }
}

} // namespace rw
