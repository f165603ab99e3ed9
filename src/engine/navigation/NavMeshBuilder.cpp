// The Recast pipeline, one tile at a time.
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/base/Log.h"
#include "engine/base/ParallelFor.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <chrono>
#include <cmath>
#include <cstring>

namespace engine {

// The mesh comes from Detour's allocator and must go back through it. This also frees the tile
// data the mesh took over in Build.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

namespace {

constexpr int kVertsPerPoly = 6;        // Detour's limit
constexpr int kMaxPolyAndTileBits = 22; // 32-bit references keep 10 bits of salt
// At most 16384 tiles, which leaves at least 8 bits, or 256 polygons, for each tile.
constexpr int kMaxTileBits = 14;

// One overload for each Recast type, so that Owned can hold any of them and a build that stops
// halfway frees what it had made.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T> using Owned = std::unique_ptr<T, RecastDeleter>;

// Recast's area 0 means "not walkable", so our area a is stored as a + 1.
unsigned char ToRecastArea(int area) {
    // Not walkable, negative and too large areas all become Recast's null area. Area 0 is stored
    // as 1, and Pack takes the 1 off again.
    if (area == NavMeshBuilder::kNotWalkableArea || area < 0 || area >= NavMeshBuilder::kMaxAreas) return RC_NULL_AREA;
    return static_cast<unsigned char>(area + 1);
}

// A finished tile in Detour's format. The pointer does not free itself: Build must either hand it
// to the mesh or release it. Null data means that the tile has nothing to add.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
};

// Builds one tile by turning a solid heightfield into a compact one, then contours, polygons and
// height detail, each stage reading the results before it. The intermediate results are members,
// so parallel tiles each need their own TileBuild. The constructor arguments are kept by reference
// and must outlive it.
class TileBuild {
public:
    TileBuild(const NavGeometry& geometry, const NavBuildSettings& settings, const rcConfig& base,
              const std::vector<unsigned char>& areas)
        : geometry_(geometry), settings_(settings), base_(base), areas_(areas) {}

    TileData Run(int tx, int ty, const float* meshMin, float tileWorld) {
        rcConfig cfg = base_;
        // With 128 cells of 0.3 units a tile is 38.4 units wide, so tile (2, 1) starts 76.8 units
        // along x and 38.4 along z from the mesh corner. The height range is the same for all
        // tiles.
        cfg.bmin[0] = meshMin[0] + tx * tileWorld;
        cfg.bmin[1] = base_.bmin[1];
        cfg.bmin[2] = meshMin[2] + ty * tileWorld;
        cfg.bmax[0] = cfg.bmin[0] + tileWorld;
        cfg.bmax[1] = base_.bmax[1];
        cfg.bmax[2] = cfg.bmin[2] + tileWorld;
        // The border lets regions see past the tile's edge, so that neighbouring tiles meet.
        cfg.bmin[0] -= cfg.borderSize * cfg.cs;
        cfg.bmin[2] -= cfg.borderSize * cfg.cs;
        cfg.bmax[0] += cfg.borderSize * cfg.cs;
        cfg.bmax[2] += cfg.borderSize * cfg.cs;
        // A tile without walkable ground and one whose build failed both return empty data, and
        // Build leaves either out.
        if (!Rasterize(cfg) || !Partition(cfg) || !Polygonize(cfg)) return {};
        return Pack(cfg, tx, ty);
    }

private:
    bool Rasterize(const rcConfig& cfg) {
        solid_.reset(rcAllocHeightfield());
        if (!solid_ || !rcCreateHeightfield(&ctx_, *solid_, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return false;
        const auto& verts = geometry_.Vertices();
        const auto& tris = geometry_.Triangles();
        // A copy, because the slope test below overwrites entries while other tiles read the
        // shared list.
        std::vector<unsigned char> areas = areas_;
        int vertexCount = static_cast<int>(verts.size() / 3);
        int triangleCount = static_cast<int>(tris.size() / 3);
        // Triangles too steep to walk on lose their area but are still rasterized, so walls and
        // downward faces continue to block.
        rcClearUnwalkableTriangles(&ctx_, cfg.walkableSlopeAngle, verts.data(), vertexCount, tris.data(), triangleCount,
                                   areas.data());
        if (!rcRasterizeTriangles(&ctx_, verts.data(), vertexCount, tris.data(), areas.data(), triangleCount, *solid_,
                                  cfg.walkableClimb))
            return false;
        // The order matters: this filter can make low obstacles walkable again, and would undo the
        // ledge filter if it ran after it.
        rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *solid_);
        rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid_);
        rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *solid_);
        return true;
    }

