// The Gold Drav grounds, built from the battlefield's pieces and the desert land's looks.
#include "content/maps/GoldDravArena.h"

#include "content/kit/MeshBuilder.h"
#include "content/maps/LandGround.h"
#include "content/maps/MapPieces.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavShape.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content::maps {

namespace {

constexpr rw::MapType kLand = GoldDravArena::kLand;
constexpr float kCourtSize = 52.0f;    // the start court, square, world units
constexpr float kCourtCentreZ = -7.0f; // its far side meets the door line
constexpr float kArenaSize = 96.0f;
constexpr float kArenaCentreZ = 67.0f; // its near side overlaps the doorway
constexpr float kDressMargin = 30.0f;  // ground detail reaches past what the camera sees
constexpr float kWallHeight = 3.5f;
constexpr float kWallThickness = 2.0f;
constexpr float kDoorHeight = 6.0f;
constexpr float kDoorThickness = 1.6f;
constexpr float kGateHeight = 6.0f;
constexpr float kUpRest = 12.0f;    // the hanging gate's height above its shut place
constexpr float kDownRest = -7.0f;  // the rising wall's depth below its shut place
constexpr float kBarSpacing = 2.0f; // between the hanging gate's bars
constexpr glm::vec4 kSandstone{0.86f, 0.68f, 0.42f, 1.0f};
constexpr glm::vec4 kSandstoneTop{0.95f, 0.8f, 0.52f, 1.0f};
constexpr glm::vec4 kDoorGold{0.92f, 0.68f, 0.22f, 1.0f};
constexpr glm::vec4 kDoorRib{0.62f, 0.4f, 0.12f, 1.0f}; // darker gold, so the face reads as a gate
constexpr glm::vec4 kDoorStud{1.0f, 0.9f, 0.55f, 1.0f};
constexpr glm::vec4 kDoorGlow{0.12f, 0.08f, 0.01f, 1.0f}; // a faint shimmer, not a flat light
constexpr float kRibSpacing = 4.0f;
constexpr glm::vec4 kIron{0.36f, 0.33f, 0.32f, 1.0f};
constexpr glm::vec4 kGateStone{0.7f, 0.52f, 0.3f, 1.0f};

engine::MeshRenderer& Model(engine::World& world, engine::SceneObject& parent, const char* name, MeshBuilder& mesh,
                            glm::vec4 glow = glm::vec4(0.0f)) {
    engine::SceneObject& object = world.CreateObject(name, &parent);
    auto& renderer = object.AddComponent<engine::MeshRenderer>(mesh.Build(), engine::Material(glm::vec4(1.0f), name));
    if (glow != glm::vec4(0.0f)) renderer.material.SetColor(engine::Material::kEmission, glow);
    return renderer;
}

// A sandstone wall segment from `from` to `to` along the ground, capped with a lighter stone.
void Wall(engine::World& world, engine::SceneObject& parent, glm::vec3 from, glm::vec3 to) {
    glm::vec3 centre = (from + to) * 0.5f;
    glm::vec3 size{std::abs(to.x - from.x) + kWallThickness, kWallHeight, std::abs(to.z - from.z) + kWallThickness};
    Obstacle(world, parent, "Wall", centre, size);
    MeshBuilder mesh;
    mesh.Box(size, kSandstone, Place(centre + glm::vec3(0.0f, kWallHeight * 0.5f, 0.0f)));
    mesh.Box({size.x + 0.4f, 0.4f, size.z + 0.4f}, kSandstoneTop,
             Place(centre + glm::vec3(0.0f, kWallHeight + 0.2f, 0.0f)));
    Model(world, parent, "WallModel", mesh);
}

void BuildGround(engine::World& world, engine::SceneObject& root) {
    engine::SceneObject& court = WalkableGround(world, root, "Court", kCourtSize);
    court.SetLocalPosition({0.0f, 0.0f, kCourtCentreZ});
    DressGround(court, kLand, kCourtSize);
    engine::SceneObject& arena = WalkableGround(world, root, "Arena", kArenaSize);
    arena.SetLocalPosition({0.0f, 0.0f, kArenaCentreZ});
    DressGround(arena, kLand, kArenaSize + kDressMargin);
}

// The court's back and sides; its far side is the door.
void BuildCourtWalls(engine::World& world, engine::SceneObject& root) {
    float half = kCourtSize * 0.5f;
    float back = kCourtCentreZ - half;
    Wall(world, root, {-half, 0.0f, back}, {half, 0.0f, back});
    Wall(world, root, {-half, 0.0f, back}, {-half, 0.0f, GoldDravArena::kDoorZ});
    Wall(world, root, {half, 0.0f, back}, {half, 0.0f, GoldDravArena::kDoorZ});
}

// The arena's sides and far end; its near side is the doorway and the court's walls.
void BuildArenaWalls(engine::World& world, engine::SceneObject& root) {
    float half = kArenaSize * 0.5f;
    float nearZ = GoldDravArena::kDoorZ;
    float farZ = kArenaCentreZ + half;
    Wall(world, root, {-half, 0.0f, farZ}, {half, 0.0f, farZ});
    Wall(world, root, {-half, 0.0f, nearZ}, {-half, 0.0f, farZ});
    Wall(world, root, {half, 0.0f, nearZ}, {half, 0.0f, farZ});
    float courtHalf = kCourtSize * 0.5f;
    Wall(world, root, {-half, 0.0f, nearZ}, {-courtHalf, 0.0f, nearZ});
    Wall(world, root, {courtHalf, 0.0f, nearZ}, {half, 0.0f, nearZ});
}

// A wall of glowing gold across the court's far side; its material dissolves from 0 to 1.
engine::MeshRenderer& BuildDoor(engine::World& world, engine::SceneObject& root) {
    MeshBuilder mesh;
    const float z = GoldDravArena::kDoorZ;
    mesh.Box({kCourtSize, kDoorHeight, kDoorThickness}, kDoorGold, Place({0.0f, kDoorHeight * 0.5f, z}));
    // Ribs and studs on the court's side, and a beam along the top.
    float half = kCourtSize * 0.5f;
    for (float x = -half + kRibSpacing * 0.5f; x < half; x += kRibSpacing) {
        mesh.Box({0.6f, kDoorHeight, 0.4f}, kDoorRib, Place({x, kDoorHeight * 0.5f, z - kDoorThickness * 0.5f}));
        mesh.Sphere(0.35f, kDoorStud, Place({x, kDoorHeight * 0.55f, z - kDoorThickness * 0.5f - 0.2f}));
    }
    mesh.Box({kCourtSize + 0.6f, 0.7f, kDoorThickness + 0.6f}, kDoorRib, Place({0.0f, kDoorHeight, z}));
    engine::MeshRenderer& door = Model(world, root, "Door", mesh, kDoorGlow);
    door.material.SetFloat(engine::Material::kDissolve, 0.0f);
    return door;
}

// Iron bars hung above the doorway; at the origin they reach the ground on the door line.
engine::SceneObject& BuildUpGate(engine::World& world, engine::SceneObject& root) {
    engine::SceneObject& gate = world.CreateObject("Up", &root);
    MeshBuilder mesh;
    float half = kCourtSize * 0.5f;
    for (float x = -half; x <= half + 0.01f; x += kBarSpacing)
        mesh.Box({0.3f, kGateHeight, 0.3f}, kIron, Place({x, kGateHeight * 0.5f, GoldDravArena::kDoorZ}));
    mesh.Box({kCourtSize, 0.5f, 0.5f}, kIron, Place({0.0f, kGateHeight, GoldDravArena::kDoorZ}));
    Model(world, gate, "Bars", mesh);
    gate.SetPosition({0.0f, kUpRest, 0.0f});
    return gate;
}

// A stone wall under the ground; at the origin it stands just behind the bars.
engine::SceneObject& BuildDownGate(engine::World& world, engine::SceneObject& root) {
    engine::SceneObject& gate = world.CreateObject("Down", &root);
    MeshBuilder mesh;
    mesh.Box({kCourtSize, kWallHeight, kWallThickness}, kGateStone,
             Place({0.0f, kWallHeight * 0.5f, GoldDravArena::kDoorZ - kWallThickness}));
    Model(world, gate, "Wall", mesh);
    gate.SetPosition({0.0f, kDownRest, 0.0f});
    return gate;
}

} // namespace

// Built from the shapes at once, while the scene is still being put together and nothing is
// enabled yet, so that the squad and the first enemies stand on it from the first frame.
bool BuildGoldDravNavigation(engine::World& world, const GoldDravArena& arena) {
    engine::NavGeometry geometry;
    for (const engine::NavShape* shape : arena.navMesh->Owner().GetComponentsInChildren<engine::NavShape>(true))
        shape->AddTo(geometry);
    return world.Get<engine::NavigationSystem>().Build(geometry, arena.navMesh->settings);
}

GoldDravArena BuildGoldDravArena(engine::World& world) {
    engine::SceneObject& root = world.CreateObject("GoldDravArena");
    GoldDravArena arena;
    arena.navMesh = &root.AddComponent<engine::NavSurface>();
    arena.navMesh->collect = engine::NavCollect::Children;
    BuildGround(world, root);
    BuildCourtWalls(world, root);
    BuildArenaWalls(world, root);
    arena.door = &BuildDoor(world, root);
    arena.up = &BuildUpGate(world, root);
    arena.down = &BuildDownGate(world, root);
    return arena;
}

} // namespace content::maps
