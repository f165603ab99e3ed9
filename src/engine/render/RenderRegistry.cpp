// Advances particles and trails at their frame stages.
#include "engine/render/RenderRegistry.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RenderRegistry::Tick(FrameStage stage, const FrameTime& time) {
    if (stage == FrameStage::Animation) {
        // A copy: a callback may enable or disable systems while they run.
        std::vector<ParticleSystem*> systems = particles.items;
        for (ParticleSystem* system : systems)
            World::Guard("particle simulation", [&] { system->Simulate(time.deltaTime); });
    } else if (stage == FrameStage::LateUpdate) {
        for (TrailRenderer* trail : trails.items)
            trail->Record(time.time);
    }
}

} // namespace engine
