// The enemy registry's list keeping, spawn points, creation and queries.
#include "battlefield/enemies/EnemyManager.h"

#include "characters/base/HumanoidController.h"
#include "characters/enemies/EnemyController.h"
#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/pool/ObjectPool.h"
#include "core/save/SaveManager.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace rw {
namespace {

// While the tutorial counter is at most this, dead enemies stay listed: the tutorial names them by index.
constexpr int32_t kLastTutorialCount = 1;

// The first entry with the smallest distance to `target` among those `accept` lets through.
template <class Accept>
EnemyController* ClosestOf(const std::vector<engine::Ref<EnemyController>>& list, const glm::vec3& target,
                           Accept accept) {
    // A null best stands for nothing found yet, so the starting distance of 0 is never compared.
    EnemyController* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& entry : list) {
        EnemyController* enemy = entry.Get();
        if (!enemy || !accept(*enemy)) continue;
        float distance = glm::distance(target, enemy->Owner().Position());
        if (!best || distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

// Projects the point onto two edges that meet at c1. The corners must therefore follow each other
// round the rectangle, with a right angle at c1.
void EnemyManager::InsideJob::Execute() {
    Result[0] = false;
    if (Corners.size() < 3) return;
    const glm::vec3 &c0 = Corners[0], &c1 = Corners[1], &c2 = Corners[2];
    glm::vec3 edge0 = c1 - c0;
    float along0 = glm::dot(edge0, Point - c0);
    // Compares with the squared edge length and so needs no division: for an edge of length 4, a
    // point 3 along gives 12, within 0 to 16, while one 5 along gives 20 and is out.
    if (along0 < 0.0f || along0 > glm::dot(edge0, edge0)) return;
    glm::vec3 edge1 = c2 - c1;
    float along1 = glm::dot(edge1, Point - c1);
    Result[0] = along1 >= 0.0f && along1 <= glm::dot(edge1, edge1);
}

void EnemyManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::EnemyDead, this, &EnemyManager::DestroyEnemy);
}

void EnemyManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::EnemyDead, this, &EnemyManager::DestroyEnemy);
}

void EnemyManager::Initialize() {
    // OnEnable may have registered the handler already; removing it first avoids a second entry.
    EventManager::UnregisterEvent(EventTypes::EnemyDead, this, &EnemyManager::DestroyEnemy);
    EventManager::RegisterEvent(EventTypes::EnemyDead, this, &EnemyManager::DestroyEnemy);
}

int EnemyManager::WalkableMask() {
    int area = engine::World::Current().Get<engine::NavigationSystem>().GetAreaFromName("Walkable");
    // Turns the area index into a bit, so index 3 gives 8. A negative index gives 0, which
    // GetRandomNavMeshPoint takes as no usable area.
    return area < 0 ? 0 : 1 << (area % 32);
}

glm::vec3 EnemyManager::GetRandomNavMeshPoint() const {
    engine::World& world = engine::World::Current();
    engine::Random& random = world.GetHost().random;
    const auto& nav = world.Get<engine::NavigationSystem>();
    int mask = WalkableMask();
    std::vector<glm::vec3> path;
    // Rejected candidates use up a try too, so the search ends after kSpawnTries draws at the
    // latest.
    for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
        float x = random.Range(SpawnPosition.x, SpawnPosition.y);
        float z = random.Range(SpawnPosition.z, SpawnPosition.w);
        glm::vec3 candidate(x, 0.0f, z);
        // Tests the candidate, not the point on the mesh: with a distance of 5, (3, 0, 3) at about
        // 4.24 is rejected. The mesh point returned below can lie a little off the candidate, so
        // it may end up slightly nearer the origin.
        if (glm::length(candidate) < minDistanceToOrigin) continue;
        if (mask == 0) continue;
        engine::NavHit hit = nav.SamplePosition(candidate, kSpawnSampleDistance, mask);
        // A pocket walled in by props is ground too, but one risen there never reaches the squad:
        // a boss would leave its chapter without an end. The squad's ground is the one it starts on.
        if (hit.hit && nav.CalculatePath(hit.position, glm::vec3(0.0f), mask, path)) return hit.position;
    }
    return glm::vec3(0.0f);
}

