// Mesh renderers join the world's draw list while they are active and enabled.
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) {
        glm::vec3 p = Owner().Position();
        return {p, p};
    }
    return mesh->GetBounds().Transformed(Owner().LocalToWorld());
}

void MeshRenderer::OnEnable() {
    if (auto* registry = RenderRegistry::Current()) registry->meshes.Add(this);
}

void MeshRenderer::OnDisable() {
    if (auto* registry = RenderRegistry::Current()) registry->meshes.Remove(this);
}

} // namespace engine
