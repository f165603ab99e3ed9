// The navigation mesh, its queries and the crowd of agents, on Detour and DetourCrowd.
#include "engine/navigation/NavigationSystem.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/scene/SceneObject.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstring>
#include <glm/gtc/constants.hpp>
#include <limits>

namespace engine {

namespace {

constexpr int kQueryNodes = 2048;       // search nodes of one path plan
constexpr int kMaxNearbyPolygons = 512; // polygons looked at by one nearest-point query
constexpr int kMaxPathPolygons = 256;
constexpr float kNearProbe = 1.0f;         // units; the first, cheap reach of a nearest-point query
constexpr float kPlacementReach = 5.0f;    // units; an agent this far off the mesh still finds it
constexpr float kDestinationReach = 10.0f; // units; a destination this far off the mesh is walked toward
constexpr float kMovedByOthers = 1e-3f;    // units; a larger change of the object's position was made by others
constexpr float kReplanDistance = 2.0f;    // units a destination may drift before its path is planned anew
constexpr float kArrivalDistance = 0.05f;  // units; closer than this an agent has arrived
constexpr float kResumeMargin = 0.1f;      // units past the stopping distance before an arrived agent walks again
constexpr float kFacingSpeed = 0.1f;       // units per second; slower agents keep their facing
constexpr float kStacked = 1e-3f;          // units; agents closer than this stand on one spot
constexpr float kSeparationWeight = 2.0f;
constexpr float kTouchSlack = 1.05f; // agents this close (in summed radii) touch
constexpr int kDefaultPriority = 50;
constexpr float kGiveWayPaceShare = 0.8f; // of its speed, the most an agent that gives way is kept apart
// Neighbours are looked for, steered round and kept apart within this many of an agent's radii, and
// never farther than kNeighbourReachLimit: grown with its size, a large agent's reach would make it
// shy away from the squad it walks to from many metres off, so that it never closed in. An agent
// keeps at most six neighbours, the nearest; in a horde those stand well within the limit, and a
// wider reach only makes the crowd look through more agents to find them.
constexpr float kCollisionRangeRadii = 12.0f;
constexpr float kNeighbourReachLimit = 5.4f; // units: the reach of a figure of the heroes' size
constexpr float kPathOptimizationRadii = 30.0f;
constexpr int kAvoidanceSlots = 4; // None, Low, Medium, High

glm::vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

template <class Mark> float Apart(const Mark& a, const Mark& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

dtObstacleAvoidanceParams AvoidanceParams(NavAvoidance quality) {
    dtObstacleAvoidanceParams p;
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = quality == NavAvoidance::High ? 7 : 5;
    p.adaptiveRings = quality == NavAvoidance::High ? 3 : 2;
    p.adaptiveDepth = quality == NavAvoidance::High ? 3 : quality == NavAvoidance::Medium ? 2 : 1;
    return p;
}

// A spread of directions for agents that stand on one spot, the same for the same pair every time.
glm::vec2 PairDirection(int a, int b) {
    uint32_t h = static_cast<uint32_t>(std::min(a, b)) * 73856093u ^ static_cast<uint32_t>(std::max(a, b)) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    float angle = static_cast<float>(h % 3600u) * (glm::pi<float>() / 1800.0f);
    glm::vec2 dir(std::cos(angle), std::sin(angle));
    return a < b ? dir : -dir;
}

NavAgent::PathState PathStateOf(const dtCrowdAgent& agent) {
    switch (agent.targetState) {
    case DT_CROWDAGENT_TARGET_VALID:
        return NavAgent::PathState::Valid;
    case DT_CROWDAGENT_TARGET_FAILED:
        return NavAgent::PathState::Failed;
    case DT_CROWDAGENT_TARGET_NONE:
        return NavAgent::PathState::None;
    default:
        return NavAgent::PathState::Pending;
    }
}

} // namespace

struct NavigationSystem::Footprint {
    float x = 0.0f, z = 0.0f; // units on the ground
    float radius = 0.0f;
    int priority = 0;
};

struct NavigationSystem::Impl {
    NavMeshPtr mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{nullptr, dtFreeNavMeshQuery};
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, dtFreeCrowd};
    std::vector<int> filterMasks;      // the mask of each crowd filter slot
    std::vector<Footprint> footprints; // by crowd index, as the crowd's step left them

