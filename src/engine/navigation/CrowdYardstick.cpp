// The bare crowd: one query, one crowd with its default avoidance settings, agents on a ring.
#include "engine/navigation/CrowdYardstick.h"

#include "engine/navigation/NavigationSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace engine {

namespace {

constexpr int kQueryNodes = 2048;
constexpr float kSearchExtents[3] = {2.0f, 4.0f, 2.0f}; // half box that finds the mesh under a point
// Both ranges scale with the agent: at the default radius of 0.5 an agent looks 6 units around for
// neighbours and shortens its path within 15 units.
constexpr float kCollisionRangeRadii = 12.0f;           // neighbours looked at, in agent radii
constexpr float kPathOptimisationRadii = 30.0f;
constexpr unsigned char kAvoidanceQuality = 3; // the library's highest preset

} // namespace

// Both objects come from Detour's own allocator, so they carry Detour's free functions as deleters
// instead of a plain delete. `agents` holds the crowd's indices of the agents that were really
// placed.
struct CrowdYardstick::Impl {
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{dtAllocCrowd(), dtFreeCrowd};
    std::vector<int> agents;
    dtQueryFilter filter;
};

CrowdYardstick::CrowdYardstick(const NavigationSystem& navigation, const Agents& agents, glm::vec3 centre,
                               float ringRadius)
    : impl_(std::make_unique<Impl>()) {
    const dtNavMesh* mesh = navigation.BuiltMesh();
    // Each early return leaves `agents` empty, which AgentCount reports as 0 and Step treats as
    // nothing to do.
    if (!mesh || dtStatusFailed(impl_->query->init(mesh, kQueryNodes))) return;
    // The crowd wants a non-const mesh and keeps using it after this call, so the mesh must
    // outlive this object.
    if (!impl_->crowd->init(agents.count, agents.radius, const_cast<dtNavMesh*>(mesh))) return;
    dtCrowdAgentParams params{};
    params.radius = agents.radius;
    params.height = agents.radius * 4.0f;
    params.maxAcceleration = agents.acceleration;
    params.maxSpeed = agents.speed;
    params.collisionQueryRange = agents.radius * kCollisionRangeRadii;
    params.pathOptimizationRange = agents.radius * kPathOptimisationRadii;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = kAvoidanceQuality;
    for (int i = 0; i < agents.count; ++i) {
        // Spreads the agents evenly: of 200, agent 50 gets a quarter turn and starts on the +z
        // side of the centre.
        float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(agents.count);
        glm::vec3 at = centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * ringRadius;
        dtPolyRef poly = 0;
        float nearest[3];
        impl_->query->findNearestPoly(&at.x, kSearchExtents, &impl_->filter, &poly, nearest);
        // A reference of 0 means no mesh within the search box. The agent is left out, so
        // AgentCount can be lower than `agents.count`.
        if (!poly) continue;
        int index = impl_->crowd->addAgent(nearest, &params);
        if (index >= 0) impl_->agents.push_back(index);
    }
}

// Defined here because unique_ptr can only destroy Impl where its full definition is known.
CrowdYardstick::~CrowdYardstick() = default;

int CrowdYardstick::AgentCount() const {
    return static_cast<int>(impl_->agents.size());
}

void CrowdYardstick::Step(glm::vec3 goal, float deltaSeconds) {
    if (impl_->agents.empty()) return;
    dtPolyRef poly = 0;
    float nearest[3];
    impl_->query->findNearestPoly(&goal.x, kSearchExtents, &impl_->filter, &poly, nearest);
    // With a goal off the mesh no new target is requested, but the crowd still advances toward the
    // targets it already has.
    if (poly)
        for (int index : impl_->agents)
            impl_->crowd->requestMoveTarget(index, poly, nearest);
    impl_->crowd->update(deltaSeconds, nullptr);
}

} // namespace engine
