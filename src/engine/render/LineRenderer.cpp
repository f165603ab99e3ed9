// Line points and their world placement.
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Keeps a strip's points, hands them out in world space, and lists the line in the current
// registry while it is enabled. An index out of range is ignored on writing and reads as zero;
// writing does not grow the list, so set the count first.
void LineRenderer::SetPosition(int index, const glm::vec3& p) {
    if (index >= 0 && index < PositionCount()) positions[index] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions[index] : glm::vec3(0.0f);
}

// Local points are transformed anew on each call, so the line follows its object without its
// positions being rewritten.
std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions;
    std::vector<glm::vec3> out;
    out.reserve(positions.size());
    for (const glm::vec3& p : positions)
        out.push_back(Owner().TransformPoint(p));
    return out;
}

void LineRenderer::OnEnable() {
    if (auto* registry = RenderRegistry::Current()) registry->lines.Add(this);
}

void LineRenderer::OnDisable() {
    if (auto* registry = RenderRegistry::Current()) registry->lines.Remove(this);
}

} // namespace engine
