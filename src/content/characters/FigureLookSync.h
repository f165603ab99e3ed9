// Shows a character's body look on every piece of its figure: the material the behaviour puts on
// the body renderer (plain, hit flash), its "_BaseColor" tint (slow, burn) and whether it is shown
// (hidden while spawning) reach each part's mesh renderer, over the part's own colours; see-through
// glows only show and hide with it. Each hit that flashes the body also throws a small burst of
// sparks, so that blows land visibly in a crowd.
#pragma once
#include "characters/base/CharacterEffect.h"
#include "characters/base/CharacterRenderer.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace rw {

class FigureLookSync : public engine::Component {
    RW_COMPONENT(FigureLookSync)
public:
    FigureLookSync() : Component(engine::Ticks::LateUpdate) {}

    engine::Ref<CharacterRenderer> body;
    std::vector<engine::Ref<engine::MeshRenderer>> parts;
    engine::Ref<CharacterEffect> hitBurst; // played when the body starts to show `hitFlash`
    CharacterMaterialPtr hitFlash;

    // Takes every mesh renderer now under the figure as one of its parts; an effect's own pieces
    // keep their glow and never flash with the body.
    void CollectParts();
    void LateUpdate() override;

private:
    void Apply();
    void BurstOnHit(const CharacterMaterialPtr& before);

    CharacterMaterialPtr shownMaterial_;
    glm::vec4 shownColor_{-1.0f};
    bool shown_ = true;
    bool applied_ = false;
};

} // namespace rw
