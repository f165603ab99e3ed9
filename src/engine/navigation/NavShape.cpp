// Turns a shape on a scene object into navigation geometry in world space.
#include "engine/navigation/NavShape.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void NavShape::AddTo(NavGeometry& geometry) const {
    const glm::mat4& transform = Owner().LocalToWorld();
    switch (kind) {
    case NavShapeKind::Plane:
        geometry.AddPlane(transform, center, glm::vec2(size.x, size.z), area);
        break;
    case NavShapeKind::Box:
        geometry.AddBox(transform, center, size, area);
        break;
    case NavShapeKind::Volume:
        geometry.AddVolume(transform, center, size, area);
        break;
    }
}

} // namespace engine
