// Advances particles and trails at their frame stages.
#include "engine/render/RenderRegistry.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Does nothing until a UiSystem exists in the world: the flag then stays false, and Tick tries
// again at every Input stage. Once linked it is not run again.
void RenderRegistry::LinkInterface() {
    ui::UiSystem* interface = world_.Find<ui::UiSystem>();
    if (!interface) return;
    interfaceLinked_ = true;
    // The callback captures nothing and looks the main camera up on each call, so a change of
    // camera needs no new link.
    interface->SetWorldToScreen([](const glm::vec3& world) -> std::optional<glm::vec2> {
        Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        if (screen.z <= 0.0f) return std::nullopt; // behind the camera
        // Keeps x and y and drops the depth, which has done its work in the test above.
        return glm::vec2(screen);
    });
}

void RenderRegistry::Tick(FrameStage stage, const FrameTime& time) {
    if (stage == FrameStage::Input && !interfaceLinked_) LinkInterface();
    if (stage == FrameStage::Animation) {
        // A copy: a callback may enable or disable systems while they run.
        std::vector<ParticleSystem*> systems = particles.Items();
        for (ParticleSystem* system : systems)
            if (system) World::Guard("particle simulation", [&] { system->Simulate(time.deltaTime); });
    } else if (stage == FrameStage::LateUpdate) {
        for (TrailRenderer* trail : trails.Items())
            if (trail) trail->Record(time.time);
    }
}

} // namespace engine
