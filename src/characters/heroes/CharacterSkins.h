// One skin of a hero: what is shown while it is selected, its body renderer and ultimate effect.
#pragma once
#include "characters/base/CharacterEffect.h"
#include "characters/base/CharacterRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

#include <vector>

namespace rw {

struct CharacterSkins {
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<engine::SceneObject> Spear;
    std::vector<engine::Ref<engine::SceneObject>> Skin;
    engine::Ref<CharacterRenderer> MeshRenderer;
    engine::Ref<CharacterEffect> UltiParticle;
    bool Selected = false;
};

} // namespace rw
