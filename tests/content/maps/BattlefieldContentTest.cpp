// The authored battlefield: every land stands on walkable ground with spawn points round a clear
// centre, the portal room offers distinct portals with their bonus written, and a portal jump
// builds a land whose mesh agents walk across.
#include "../../battlefield/BattlefieldFixture.h"

#include "battlefield/maps/MapGenerator.h"
#include "battlefield/maps/PortalBase.h"
#include "content/maps/Battlefield.h"
#include "content/maps/LandEdge.h"
#include "content/maps/LandGround.h"
#include "content/maps/LandLight.h"
#include "content/maps/PortalLooks.h"
#include "content/maps/PortalRoom.h"
#include "content/maps/SquadRing.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using namespace bftest;
using rw::MapType;

namespace {

struct ContentFixture : BattlefieldFixture {
    content::maps::Battlefield field;
    void SetUp() override {
        BattlefieldFixture::SetUp();
        field = content::maps::BuildBattlefield(*world, *game);
    }
    engine::NavigationSystem& Nav() { return world->Get<engine::NavigationSystem>(); }
    rw::PortalBase* FirstShownPortal() const {
        for (auto& portal : field.maps->portals)
            if (portal->ActiveInHierarchy()) return portal->GetComponent<rw::PortalBase>();
        return nullptr;
    }
};

} // namespace

TEST_F(ContentFixture, EveryLandLeavesTheCentreClearAndSpawnsOnItsMesh) {
    for (MapType type : {MapType::Green, MapType::Yellow, MapType::Blue, MapType::Purple, MapType::Red}) {
        field.maps->SelectMap(type);
        Run(0.05f);
        ASSERT_TRUE(Nav().HasMesh()) << engine::EnumName(type);
        EXPECT_TRUE(Nav().SamplePosition({0, 0, 0}, 0.1f, 1).hit) << engine::EnumName(type);
        int onMesh = 0;
        for (int i = 0; i < 40; ++i)
            onMesh += registry->GetRandomNavMeshPoint() != glm::vec3(0.0f);
        EXPECT_EQ(onMesh, 40) << engine::EnumName(type);
        int free = 0;
        for (const rw::Point& point : field.maps->points)
            free += point.IsEmpty;
        EXPECT_GE(free, static_cast<int>(field.maps->points.size()) / 3) << engine::EnumName(type);
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(ContentFixture, PortalsStandApartBeforeTheSquadWithTheirBonusWritten) {
    field.maps->Initialize();
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    struct Door {
        glm::vec3 at;
        float reach; // the model's widest half across the ground
    };
    std::vector<Door> doors;
    for (auto& portal : field.maps->portals) {
        auto* label = portal->GetComponentInChildren<engine::ui::Label>(true);
        auto* base = portal->GetComponent<rw::PortalBase>();
        ASSERT_TRUE(label && base);
        EXPECT_EQ(label->text, content::maps::PortalBonusText(base->type, base->value));
        EXPECT_GT(base->value, 0.0f);
        auto* model = portal->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(model && model->mesh);
        glm::vec3 half = model->mesh->GetBounds().Extents();
        if (portal->ActiveInHierarchy()) doors.push_back({portal->Position(), std::max(half.x, half.z)});
    }
    ASSERT_EQ(doors.size(), field.maps->portalParents.size());
    // Apart by more than twice the entry distance, and rings and bases clear of each other.
    for (size_t i = 0; i < doors.size(); ++i) {
        EXPECT_GT(glm::length(doors[i].at), 2.0f);
        for (size_t j = i + 1; j < doors.size(); ++j) {
            float apart = glm::distance(doors[i].at, doors[j].at);
            EXPECT_GT(apart, 4.0f);
            EXPECT_GT(apart, doors[i].reach + doors[j].reach) << "portals " << i << " and " << j << " overlap";
        }
    }
    EXPECT_EQ(content::maps::PortalBonusText(MapType::Yellow, 0.15f), "+15% Attack Speed");
}

namespace {

// The faces of a mesh that look up, found by where they lie on the ground.
class FloorProbe {
public:
    struct Face {
        float height;
        glm::vec4 colour;
        bool level; // lying flat, where a face's neighbour at its height is a fight and not a crossing
    };
    explicit FloorProbe(const engine::Mesh& mesh) : mesh_(mesh) {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const glm::vec3 up =
                mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] + mesh.normals[mesh.indices[i + 2]];
            if (up.y < 3.0f * kUpright) continue; // a side or an underside
            glm::vec2 low(1e9f), high(-1e9f);
            for (size_t k = 0; k < 3; ++k) {
                const glm::vec3 p = mesh.positions[mesh.indices[i + k]];
                low = glm::min(low, glm::vec2(p.x, p.z));
                high = glm::max(high, glm::vec2(p.x, p.z));
            }
            for (int x = Cell(low.x); x <= Cell(high.x); ++x)
                for (int z = Cell(low.y); z <= Cell(high.y); ++z)
                    cells_[{x, z}].push_back(i);
        }
    }
    // Every upward face straight above or below `at`, with its height there and its colour.
    std::vector<Face> At(glm::vec2 at) const {
        std::vector<Face> faces;
        auto cell = cells_.find({Cell(at.x), Cell(at.y)});
        if (cell == cells_.end()) return faces;
        for (size_t i : cell->second) {
            const glm::vec3 a = Corner(i, 0), b = Corner(i, 1), c = Corner(i, 2);
            const glm::vec2 ab(b.x - a.x, b.z - a.z), ac(c.x - a.x, c.z - a.z), ap(at.x - a.x, at.y - a.z);
            const float area = ab.x * ac.y - ab.y * ac.x;
            if (std::abs(area) < 1e-6f) continue;
            const float v = (ap.x * ac.y - ap.y * ac.x) / area, w = (ab.x * ap.y - ab.y * ap.x) / area;
            if (v < 0.0f || w < 0.0f || v + w > 1.0f) continue;
            const float lean = std::abs(glm::normalize(glm::cross(b - a, c - a)).y);
            faces.push_back({a.y + v * (b.y - a.y) + w * (c.y - a.y), mesh_.colors[mesh_.indices[i]], lean > kLevel});
        }
        return faces;
    }
    std::optional<float> TopAt(glm::vec2 at) const {
        std::optional<float> top;
        for (const Face& face : At(at))
            top = top ? std::max(*top, face.height) : face.height;
        return top;
    }

private:
    static constexpr float kUpright = 0.7f; // the least upward lean of a floor's normal
    static constexpr float kLevel = 0.999f; // and of one lying flat
    static constexpr float kCell = 2.0f;    // units a side of the lookup's cells
    static int Cell(float v) { return static_cast<int>(std::floor(v / kCell)); }
    glm::vec3 Corner(size_t i, size_t k) const { return mesh_.positions[mesh_.indices[i + k]]; }
    const engine::Mesh& mesh_;
    std::map<std::pair<int, int>, std::vector<size_t>> cells_;
};

} // namespace

