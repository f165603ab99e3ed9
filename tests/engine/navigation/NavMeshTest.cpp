// Building navigation meshes and asking them for points and paths.
#include "NavFixture.h"

#include "engine/navigation/NavShape.h"
#include "engine/navigation/NavSurface.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace navtest;

namespace {

// Builds meshes from planes, boxes, volumes, loose triangles and scene shapes, then questions them
// directly, without agents and without stepping the world. The queries go through the fixture's
// nav and take an area mask that limits what they may find. Expected positions allow for erosion,
// which keeps the mesh an agent's radius away from borders and obstacles. PathLength adds up the
// legs between a path's corners and gives 0 for fewer than two.
float PathLength(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace

TEST_F(NavFixture, PathGoesAroundTheBox) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(nav->CalculatePath({-15, 0, 0}, {15, 0, 0}, NavigationSystem::kAllAreas, corners));
    // A way round the box needs at least a start, one turn and an end.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().x, -15.0f, 0.01f);
    EXPECT_NEAR(corners.back().x, 15.0f, 0.01f);
    // The corners alone could lie outside the box while a leg cuts through it, so three points
    // along each leg are tested as well.
    for (size_t i = 1; i < corners.size(); ++i)
        for (float t : {0.25f, 0.5f, 0.75f})
            EXPECT_FALSE(InsideBox(glm::mix(corners[i - 1], corners[i], t)));
    // The straight line is 30 long. Turning at about (-4.6, 4.6) and (4.6, 4.6) gives 11.4 + 9.2 +
    // 11.4 = 32, so a path barely over 30 cannot have gone round.
    EXPECT_GT(PathLength(corners), 30.5f);
}

TEST_F(NavFixture, SamplePositionFindsTheNearestMeshPointWithinReach) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    // Erosion keeps whole cells: the agent radius rounded up to the cell size.
    const float kErodedRadius =
        std::ceil(NavBuildSettings{}.agentRadius / NavBuildSettings{}.cellSize) * NavBuildSettings{}.cellSize;
    const float edge = kHalfArena - kErodedRadius;
    struct Case {
        glm::vec3 point;
        float maxDistance;
        bool hit;
        glm::vec3 expected;
    };
    // Reach is measured from the point to the mesh. With 0.6 of erosion the side lies at 19.4, so
    // x = 25 is 5.6 away: found with a reach of 6, missed with 1. The last point is inside the
    // box, 1.1 from the mesh edge at z = 4.6, and a reach of 2 gets it out.
    const Case cases[] = {
        {{5, 0, 10}, 1.0f, true, {5, 0, 10}},     // on the mesh
        {{5, 0.1f, 10}, 1.0f, true, {5, 0, 10}},  // just above it
        {{5, 3, 10}, 1.0f, false, {}},            // too high for the reach
        {{25, 0, 10}, 6.0f, true, {edge, 0, 10}}, // off the side: snapped to the edge
        {{25, 0, 10}, 1.0f, false, {}},           // off the side, out of reach
        {{0, 0, 0}, 1.0f, false, {}},             // inside the obstacle
        {{0, 0, 3.5f}, 2.0f, true, {0, 0, kBoxHalf + kErodedRadius}},
    };
    for (const Case& c : cases) {
        NavHit hit = nav->SamplePosition(c.point, c.maxDistance, NavigationSystem::kAllAreas);
        ASSERT_EQ(hit.hit, c.hit) << c.point.x << "," << c.point.y << "," << c.point.z;
        // A miss promises no position, distance or area, so nothing more is checked.
        if (!c.hit) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.35f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.11f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.35f);
        // The reported distance has to match the returned position itself, so it is held to a much
        // tighter tolerance than the position.
        EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.point), 1e-3f);
        EXPECT_EQ(hit.area, NavigationSystem::kWalkableArea);
    }
}