void EnemyManager::CreateEnemy(ObjectType type, int level) {
    glm::vec3 point = GetRandomNavMeshPoint();
    GameManager* game = GameManager::Instance.Get();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    if (!pool) return;
    engine::SceneObject* object = pool->SpawnFromPool(type, point, glm::vec3(0.0f), enemyParent.Get());
    // Nothing has been registered yet, so a failed spawn leaves the list unchanged.
    if (!object) return;
    EnemyController* enemy = object->GetComponent<EnemyController>();
    if (!enemy) return;
    // Listed before Initialize, so queries made from there can already find the enemy.
    enemies.emplace_back(enemy);
    enemy->Initialize(level);
}

void EnemyManager::SetEnemyList(EnemyController& enemy) {
    // No test for duplicates: each enemy must be added once per life, because DestroyEnemy removes
    // a single entry.
    enemies.emplace_back(enemy);
}

EnemyController* EnemyManager::GetClosestEnemy(const engine::SceneObject& target) const {
    // Accepts each entry that still refers to an enemy, even one whose isSpawned is false, unlike
    // the two queries below.
    return ClosestOf(enemies, target.Position(), [](const EnemyController&) { return true; });
}

EnemyController* EnemyManager::GetClosestDifferentEnemy(const engine::SceneObject& target,
                                                        std::span<EnemyController* const> objects) const {
    glm::vec3 origin = target.Position();
    return ClosestOf(enemies, origin, [&](const EnemyController& enemy) {
        if (std::find(objects.begin(), objects.end(), &enemy) != objects.end()) return false;
        glm::vec3 offset = enemy.Owner().Position() - origin;
        // Leaves out the target itself when it is an enemy, along with anything within 0.00001
        // units of it, the root of kSamePositionSquared.
        if (glm::dot(offset, offset) < kSamePositionSquared) return false;
        return enemy.isSpawned;
    });
}

// Skills, projectiles and strikes ask this many times a frame of the whole horde: one pass with the
// distance job's distance, in list order, that builds only the answer.
std::vector<EnemyController*> EnemyManager::GetEnemiesInArea(const glm::vec3& target, float radius) const {
    std::vector<EnemyController*> result;
    for (const auto& entry : enemies) {
        EnemyController* enemy = entry.Get();
        if (enemy && glm::distance(enemy->Owner().Position(), target) <= radius && enemy->isSpawned)
            result.push_back(enemy);
    }
    return result;
}

bool EnemyManager::IsInside(const glm::vec3& point, const HumanoidController* target) const {
    const Variables* data = target ? target->Variables.Get() : nullptr;
    if (!data) return false;
    InsideJob job;
    job.Point = point;
    for (const auto& corner : data->Corners) {
        // Comes before the null test, so an empty corner matters only among the first three.
        if (job.Corners.size() == 3) break;
        if (!corner) return false;
        job.Corners.push_back(corner->Position());
    }
    job.Execute();
    return job.Result[0];
}

void EnemyManager::DestroyEnemy(EventArgs& payload) {
    GameServicesManager* services = GameServicesManager::Instance.Get();
    SaveManager* save = services ? services->SaveManager.Get() : nullptr;
    // Without a save manager the count cannot be read, and the enemy is removed as usual.
    if (save && save->TutorialCount <= kLastTutorialCount) return;
    // The cast to a reference throws std::bad_cast on another payload type, so EnemyDead must be
    // raised with SceneObjectArgs.
    engine::SceneObject* object = dynamic_cast<SceneObjectArgs&>(payload).sceneObject.Get();
    EnemyController* enemy = object ? object->GetComponent<EnemyController>() : nullptr;
    if (!enemy) return;
    auto found = std::find_if(enemies.begin(), enemies.end(), [enemy](const auto& e) { return e.Get() == enemy; });
    // Erasing shifts the rest down and keeps their order, on which ties in the queries depend.
    if (found != enemies.end()) enemies.erase(found);
}

} // namespace rw
