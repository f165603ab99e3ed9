// The world's navigation: the current navigation mesh, the named areas, point and path queries,
// and the crowd that moves every enabled NavAgent at FrameStage::Agents.
//
// Areas are indices 0-15 with names and traversal costs: 0 "Walkable", 1 "Not Walkable" (never
// part of the mesh), 2 "Jump", 3 "Ghost". An area mask is a bit set of areas: bit a lets an agent
// or query use area a, so mask 1 walks area 0 only and mask 8 area 3 only; kAllAreas uses all.
#pragma once
#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavHit.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct dtCrowdAgent;
class dtNavMesh;

namespace engine {

class NavAgent;

// How carefully agents steer around each other; separation alone lets them overlap in crowds.
enum class NavAvoidance { None, Low, Medium, High };

// Less care for agents far from where the player looks, which would otherwise cost as much as those
// in the fight: they keep apart from their neighbours without steering round them and look for
// neighbours within a shorter reach. Agents near the focus move exactly as without it.
struct NavFarDetail {
    float distance = 0.0f;            // units from the focus beyond which an agent is far; 0: none is
    float margin = 2.0f;              // units a far agent comes back inside that before it is near again
    float neighbourReachRadii = 4.0f; // a far agent's reach for neighbours, in its radii
};

class NavigationSystem final : public WorldSystem {
public:
    static constexpr int kAllAreas = -1;
    static constexpr int kWalkableArea = 0;
    static constexpr int kNotWalkableArea = 1;
    static constexpr int kJumpArea = 2;
    static constexpr int kGhostArea = 3;
    static constexpr int kMaxAreas = 16;

    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;

    // --- areas
    // The index of the area of that name, or -1.
    int GetAreaFromName(std::string_view name) const;
    // Names (or renames) an area and sets its cost; costs apply to the next path plans.
    void SetArea(int index, std::string name, float cost = 1.0f);
    float AreaCost(int index) const;

    // --- the mesh
    // Replaces the mesh by one built from `geometry` (false, and no mesh, when nothing is walkable).
    // Every enabled agent is placed again on the new mesh and carries on toward its destination.
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    void Clear();
    bool HasMesh() const;
    int TileCount() const { return lastTiles_; }
    int PolygonCount() const { return lastPolygons_; }
    double LastBuildMilliseconds() const { return lastBuildMilliseconds_; }
    // The built mesh itself, for tools that measure this world's crowd against a bare one.
    const dtNavMesh* BuiltMesh() const;

    // --- queries
    // The mesh point nearest to `point` within `maxDistance` (straight-line) on the areas of the mask.
    NavHit SamplePosition(const glm::vec3& point, float maxDistance, int areaMask) const;
    // The corners of the shortest path, `from` and `to` included; false (and no corners) when no
    // path over the mask's areas joins the mesh points nearest to them.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask, std::vector<glm::vec3>& corners) const;

    // --- the crowd
    void SetAvoidance(NavAvoidance quality);
    // Agents far from `focus` (a squad, a camera's target) get the lighter care of `detail`; an empty
    // focus treats every agent as near.
    void SetFocus(Ref<SceneObject> focus, const NavFarDetail& detail);
    // Room for this many agents; the crowd also grows by itself when more are enabled.
    void ReserveAgents(int count);
    int AgentCount() const { return static_cast<int>(agents_.size()); }

    void Tick(FrameStage stage, const FrameTime& time) override;
    // Loading another scene drops the mesh with the map it was built from.
    void OnSceneUnloading(Scene& scene) override;

    // --- used by NavAgent
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    bool Place(NavAgent& agent, const glm::vec3& position);
    bool Warp(NavAgent& agent, const glm::vec3& position);

private:
    struct Impl;
    struct Nearest;
    struct Footprint;
    Nearest FindNearest(const glm::vec3& point, float maxDistance, int areaMask) const;
    Nearest FindNearestWithin(const glm::vec3& point, float maxDistance, int areaMask) const;
    void RecreateCrowd();
    void PlaceAll();
    void Remove(NavAgent& agent);
    int FilterSlot(int areaMask);
    void ApplyFilters();
    void SyncAgent(NavAgent& agent, const glm::vec3* focus);
    bool IsFar(const NavAgent& agent, const glm::vec3& position, const glm::vec3* focus) const;
    void SyncParameters(NavAgent& agent);
    void SyncMovement(NavAgent& agent);
    void RequestMove(NavAgent& agent);
    void GatherFootprints();
    void SpreadStacked();
    void GiveWay(const std::vector<glm::vec3>& before, float deltaTime);
    void MoveOnMesh(dtCrowdAgent& agent, const glm::vec2& offset);
    void WriteBack(NavAgent& agent, float deltaTime);
    void UpdateArrival(NavAgent& agent);
    void Face(NavAgent& agent, float deltaTime);

    World& world_;
    std::unique_ptr<Impl> impl_;
    std::vector<NavAgent*> agents_;
    struct Area {
        std::string name;
        float cost = 1.0f;
    };
    std::vector<Area> areas_;
    int capacity_ = 256;
    float maxAgentRadius_ = 1.0f;
    NavAvoidance avoidance_ = NavAvoidance::Low;
    Ref<SceneObject> focus_;
    NavFarDetail far_;
    int lastTiles_ = 0;
    int lastPolygons_ = 0;
    double lastBuildMilliseconds_ = 0.0;
};

} // namespace engine
