// Turns navigation geometry into a Detour navigation mesh: voxelise, filter, partition, trace and
// polygonise each tile, the tiles in parallel. Seen only by the navigation system.
#pragma once
#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavGeometry.h"

#include <memory>

class dtNavMesh;

namespace engine {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

struct NavBuildStats {
    int tiles = 0;
    int polygons = 0;
    double milliseconds = 0.0;
};

class NavMeshBuilder {
public:
    // Null when the geometry holds no walkable surface or the settings are out of range.
    static NavMeshPtr Build(const NavGeometry& geometry, const NavBuildSettings& settings, NavBuildStats& stats);

    // Detour keeps area ids and 16 bits of flags per polygon; a polygon of area a carries flag 1 << a.
    static constexpr int kMaxAreas = 16;
    static constexpr int kNotWalkableArea = 1;
};

} // namespace engine