// The squad's ring is see-through over the plaza: a floor at the ring's own height fought it for
// depth and striped it. Wherever the squad stands, the floor lies clearly under the ring.
TEST_F(ContentFixture, ThePortalRoomsFloorLiesUnderTheSquadRing) {
    constexpr float kPlazaSize = 40.0f; // the room's ground, units across
    constexpr float kRingReach = 10.0f; // wider than the squad's ring ever grows in the room
    constexpr float kClearance = 0.01f; // units of depth that always keep two surfaces apart
    constexpr float kStep = 0.5f;       // units between the points looked at
    engine::SceneObject& ring = content::maps::BuildSquadRing(*world, world->CreateObject("Squad"), kRingReach);
    engine::SceneObject& plaza = world->CreateObject("Plaza");
    content::maps::DressPlaza(plaza, kPlazaSize);
    auto* floor = plaza.GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(floor && floor->mesh);
    const FloorProbe probe(*floor->mesh);
    int looked = 0;
    for (float x = -kRingReach; x <= kRingReach; x += kStep)
        for (float z = -kRingReach; z <= kRingReach; z += kStep) {
            if (glm::length(glm::vec2(x, z)) > kRingReach) continue;
            std::optional<float> top = probe.TopAt({x, z});
            ASSERT_TRUE(top) << "no floor at " << x << ", " << z;
            EXPECT_LT(*top, ring.Position().y - kClearance) << "at " << x << ", " << z;
            ++looked;
        }
    EXPECT_GT(looked, 1000);
}

// Range upgrades and items widen the squad's ring to several times the view: a wash over its whole
// inside then laid a pale veil over every late battle. It gathers near the edge and leaves the middle,
// where the heroes fight, clear at any size.
TEST_F(ContentFixture, TheSquadRingWashesOnlyNearItsEdge) {
    constexpr float kClearMiddle = 0.55f; // of the radius
    constexpr float kWashFrom = 0.7f;     // of the radius: the area still reads inside the edge
    constexpr float kWashTo = 0.95f;      // short of the edge's corners
    constexpr float kStep = 0.05f;
    engine::SceneObject& ring = content::maps::BuildSquadRing(*world, world->CreateObject("Squad"), 1.0f);
    const engine::SceneObject* fill = ring.Find("Fill");
    ASSERT_NE(fill, nullptr);
    const FloorProbe probe(*fill->GetComponent<engine::MeshRenderer>()->mesh);
    for (float x = -1.0f; x <= 1.0f; x += kStep)
        for (float z = -1.0f; z <= 1.0f; z += kStep) {
            const float reach = glm::length(glm::vec2(x, z));
            if (reach < kClearMiddle) {
                EXPECT_TRUE(probe.At({x, z}).empty()) << "washed at " << x << ", " << z;
            }
            if (reach > kWashFrom && reach < kWashTo) {
                EXPECT_FALSE(probe.At({x, z}).empty()) << "no wash at " << x << ", " << z;
            }
        }
}