    void MakeFilter(int areaMask, const std::vector<Area>& areas, dtQueryFilter& filter) const {
        filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
        filter.setExcludeFlags(0);
        for (size_t a = 0; a < areas.size(); ++a)
            filter.setAreaCost(static_cast<int>(a), areas[a].cost);
    }
};

struct NavigationSystem::Nearest {
    dtPolyRef ref = 0;
    glm::vec3 position{0.0f};
    float distance = 0.0f;
};

NavigationSystem::NavigationSystem(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
    areas_.resize(kMaxAreas);
    areas_[kWalkableArea] = {"Walkable", 1.0f};
    areas_[kNotWalkableArea] = {"Not Walkable", 1.0f};
    areas_[kJumpArea] = {"Jump", 2.0f};
    areas_[kGhostArea] = {"Ghost", 1.0f};
}

NavigationSystem::~NavigationSystem() {
    for (NavAgent* agent : agents_) {
        agent->system_ = nullptr;
        agent->crowdIndex_ = -1;
    }
}

// ---------------------------------------------------------------- areas

int NavigationSystem::GetAreaFromName(std::string_view name) const {
    for (size_t a = 0; a < areas_.size(); ++a)
        if (!areas_[a].name.empty() && areas_[a].name == name) return static_cast<int>(a);
    return -1;
}

void NavigationSystem::SetArea(int index, std::string name, float cost) {
    if (index < 0 || index >= kMaxAreas) {
        Log::Error("navigation area {} is out of range 0-{}", index, kMaxAreas - 1);
        return;
    }
    areas_[index] = {std::move(name), cost};
    ApplyFilters();
}

float NavigationSystem::AreaCost(int index) const {
    return index >= 0 && index < kMaxAreas ? areas_[index].cost : 0.0f;
}

// ---------------------------------------------------------------- the mesh

bool NavigationSystem::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    NavBuildStats stats;
    NavMeshPtr mesh = NavMeshBuilder::Build(geometry, settings, stats);
    lastTiles_ = stats.tiles;
    lastPolygons_ = stats.polygons;
    lastBuildMilliseconds_ = stats.milliseconds;
    Clear();
    if (!mesh) return false;
    impl_->mesh = std::move(mesh);
    impl_->query.reset(dtAllocNavMeshQuery());
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh.get(), kQueryNodes))) {
        Clear();
        return false;
    }
    RecreateCrowd();
    return true;
}

void NavigationSystem::Clear() {
    impl_->crowd.reset();
    impl_->query.reset();
    impl_->mesh.reset();
    for (NavAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        agent->moving_ = false;
    }
}

void NavigationSystem::OnSceneUnloading(Scene& scene) {
    // The mesh belongs to the loaded map; the kept objects' scene has none of its own.
    if (&scene != &world_.KeptScene()) Clear();
}

bool NavigationSystem::HasMesh() const {
    return impl_->mesh != nullptr;
}

// ---------------------------------------------------------------- queries

NavigationSystem::Nearest NavigationSystem::FindNearest(const glm::vec3& point, float maxDistance, int areaMask) const {
    // Most points lie on or near the mesh: a small box first is exact (every point within its reach
    // lies inside it) and looks at far fewer polygons.
    if (maxDistance > kNearProbe) {
        Nearest near = FindNearestWithin(point, kNearProbe, areaMask);
        if (near.ref) return near;
    }
    return FindNearestWithin(point, maxDistance, areaMask);
}

