// An enemy's authored references: its tuning record, effect overlays and hit, slow and burn looks.
#pragma once
#include "characters/base/Variables.h"
#include "core/tuning/EnemySettings.h"

#include <glm/vec4.hpp>

namespace rw {

class EnemyVariables : public Variables {
    RW_COMPONENT(EnemyVariables)
public:
    rw::EnemySettings EnemySettings;
    engine::Ref<CharacterEffect> SnowParticle;
    engine::Ref<CharacterEffect> StunParticle;
    engine::Ref<CharacterEffect> ElectricParticle;
    engine::Ref<CharacterEffect> SpawnParticle;
    CharacterMaterialPtr HitColor;
    glm::vec4 SlowColor{1.0f};
    glm::vec4 BurnColor{1.0f};
};

} // namespace rw
