// Gathers the map's shapes and hands them to the navigation system to build.
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavShape.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void NavSurface::CollectGeometry(NavGeometry& geometry) const {
    std::vector<NavShape*> shapes = collect == NavCollect::All ? World::Current().FindObjectsOfType<NavShape>()
                                                               : Owner().GetComponentsInChildren<NavShape>();
    // A disabled or inactive shape adds nothing, so toggling one changes the mesh only at the next
    // build.
    for (NavShape* shape : shapes)
        if (shape->IsActiveAndEnabled()) shape->AddTo(geometry);
}

// A false return still costs the world its old mesh: the system clears mesh, query and crowd
// before it checks the new result, leaving agents unplaced until a later build succeeds.
bool NavSurface::BuildNavMesh() {
    NavGeometry geometry;
    CollectGeometry(geometry);
    return World::Current().Get<NavigationSystem>().Build(geometry, settings);
}

} // namespace engine