NavigationSystem::Nearest NavigationSystem::FindNearestWithin(const glm::vec3& point, float maxDistance,
                                                              int areaMask) const {
    Nearest best;
    if (!impl_->query || maxDistance < 0.0f) return best;
    dtQueryFilter filter;
    impl_->MakeFilter(areaMask, areas_, filter);
    float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef polys[kMaxNearbyPolygons];
    int count = 0;
    impl_->query->queryPolygons(&point.x, extents, &filter, polys, &count, kMaxNearbyPolygons);
    best.distance = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        glm::vec3 closest;
        if (dtStatusFailed(impl_->query->closestPointOnPoly(polys[i], &point.x, &closest.x, nullptr))) continue;
        float d = glm::distance(point, closest);
        if (d < best.distance) best = {polys[i], closest, d};
    }
    if (best.distance > maxDistance) best = {};
    return best;
}

NavHit NavigationSystem::SamplePosition(const glm::vec3& point, float maxDistance, int areaMask) const {
    Nearest nearest = FindNearest(point, maxDistance, areaMask);
    NavHit hit;
    if (!nearest.ref) return hit;
    hit.hit = true;
    hit.position = nearest.position;
    hit.distance = nearest.distance;
    unsigned char area = 0;
    if (dtStatusSucceed(impl_->mesh->getPolyArea(nearest.ref, &area))) hit.area = area;
    return hit;
}

bool NavigationSystem::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask,
                                     std::vector<glm::vec3>& corners) const {
    corners.clear();
    Nearest start = FindNearest(from, kDestinationReach, areaMask);
    Nearest end = FindNearest(to, kDestinationReach, areaMask);
    if (!start.ref || !end.ref) return false;
    dtQueryFilter filter;
    impl_->MakeFilter(areaMask, areas_, filter);
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    impl_->query->findPath(start.ref, end.ref, &start.position.x, &end.position.x, &filter, path, &count,
                           kMaxPathPolygons);
    if (count == 0 || path[count - 1] != end.ref) return false;
    float straight[kMaxPathPolygons * 3];
    int cornerCount = 0;
    impl_->query->findStraightPath(&start.position.x, &end.position.x, path, count, straight, nullptr, nullptr,
                                   &cornerCount, kMaxPathPolygons);
    for (int i = 0; i < cornerCount; ++i)
        corners.push_back(ToVec(&straight[i * 3]));
    return !corners.empty();
}

// ---------------------------------------------------------------- the crowd

void NavigationSystem::SetAvoidance(NavAvoidance quality) {
    avoidance_ = quality;
}

void NavigationSystem::SetFocus(Ref<SceneObject> focus, const NavFarDetail& detail) {
    focus_ = std::move(focus);
    far_ = detail;
}

const dtNavMesh* NavigationSystem::BuiltMesh() const {
    return impl_->mesh.get();
}

void NavigationSystem::ReserveAgents(int count) {
    if (count <= capacity_) return;
    capacity_ = count;
    if (impl_->mesh) RecreateCrowd();
}

void NavigationSystem::RecreateCrowd() {
    impl_->crowd.reset(dtAllocCrowd());
    if (!impl_->crowd || !impl_->crowd->init(capacity_, maxAgentRadius_, impl_->mesh.get())) {
        Log::Error("navigation: no crowd of {} agents", capacity_);
        impl_->crowd.reset();
        return;
    }
    for (int slot = 1; slot < kAvoidanceSlots; ++slot) {
        dtObstacleAvoidanceParams p = AvoidanceParams(static_cast<NavAvoidance>(slot));
        impl_->crowd->setObstacleAvoidanceParams(slot, &p);
    }
    ApplyFilters();
    PlaceAll();
}

void NavigationSystem::PlaceAll() {
    for (NavAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        agent->moving_ = false;
    }
    for (NavAgent* agent : agents_)
        Place(*agent, agent->Owner().Position());
}

int NavigationSystem::FilterSlot(int areaMask) {
    auto& masks = impl_->filterMasks;
    for (size_t slot = 0; slot < masks.size(); ++slot)
        if (masks[slot] == areaMask) return static_cast<int>(slot);
    if (masks.size() >= static_cast<size_t>(DT_CROWD_MAX_QUERY_FILTER_TYPE)) {
        Log::Warning("navigation: more than {} area masks in use; mask {} walks every area",
                     DT_CROWD_MAX_QUERY_FILTER_TYPE, areaMask);
        return FilterSlot(kAllAreas);
    }
    masks.push_back(areaMask);
    if (impl_->crowd)
        impl_->MakeFilter(areaMask, areas_, *impl_->crowd->getEditableFilter(static_cast<int>(masks.size() - 1)));
    return static_cast<int>(masks.size() - 1);
}