TEST_F(NavFixture, AreasAreFoundByNameAndMasksSelectThem) {
    EXPECT_EQ(nav->GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(nav->GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(nav->GetAreaFromName("Jump"), 2);
    EXPECT_EQ(nav->GetAreaFromName("Ghost"), 3);
    // An unknown name gives -1, which must be checked before it is used as a shift count for a
    // mask.
    EXPECT_EQ(nav->GetAreaFromName("Lava"), -1);
    ASSERT_TRUE(nav->Build(ArenaWithGhostStrip()));
    const int walkOnly = 1 << nav->GetAreaFromName("Walkable");
    // The ghost area has index 3, and 1 << 3 = 8.
    const int ghostOnly = 8;
    EXPECT_EQ(nav->SamplePosition({0, 0, 5}, 0.5f, ghostOnly).area, NavigationSystem::kGhostArea);
    EXPECT_FALSE(nav->SamplePosition({0, 0, 5}, 0.5f, walkOnly).hit);
    EXPECT_FALSE(nav->SamplePosition({10, 0, 5}, 0.5f, ghostOnly).hit);
    EXPECT_TRUE(nav->SamplePosition({10, 0, 5}, 0.5f, walkOnly).hit);
    std::vector<glm::vec3> corners;
    // The strip runs from side to side, so a walker has no way round. CalculatePath then returns
    // false, although part of the way could be walked.
    EXPECT_FALSE(nav->CalculatePath({-10, 0, 0}, {10, 0, 0}, walkOnly, corners)) << "the strip cuts the arena";
    EXPECT_TRUE(nav->CalculatePath({-10, 0, 0}, {10, 0, 0}, NavigationSystem::kAllAreas, corners));
}

TEST_F(NavFixture, TriangleSoupKeepsTheAreaOfEachTriangle) {
    // Two 10 x 10 squares side by side: the left walkable, the right for ghosts only.
    const glm::vec3 vertices[] = {{-10, 0, -5}, {-10, 0, 5}, {0, 0, 5}, {0, 0, -5}, {10, 0, 5}, {10, 0, -5}};
    // The first two triangles cover x from -10 to 0, the last two x from 0 to 10. They share
    // vertices 2 and 3 along the seam, so the area cannot be a property of a vertex.
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
    // One entry for each triangle, four for the twelve indices.
    const int areas[] = {NavigationSystem::kWalkableArea, NavigationSystem::kWalkableArea, NavigationSystem::kGhostArea,
                         NavigationSystem::kGhostArea};
    NavGeometry geometry;
    geometry.AddTriangles(vertices, indices, areas);
    ASSERT_TRUE(nav->Build(geometry));
    EXPECT_EQ(nav->SamplePosition({-5, 0, 0}, 0.5f, NavigationSystem::kAllAreas).area, NavigationSystem::kWalkableArea);
    EXPECT_EQ(nav->SamplePosition({5, 0, 0}, 0.5f, NavigationSystem::kAllAreas).area, NavigationSystem::kGhostArea);
}

TEST_F(NavFixture, SurfaceBuildsFromShapesPlacedByTheirObjects) {
    SceneObject& ground = world->CreateObject("ground");
    auto& plane = ground.AddComponent<NavShape>();
    plane.kind = NavShapeKind::Plane;
    plane.size = {40, 0, 40};
    SceneObject& rock = world->CreateObject("rock");
    rock.SetPosition({10, 0, 10});
    rock.SetEulerAngles({0, 45, 0});
    auto& box = rock.AddComponent<NavShape>();
    box.size = {4, 2, 4};
    // The centre is relative to the object, so this lifts the box to stand on the ground while the
    // rock itself stays at height 0.
    box.center = {0, 1, 0};
    box.area = NavigationSystem::kNotWalkableArea;
    // The surface sits on an object of its own with no link to the ground or the rock; it has to
    // find their shapes by itself.
    SceneObject& map = world->CreateObject("map");
    auto& surface = map.AddComponent<NavSurface>();

    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_FALSE(nav->SamplePosition({10, 0, 10}, 1.0f, NavigationSystem::kAllAreas).hit);
    EXPECT_TRUE(nav->SamplePosition({-10, 0, -10}, 1.0f, NavigationSystem::kAllAreas).hit);
    rock.SetActive(false); // a shape switched off is left out of the next build
    // Switching the rock off changes nothing in the mesh already built, so a second build has to
    // follow before the ground under it can be found.
    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_TRUE(nav->SamplePosition({10, 0, 10}, 1.0f, NavigationSystem::kAllAreas).hit);
}

// A box that may not be walked on leaves no ground at all. Build reports this with false, and
// later queries miss, even on top of the box.
TEST_F(NavFixture, NothingWalkableBuildsNoMesh) {
    NavGeometry geometry;
    geometry.AddBox(glm::mat4(1.0f), glm::vec3(0, 1, 0), glm::vec3(4, 2, 4), NavigationSystem::kNotWalkableArea);
    EXPECT_FALSE(nav->Build(geometry));
    EXPECT_FALSE(nav->HasMesh());
    EXPECT_FALSE(nav->SamplePosition({0, 2, 0}, 5.0f, NavigationSystem::kAllAreas).hit);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST_F(NavFixture, LargeArenaRebuildsWithinAFewFrames) {
    constexpr double kBudgetMilliseconds = 30.0;
    NavGeometry geometry;
    geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(100.0f), NavigationSystem::kWalkableArea);
    // Twelve boxes stand 7 apart from x = -40 to 37, with z going through -20, 0 and 20 in turn.
    for (int i = 0; i < 12; ++i)
        geometry.AddBox(glm::mat4(1.0f), glm::vec3(-40 + i * 7, 1, (i % 3 - 1) * 20), glm::vec3(3, 2, 3),
                        NavigationSystem::kNotWalkableArea);
    double best = 1e9;
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(nav->Build(geometry));
        // The fastest of three builds is held to the budget, so one disturbed by other work does
        // not fail the test.
        best = std::min(best, nav->LastBuildMilliseconds());
        // The same key is written on each pass, so the report keeps the time of the last build.
        RecordProperty("build_ms", std::to_string(nav->LastBuildMilliseconds()));
    }
    EXPECT_LT(best, kBudgetMilliseconds);
}
#endif