    bool Partition(const rcConfig& cfg) {
        compact_.reset(rcAllocCompactHeightfield());
        if (!compact_ || !rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid_, *compact_))
            return false;
        // The compact field replaces the solid one from here on; freeing it now keeps memory down
        // while several tiles are built at once.
        solid_.reset();
        MarkVolumes();
        // Volumes are marked first so that agents keep their radius from a cut-out hole too.
        if (!rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *compact_)) return false;
        switch (settings_.partition) {
        case NavPartition::Monotone:
            return rcBuildRegionsMonotone(&ctx_, *compact_, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
        case NavPartition::Watershed:
            // Watershed grows its regions from the distance field, so that has to be built first.
            return rcBuildDistanceField(&ctx_, *compact_) &&
                   rcBuildRegions(&ctx_, *compact_, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
        case NavPartition::Layers:
            return rcBuildLayerRegions(&ctx_, *compact_, cfg.borderSize, cfg.minRegionArea);
        }
        // Reached only when the setting holds a value outside the enumeration; the tile then stays
        // empty.
        return false;
    }

    void MarkVolumes() {
        // Volumes are applied in the order they were added, so the later one wins where two
        // overlap. Recast skips cells that are already not walkable, so a volume cannot reopen a
        // hole.
        for (const NavGeometry::Volume& v : geometry_.Volumes()) {
            float corners[12];
            for (int i = 0; i < 4; ++i) {
                // Recast expects x, y, z triples, while a footprint corner holds x and z; its
                // second coordinate therefore goes into the third place.
                corners[i * 3] = v.corners[i].x;
                corners[i * 3 + 1] = v.minY;
                corners[i * 3 + 2] = v.corners[i].y;
            }
            rcMarkConvexPolyArea(&ctx_, corners, 4, v.minY, v.maxY, ToRecastArea(v.area), *compact_);
        }
    }

    bool Polygonize(const rcConfig& cfg) {
        contours_.reset(rcAllocContourSet());
        if (!contours_ || !rcBuildContours(&ctx_, *compact_, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours_))
            return false;
        // No contours means no walkable ground in this tile, which is normal at the edge of a map
        // or inside an obstacle.
        if (contours_->nconts == 0) return false;
        poly_.reset(rcAllocPolyMesh());
        if (!poly_ || !rcBuildPolyMesh(&ctx_, *contours_, cfg.maxVertsPerPoly, *poly_)) return false;
        detail_.reset(rcAllocPolyMeshDetail());
        if (!detail_ ||
            !rcBuildPolyMeshDetail(&ctx_, *poly_, *compact_, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail_))
            return false;
        return poly_->npolys > 0;
    }

    TileData Pack(const rcConfig& cfg, int tx, int ty) {
        for (int i = 0; i < poly_->npolys; ++i) {
            // Undoes the shift of ToRecastArea and gives each area its own flag bit, which lets
            // query filters choose areas by mask. A stored 4 becomes area 3 with flag 8.
            int area = poly_->areas[i] - 1;
            poly_->areas[i] = static_cast<unsigned char>(area);
            poly_->flags[i] = static_cast<unsigned short>(1u << area);
        }
        // A voxel's top lies up to one cell above the surface it was made from; lower the mesh by a
        // cell so that ground at a whole multiple of the cell height is met exactly.
        float lowered[3] = {poly_->bmin[0], poly_->bmin[1] - cfg.ch, poly_->bmin[2]};
        // Polygon vertices are voxel offsets from the tile's minimum, so lowering that minimum
        // moves them all. Detail vertices are world positions and have to be lowered one by one;
        // doing only one of the two would pull the meshes apart.
        for (int i = 0; i < detail_->nverts; ++i)
            detail_->verts[i * 3 + 1] -= cfg.ch;

        dtNavMeshCreateParams params;
        // Fields not set below stay zero, which also means no off-mesh connections.
        std::memset(&params, 0, sizeof(params));
        params.verts = poly_->verts;
        params.vertCount = poly_->nverts;
        params.polys = poly_->polys;
        params.polyAreas = poly_->areas;
        params.polyFlags = poly_->flags;
        params.polyCount = poly_->npolys;
        params.nvp = poly_->nvp;
        params.detailMeshes = detail_->meshes;
        params.detailVerts = detail_->verts;
        params.detailVertsCount = detail_->nverts;
        params.detailTris = detail_->tris;
        params.detailTriCount = detail_->ntris;
        // These three are in world units, unlike their namesakes in `cfg`, which count cells.
        params.walkableHeight = settings_.agentHeight;
        params.walkableRadius = settings_.agentRadius;
        params.walkableClimb = settings_.agentMaxClimb;
        params.tileX = tx;
        params.tileY = ty;
        params.tileLayer = 0;
        rcVcopy(params.bmin, lowered);
        rcVcopy(params.bmax, poly_->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        TileData tile;
        if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
        tile.polygons = poly_->npolys;
        return tile;
    }

    const NavGeometry& geometry_;
    const NavBuildSettings& settings_;
    const rcConfig& base_;
    const std::vector<unsigned char>& areas_;
    // False turns off Recast's logging and timers, so a failed stage shows only in its return
    // value.
    rcContext ctx_{false};
    Owned<rcHeightfield> solid_;
    Owned<rcCompactHeightfield> compact_;
    Owned<rcContourSet> contours_;
    Owned<rcPolyMesh> poly_;
    Owned<rcPolyMeshDetail> detail_;
};

rcConfig BaseConfig(const NavBuildSettings& s, int tileCells) {
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so voxels never make an agent smaller or a
    // better climber than asked. The defaults give 20 cells of height, 4 of climb and 2 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxSimplificationError;
    // The settings give a side length and Recast wants a cell count: 4 becomes 16 cells and 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(s.minRegionSize * s.minRegionSize);
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionSize * s.mergeRegionSize);
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.tileSize = tileCells;
    // The border must be wider than the erosion by the agent's radius, or the tile's edge would be
    // eaten away as if it were a wall. The default radius of 2 cells gives a border of 5 and a
    // grid of 138 cells per side for a 128-cell tile.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = tileCells + cfg.borderSize * 2;
    cfg.height = tileCells + cfg.borderSize * 2;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    return cfg;
}