void NavigationSystem::ApplyFilters() {
    if (!impl_->crowd) return;
    for (size_t slot = 0; slot < impl_->filterMasks.size(); ++slot)
        impl_->MakeFilter(impl_->filterMasks[slot], areas_, *impl_->crowd->getEditableFilter(static_cast<int>(slot)));
}

void NavigationSystem::Register(NavAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agents_.push_back(&agent);
    agent.crowdIndex_ = -1;
    agent.moving_ = false;
    agent.syncedPosition_ = agent.Owner().Position();
    bool crowdTooSmall = static_cast<int>(agents_.size()) > capacity_;
    bool agentTooWide = agent.radius > maxAgentRadius_;
    if (crowdTooSmall || agentTooWide) {
        capacity_ = std::max(capacity_, static_cast<int>(agents_.size()) * 2);
        maxAgentRadius_ = std::max(maxAgentRadius_, agent.radius);
        if (impl_->mesh) RecreateCrowd();
        return;
    }
    Place(agent, agent.Owner().Position());
}

void NavigationSystem::Unregister(NavAgent& agent) {
    Remove(agent);
    std::erase(agents_, &agent);
    agent.system_ = nullptr;
}

void NavigationSystem::Remove(NavAgent& agent) {
    if (agent.crowdIndex_ >= 0 && impl_->crowd) impl_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.moving_ = false;
}

bool NavigationSystem::Place(NavAgent& agent, const glm::vec3& position) {
    Remove(agent);
    agent.syncedPosition_ = agent.Owner().Position();
    if (!impl_->crowd) return false;
    Nearest nearest = FindNearest(position, kPlacementReach, agent.areaMask);
    if (!nearest.ref) return false;
    dtCrowdAgentParams params;
    std::memset(&params, 0, sizeof(params));
    params.radius = agent.radius;
    params.height = agent.height;
    params.queryFilterType = static_cast<unsigned char>(FilterSlot(agent.areaMask));
    params.userData = &agent;
    agent.crowdIndex_ = impl_->crowd->addAgent(&nearest.position.x, &params);
    if (agent.crowdIndex_ < 0) return false;
    agent.placedMask_ = agent.areaMask;
    SyncParameters(agent);
    return true;
}

bool NavigationSystem::Warp(NavAgent& agent, const glm::vec3& position) {
    if (!FindNearest(position, kPlacementReach, agent.areaMask).ref || !Place(agent, position)) return false;
    agent.Owner().SetPosition(ToVec(impl_->crowd->getAgent(agent.crowdIndex_)->npos));
    agent.syncedPosition_ = agent.Owner().Position();
    agent.velocity_ = glm::vec3(0.0f);
    return true;
}

void NavigationSystem::Tick(FrameStage stage, const FrameTime& time) {
    if (stage != FrameStage::Agents || !impl_->crowd) return;
    std::vector<NavAgent*> agents = agents_;
    SceneObject* focusObject = far_.distance > 0.0f ? focus_.Get() : nullptr;
    glm::vec3 focusPosition = focusObject ? focusObject->Position() : glm::vec3(0.0f);
    const glm::vec3* focus = focusObject ? &focusPosition : nullptr;
    for (NavAgent* agent : agents)
        SyncAgent(*agent, focus);
    if (time.deltaTime <= 0.0f) return;
    std::vector<glm::vec3> before;
    before.reserve(agents_.size());
    for (NavAgent* agent : agents_)
        before.push_back(agent->crowdIndex_ >= 0 ? ToVec(impl_->crowd->getAgent(agent->crowdIndex_)->npos)
                                                 : glm::vec3(0.0f));
    impl_->crowd->update(time.deltaTime, nullptr);
    GatherFootprints();
    SpreadStacked();
    GiveWay(before, time.deltaTime);
    for (NavAgent* agent : agents_)
        if (agent->crowdIndex_ >= 0) WriteBack(*agent, time.deltaTime);
}

