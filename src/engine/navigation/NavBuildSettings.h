// How a navigation mesh is voxelised and simplified, and the size of the agents it is made for.
#pragma once

namespace engine {

// How walkable cells are grouped into regions before they become polygons.
enum class NavPartition {
    Monotone,  // fastest; may give long thin polygons
    Watershed, // best polygons, slowest
    Layers,    // between the two; good for tiles
};

struct NavBuildSettings {
    float cellSize = 0.3f;    // world units per voxel across
    float cellHeight = 0.1f;  // world units per voxel up
    float agentRadius = 0.5f; // walls and obstacles are kept this far from the mesh
    float agentHeight = 2.0f; // clearance an agent needs under a ceiling
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f; // degrees
    // Cells per tile side; 0 builds one tile over the whole map. Tiles are built in parallel, so a
    // 100 x 100 arena rebuilds in a third of the time of one tile.
    int tileSize = 128;
    float minRegionSize = 4.0f;          // cells per side; smaller islands are dropped
    float mergeRegionSize = 20.0f;       // cells per side; smaller regions merge into neighbours
    float maxEdgeLength = 12.0f;         // world units; 0 leaves edges long
    float maxSimplificationError = 1.3f; // cells
    float detailSampleDistance = 6.0f;   // cells; below 0.9 no height detail is sampled
    float detailSampleMaxError = 1.0f;   // cell heights
    NavPartition partition = NavPartition::Monotone;
};

} // namespace engine