// The cell sizes are divisors later on, so zero must not pass. Comparisons with NaN are false, so
// a NaN in any of the float fields tested here is refused too.
bool SettingsValid(const NavBuildSettings& s) {
    return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentHeight > 0.0f && s.agentRadius >= 0.0f &&
           s.agentMaxClimb >= 0.0f && s.tileSize >= 0;
}

// The smallest number of bits that can number `count` things: 1 needs 0 bits, 9 needs 4 and 16
// also needs 4.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count)
        ++bits;
    return bits;
}

} // namespace

// Tiles are computed in parallel, then added to the mesh one after another on the calling thread.
// The result is null for bad settings, no triangles, too many tiles, a failed mesh setup or no
// usable tile. `stats` is cleared first, so no numbers of an earlier build survive a failure.
NavMeshPtr NavMeshBuilder::Build(const NavGeometry& geometry, const NavBuildSettings& settings, NavBuildStats& stats) {
    auto started = std::chrono::steady_clock::now();
    stats = {};
    glm::vec3 min, max;
    if (!SettingsValid(settings)) {
        Log::Error("navigation build: settings out of range");
        return nullptr;
    }
    if (!geometry.Bounds(min, max)) return nullptr;
    // Room above the highest surface for an agent to stand on it.
    max.y += settings.agentHeight;

    // With default settings a 100 x 100 map has 334 cells per side, which rounds up to 3 x 3
    // tiles. The lower limit of 1 keeps a map without width or depth at one tile.
    int gridWidth = static_cast<int>(std::ceil((max.x - min.x) / settings.cellSize));
    int gridDepth = static_cast<int>(std::ceil((max.z - min.z) / settings.cellSize));
    int tileCells = settings.tileSize > 0 ? settings.tileSize : std::max(std::max(gridWidth, gridDepth), 1);
    int tilesX = std::max((gridWidth + tileCells - 1) / tileCells, 1);
    int tilesZ = std::max((gridDepth + tileCells - 1) / tileCells, 1);
    int tileBits = BitsFor(tilesX * tilesZ);
    if (tileBits > kMaxTileBits) {
        Log::Error("navigation build: {} tiles are too many; use larger tiles", tilesX * tilesZ);
        return nullptr;
    }
    float tileWorld = tileCells * settings.cellSize;

    rcConfig base = BaseConfig(settings, tileCells);
    // Copies all three coordinates starting at x. Run uses only the heights and works out x and z
    // for each tile itself.
    rcVcopy(base.bmin, &min.x);
    rcVcopy(base.bmax, &max.x);
    std::vector<unsigned char> areas;
    areas.reserve(geometry.TriangleAreas().size());
    for (int area : geometry.TriangleAreas())
        areas.push_back(ToRecastArea(area));

    std::vector<TileData> tiles(static_cast<size_t>(tilesX * tilesZ));
    // The list has its full size before the work starts and each task writes only its own entry,
    // so no lock is needed. Index 5 with 3 tiles along x is tile (2, 1).
    ParallelFor(tiles.size(), 1, [&](size_t i) {
        TileBuild build(geometry, settings, base, areas);
        tiles[i] = build.Run(static_cast<int>(i) % tilesX, static_cast<int>(i) / tilesX, &min.x, tileWorld);
    });

    NavMeshPtr mesh(dtAllocNavMesh());
    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    // Origin and tile size must match those used in Run, because Detour works out from them which
    // tile a position lies in.
    rcVcopy(params.orig, &min.x);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = tilesX * tilesZ;
    // Polygons get the bits that tile numbers leave over: 9 tiles take 4 bits, which leaves 18, or
    // 262144 polygons per tile.
    params.maxPolys = 1 << (kMaxPolyAndTileBits - tileBits);
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        // No tile belongs to the mesh yet, so all of them have to be released here.
        for (auto& tile : tiles)
            dtFree(tile.data);
        return nullptr;
    }
    for (auto& tile : tiles) {
        if (!tile.data) continue;
        // The flag gives the data to the mesh, but only when adding succeeds; after a failure it
        // is still ours to free. A refused tile leaves a gap in the mesh and does not end the
        // build.
        if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
            continue;
        }
        ++stats.tiles;
        stats.polygons += tile.polygons;
    }
    stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // A mesh without tiles counts as no mesh; the smart pointer frees it on return.
    if (stats.tiles == 0) return nullptr;
    return mesh;
}

} // namespace engine