void NavigationSystem::SyncAgent(NavAgent& agent, const glm::vec3* focus) {
    glm::vec3 position = agent.Owner().Position();
    agent.far_ = IsFar(agent, position, focus);
    bool moved = glm::distance(position, agent.syncedPosition_) > kMovedByOthers;
    // A new mask may forbid the polygon the agent stands on: place it on its own areas again.
    bool newMask = agent.areaMask != agent.placedMask_;
    if (agent.crowdIndex_ < 0 || moved || newMask) {
        // Placed or tweened by other code: the object's position is the agent's for this frame.
        if (!Place(agent, position)) return;
        agent.movedByOthers_ = moved;
    }
    SyncParameters(agent);
    SyncMovement(agent);
}

bool NavigationSystem::IsFar(const NavAgent& agent, const glm::vec3& position, const glm::vec3* focus) const {
    if (!focus) return false;
    float distance = HorizontalDistance(position, *focus);
    // A margin keeps one at the edge from changing its care every frame.
    return agent.far_ ? distance > far_.distance - far_.margin : distance > far_.distance;
}

void NavigationSystem::SyncParameters(NavAgent& agent) {
    const dtCrowdAgent* current = impl_->crowd->getAgent(agent.crowdIndex_);
    dtCrowdAgentParams p = current->params;
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    p.maxSpeed = agent.speed;
    p.collisionQueryRange = std::min(agent.radius * kCollisionRangeRadii, kNeighbourReachLimit);
    if (agent.far_) p.collisionQueryRange = std::min(p.collisionQueryRange, agent.radius * far_.neighbourReachRadii);
    p.pathOptimizationRange = agent.radius * kPathOptimizationRadii;
    // A more important agent (a lower number) steers less out of others' way.
    p.separationWeight = kSeparationWeight * static_cast<float>(std::clamp(agent.avoidancePriority, 0, 99) + 1) /
                         static_cast<float>(kDefaultPriority + 1);
    // One that gives way to the others still gets where it walks: keeping its distance never
    // outweighs a share of its own pace, so that a slow one is not held off what it closes in on.
    if (agent.avoidancePriority > kDefaultPriority)
        p.separationWeight = std::min(p.separationWeight, kGiveWayPaceShare * agent.speed);
    // A far agent still shortens its path as it walks: heroes sent far across a map without it
    // were not seen to arrive.
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (avoidance_ != NavAvoidance::None && !agent.far_) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = static_cast<unsigned char>(avoidance_);
    p.queryFilterType = static_cast<unsigned char>(FilterSlot(agent.areaMask));
    if (std::memcmp(&p, &current->params, sizeof(p)) != 0) impl_->crowd->updateAgentParameters(agent.crowdIndex_, &p);
}

void NavigationSystem::SyncMovement(NavAgent& agent) {
    const dtCrowdAgent* ag = impl_->crowd->getAgent(agent.crowdIndex_);
    if (agent.arrived_ && agent.hasDestination_ &&
        HorizontalDistance(ToVec(ag->npos), agent.destination_) > agent.stoppingDistance + kResumeMargin)
        agent.arrived_ = false;
    bool wantsToWalk = agent.hasDestination_ && !agent.isStopped && !agent.arrived_;
    if (!wantsToWalk) {
        if (agent.moving_) impl_->crowd->resetMoveTarget(agent.crowdIndex_);
        agent.moving_ = false;
    } else if (!agent.moving_ || agent.destinationChanged_) {
        RequestMove(agent);
    }
    agent.destinationChanged_ = false;
}

