// A map's navigation-mesh surface: rebuilds the world's navigation mesh from the enabled NavShapes,
// either all of the loaded scenes' or only those under its own object.
#pragma once
#include "engine/navigation/NavBuildSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class NavGeometry;

enum class NavCollect { All, Children };

class NavSurface final : public Component {
    RW_COMPONENT(NavSurface)
public:
    NavBuildSettings settings;
    NavCollect collect = NavCollect::All;

    // Replaces the world's mesh; false when no shape gives a walkable surface.
    bool BuildNavMesh();
    void CollectGeometry(NavGeometry& geometry) const;
};

} // namespace engine