// Two flat pieces of different colours at one height fight for depth and flicker in stripes as the
// camera moves. On every land's ground and edge, faces that overlap are one colour or clearly apart.
TEST_F(ContentFixture, NoTwoColoursOfAGroundLieAtOneHeight) {
    constexpr float kFieldSize = 80.0f; // units across the part of the ground the squad can reach
    constexpr float kStep = 0.7f;       // units between the points looked at
    constexpr float kApart = 0.002f;    // units of height that keep two faces from fighting
    for (MapType land : {MapType::Green, MapType::Yellow, MapType::Blue, MapType::Purple, MapType::Red}) {
        engine::SceneObject& ground = world->CreateObject("Ground");
        content::maps::DressGround(ground, land, kFieldSize);
        content::maps::DressEdge(world->CreateObject("Edge", &ground), land, kFieldSize * 0.5f);
        for (const engine::SceneObject* part : {&ground, &ground.Child(0)}) {
            const FloorProbe probe(*part->GetComponent<engine::MeshRenderer>()->mesh);
            int fights = 0;
            for (float x = -kFieldSize; x < kFieldSize; x += kStep)
                for (float z = -kFieldSize; z < kFieldSize; z += kStep) {
                    const std::vector<FloorProbe::Face> faces = probe.At({x, z});
                    for (size_t i = 0; i < faces.size(); ++i)
                        for (size_t j = i + 1; j < faces.size(); ++j)
                            fights += faces[i].level && faces[j].level &&
                                      std::abs(faces[i].height - faces[j].height) < kApart &&
                                      glm::distance(faces[i].colour, faces[j].colour) > 0.01f;
                }
            EXPECT_EQ(fights, 0) << engine::EnumName(land) << " " << part->Name();
        }
    }
}

TEST_F(ContentFixture, APortalJumpBuildsALandThatAgentsWalkAcross) {
    save->mapType = MapType::Green;
    field.maps->Initialize();
    Run(0.05f);
    Hero({0, 0, 0});
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    Run(0.05f);
    rw::PortalBase* portal = FirstShownPortal();
    ASSERT_NE(portal, nullptr);
    squad->CircleAreaController->Owner().SetPosition(portal->Owner().Position());
    Run(2.2f);
    EXPECT_EQ(field.maps->mapType, portal->type);
    EXPECT_FALSE(field.maps->selectMap->ActiveSelf());

    auto& walker = world->CreateObject("Walker").AddComponent<engine::NavAgent>();
    walker.speed = 10.0f;
    ASSERT_TRUE(walker.Warp({-36, 0, -36}));
    ASSERT_TRUE(walker.SetDestination({36, 0, 36}));
    Run(20.0f);
    EXPECT_LT(glm::distance(walker.Owner().Position(), glm::vec3(36, 0, 36)), 1.0f);
}

TEST_F(ContentFixture, EveryPartPropPortalAndGroundHasAModelOfItsOwn) {
    int pieces = 0;
    auto hasModel = [](const engine::SceneObject& object) {
        auto* renderer = object.GetComponent<engine::MeshRenderer>();
        return renderer && renderer->mesh && renderer->mesh->TriangleCount() > 0;
    };
    for (const rw::Maps& map : field.maps->maps) {
        EXPECT_TRUE(hasModel(*map.Map->Find("Ground"))) << map.Map->Name();
        EXPECT_TRUE(hasModel(*map.Map->Find("Edge"))) << map.Map->Name();
        for (const auto& part : map.Parts)
            for (const auto& block : part->Children()) {
                EXPECT_TRUE(hasModel(*block)) << part->Name() << "/" << block->Name();
                ++pieces;
            }
        for (const rw::ObjectSpawnRate& rate : map.ObjectSpawnRates) {
            EXPECT_TRUE(hasModel(*rate.Obj)) << rate.Obj->Name();
            ++pieces;
        }
    }
    for (const auto& portal : field.maps->portals)
        EXPECT_TRUE(hasModel(*portal)) << portal->Name();
    EXPECT_GT(pieces, 50);
}

// Each land brings its own light, and the portal room between chapters is drawn under the plain one
// again, whichever land came before.
TEST_F(ContentFixture, EachLandBringsItsLightAndThePortalRoomGetsThePlainOneBack) {
    const engine::Lighting& shown = world->Get<engine::RenderSystem>().lighting;
    const engine::Lighting plain;
    auto key = [](const engine::Lighting& light) { return light.keyColor; };
    field.maps->SelectMap(MapType::Red);
    EXPECT_EQ(key(shown), key(rw::LandLight::MoodOf(MapType::Red)));
    EXPECT_EQ(shown.groundAmbient, rw::LandLight::MoodOf(MapType::Red).groundAmbient);
    field.maps->SelectMap(MapType::Blue); // an earlier land, switched on before the lava goes dark
    EXPECT_EQ(key(shown), key(rw::LandLight::MoodOf(MapType::Blue)));
    field.maps->ClearMap();
    EXPECT_EQ(key(shown), key(plain));
    EXPECT_EQ(shown.skyAmbient, plain.skyAmbient);
    EXPECT_EQ(shown.groundAmbient, plain.groundAmbient);
    EXPECT_NE(key(rw::LandLight::MoodOf(MapType::Red)), key(rw::LandLight::MoodOf(MapType::Blue)));
}