void NavigationSystem::RequestMove(NavAgent& agent) {
    dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agent.crowdIndex_);
    Nearest target = FindNearest(agent.destination_, kDestinationReach, agent.areaMask);
    if (!target.ref) {
        impl_->crowd->resetMoveTarget(agent.crowdIndex_);
        agent.moving_ = false;
        agent.pathState_ = NavAgent::PathState::Failed;
        return;
    }
    // A destination that drifts a little (a formation slot, a walking target) only moves the end of
    // the corridor; planning every agent's path anew every frame would cost a crowd dearly.
    bool nearPlan = glm::distance(agent.destination_, agent.plannedDestination_) < kReplanDistance;
    if (agent.moving_ && nearPlan && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        const dtQueryFilter* filter = impl_->crowd->getFilter(ag->params.queryFilterType);
        if (ag->corridor.moveTargetPosition(&target.position.x, impl_->query.get(), filter)) {
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            ag->targetRef = ag->corridor.getLastPoly();
            return;
        }
    }
    impl_->crowd->requestMoveTarget(agent.crowdIndex_, target.ref, &target.position.x);
    agent.plannedDestination_ = agent.destination_;
    agent.moving_ = true;
    agent.pathState_ = NavAgent::PathState::Pending;
}

void NavigationSystem::MoveOnMesh(dtCrowdAgent& agent, const glm::vec2& offset) {
    float target[3] = {agent.npos[0] + offset.x, agent.npos[1], agent.npos[2] + offset.y};
    agent.corridor.movePosition(target, impl_->query.get(), impl_->crowd->getFilter(agent.params.queryFilterType));
    dtVcopy(agent.npos, agent.corridor.getPos());
    // The crowd keeps its agents in one array, so the index is the distance from its first.
    Footprint& mark = impl_->footprints[static_cast<size_t>(&agent - impl_->crowd->getAgent(0))];
    mark.x = agent.npos[0];
    mark.z = agent.npos[2];
}

// The crowd's agents are large records scattered over memory; the passes after its step read only
// where each neighbour stands, how wide it is and how important, so those are gathered first.
void NavigationSystem::GatherFootprints() {
    auto& footprints = impl_->footprints;
    footprints.resize(static_cast<size_t>(impl_->crowd->getAgentCount()));
    for (NavAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = impl_->crowd->getAgent(agent->crowdIndex_);
        footprints[static_cast<size_t>(agent->crowdIndex_)] = {ag->npos[0], ag->npos[2], ag->params.radius,
                                                               agent->avoidancePriority};
    }
}

void NavigationSystem::SpreadStacked() {
    // The crowd parts agents on one spot by their walking direction; those standing still have none.
    const auto& footprints = impl_->footprints;
    std::vector<std::pair<dtCrowdAgent*, glm::vec2>> pushes;
    for (NavAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agent->crowdIndex_);
        const Footprint& self = footprints[static_cast<size_t>(agent->crowdIndex_)];
        glm::vec2 push(0.0f);
        for (int n = 0; n < ag->nneis; ++n) {
            const Footprint& other = footprints[static_cast<size_t>(ag->neis[n].idx)];
            if (Apart(self, other) >= kStacked) continue;
            float step = 0.5f * std::min(self.radius, other.radius);
            push += PairDirection(agent->crowdIndex_, ag->neis[n].idx) * step;
        }
        if (push != glm::vec2(0.0f)) pushes.emplace_back(ag, push);
    }
    for (auto& [ag, push] : pushes)
        MoveOnMesh(*ag, push);
}

