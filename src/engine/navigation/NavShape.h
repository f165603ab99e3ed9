// A piece of a map's navigation geometry on a scene object: a walkable plane, a solid box (a
// platform or, of the "Not Walkable" area, an obstacle) or a volume that re-marks the surface
// inside it. A NavSurface gathers the enabled shapes when it builds; the object's pose places them.
#pragma once
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

enum class NavShapeKind { Plane, Box, Volume };

class NavShape final : public Component {
    RW_COMPONENT(NavShape)
public:
    NavShapeKind kind = NavShapeKind::Box;
    glm::vec3 center{0.0f}; // in the object's space
    glm::vec3 size{1.0f};   // a plane uses x and z
    int area = NavigationSystem::kWalkableArea;

    // Adds the shape, placed by the object's pose, to `geometry`.
    void AddTo(NavGeometry& geometry) const;
};

} // namespace engine
