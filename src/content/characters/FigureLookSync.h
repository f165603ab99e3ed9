// Shows a character's body look on every piece of its figure: the material the behaviour puts on
// the body renderer (plain, hit flash), its "_BaseColor" tint (slow, burn) and whether it is shown
// (hidden while spawning) reach each part's mesh renderer, over the part's own colours.
#pragma once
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

    // Takes every mesh renderer now under the figure as one of its parts.
    void CollectParts();
    void LateUpdate() override;

private:
    void Apply();

    CharacterMaterialPtr shownMaterial_;
    glm::vec4 shownColor_{-1.0f};
    bool shown_ = true;
    bool applied_ = false;
};

} // namespace rw