void NavigationSystem::GiveWay(const std::vector<glm::vec3>& before, float deltaTime) {
    // The crowd parts touching agents evenly. Where one is more important (a lower priority number)
    // than every agent it touches, it keeps its own step and the others make all the room.
    const auto& footprints = impl_->footprints;
    auto touching = [](const Footprint& a, const Footprint& b) {
        return Apart(a, b) < (a.radius + b.radius) * kTouchSlack;
    };
    for (size_t i = 0; i < agents_.size(); ++i) {
        if (agents_[i]->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agents_[i]->crowdIndex_);
        const Footprint& self = footprints[static_cast<size_t>(agents_[i]->crowdIndex_)];
        bool outranksAll = true;
        bool touchesAny = false;
        for (int n = 0; n < ag->nneis && outranksAll; ++n) {
            const Footprint& other = footprints[static_cast<size_t>(ag->neis[n].idx)];
            if (!touching(self, other)) continue;
            touchesAny = true;
            outranksAll = self.priority < other.priority;
        }
        if (!touchesAny || !outranksAll) continue;
        glm::vec3 ownStep = before[i] + ToVec(ag->vel) * deltaTime;
        MoveOnMesh(*ag, glm::vec2(ownStep.x - ag->npos[0], ownStep.z - ag->npos[2]));
    }
    for (NavAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agent->crowdIndex_);
        const Footprint& self = footprints[static_cast<size_t>(agent->crowdIndex_)];
        glm::vec2 push(0.0f);
        for (int n = 0; n < ag->nneis; ++n) {
            const Footprint& other = footprints[static_cast<size_t>(ag->neis[n].idx)];
            if (other.priority >= self.priority) continue;
            glm::vec2 apart(self.x - other.x, self.z - other.z);
            float distance = glm::length(apart);
            float overlap = self.radius + other.radius - distance;
            if (overlap > 0.0f && distance >= kStacked) push += apart / distance * overlap;
        }
        if (push != glm::vec2(0.0f)) MoveOnMesh(*ag, push);
    }
}

void NavigationSystem::WriteBack(NavAgent& agent, float deltaTime) {
    const dtCrowdAgent* ag = impl_->crowd->getAgent(agent.crowdIndex_);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
        // The crowd lost the mesh under it; it is placed again when the mesh is in reach.
        Remove(agent);
        agent.velocity_ = glm::vec3(0.0f);
        return;
    }
    agent.velocity_ = ToVec(ag->vel);
    if (agent.moving_) agent.pathState_ = PathStateOf(*ag);
    if (!agent.movedByOthers_) agent.Owner().SetPosition(ToVec(ag->npos));
    agent.movedByOthers_ = false;
    agent.syncedPosition_ = agent.Owner().Position();
    UpdateArrival(agent);
    Face(agent, deltaTime);
}

void NavigationSystem::UpdateArrival(NavAgent& agent) {
    const dtCrowdAgent* ag = impl_->crowd->getAgent(agent.crowdIndex_);
    glm::vec3 position = ToVec(ag->npos);
    if (!agent.hasDestination_) {
        agent.remainingDistance_ = 0.0f;
        return;
    }
    if (!agent.moving_ || ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        agent.remainingDistance_ = glm::distance(position, agent.destination_);
        return;
    }
    float remaining = 0.0f;
    glm::vec3 from = position;
    bool reachesEnd = false;
    for (int i = 0; i < ag->ncorners; ++i) {
        glm::vec3 corner = ToVec(&ag->cornerVerts[i * 3]);
        remaining += glm::distance(from, corner);
        from = corner;
        reachesEnd = (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
    }
    if (!reachesEnd) remaining += glm::distance(from, ToVec(ag->targetPos));
    agent.remainingDistance_ = remaining;
    if (!ag->partial && remaining <= std::max(agent.stoppingDistance, kArrivalDistance)) {
        agent.arrived_ = true;
        impl_->crowd->resetMoveTarget(agent.crowdIndex_);
        agent.moving_ = false;
    }
}

void NavigationSystem::Face(NavAgent& agent, float deltaTime) {
    glm::vec2 flat(agent.velocity_.x, agent.velocity_.z);
    if (!agent.updateRotation || glm::length(flat) < kFacingSpeed) return;
    SceneObject& object = agent.Owner();
    glm::vec3 forward = object.Forward();
    float current = glm::degrees(std::atan2(forward.x, forward.z));
    float wanted = glm::degrees(std::atan2(flat.x, flat.y));
    float turn = std::remainder(wanted - current, 360.0f);
    float maxTurn = agent.angularSpeed * deltaTime;
    float yaw = current + std::clamp(turn, -maxTurn, maxTurn);
    object.SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

} // namespace engine
