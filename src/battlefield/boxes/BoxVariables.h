// The breakable box's data holder: its tuning (sounds and health per level), the look it flashes
// when hit, and the burst it leaves when it breaks.
#pragma once
#include "characters/base/Variables.h"
#include "core/tuning/BoxSettings.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"

#include <glm/vec4.hpp>

namespace engine {
class ParticleSystem;
}

namespace rw {

class BoxVariables : public Variables {
    RW_COMPONENT(BoxVariables)
public:
    ::rw::BoxSettings BoxSettings;
    engine::Material HitColor;
    glm::vec4 SlowColor{1.0f};
    glm::vec4 BurnColor{1.0f};
    // The burst played where the box breaks; it lives under the box between lives.
    engine::Ref<engine::ParticleSystem> DeadParticle;
};

} // namespace rw
