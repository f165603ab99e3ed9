// A hero's authored references: its tuning record, overhead bars, tick template, effects, hit
// material and skins.
#pragma once
#include "characters/base/Variables.h"
#include "characters/heroes/CharacterSkins.h"
#include "core/tuning/PlayeerSettings.h"
#include "engine/ui/Slider.h"

#include <vector>

namespace rw {

class PlayerVariables : public Variables {
    RW_COMPONENT(PlayerVariables)
public:
    PlayeerSettings PlayerSettings;
    engine::Ref<engine::ui::Slider> HealthSlider;
    engine::Ref<engine::ui::Slider> ManaSlider;
    engine::Ref<engine::ui::Slider> DamageSlider;
    engine::Ref<engine::SceneObject> segementParent; // the health bar's tick marks go here
    engine::Ref<engine::SceneObject> segemet;        // template of one tick mark
    engine::Ref<CharacterEffect> RunParticle;
    engine::Ref<CharacterEffect> HealingParticle;
    engine::Ref<CharacterEffect> PowerParticle;
    engine::Ref<CharacterEffect> SpeedParticle;
    engine::Ref<CharacterEffect> UltiParticle;
    CharacterMaterialPtr HitColor; // shown for a moment after a hit
    std::vector<rw::CharacterSkins> CharacterSkins;
};

} // namespace rw
