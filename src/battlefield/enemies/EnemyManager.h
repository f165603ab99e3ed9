// The enemy registry: the ordered list of enemies on the battlefield, the creation of pooled enemies
// at random reachable points, and the proximity queries that heroes, projectiles and skills ask.
//
// Every query is one pass over the list in registration order: distances are three-dimensional and
// a tie goes to the entry registered first.
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace rw {

class EnemyController;
class HumanoidController;
struct EventArgs;

class EnemyManager : public engine::Component {
    RW_COMPONENT(EnemyManager)
public:
    // One footprint test: is `Point` over the rectangle spanned by the first three `Corners`?
    struct InsideJob {
        glm::vec3 Point{0.0f};
        std::vector<glm::vec3> Corners;
        std::array<bool, 1> Result{false};
        void Execute();
    };

    static constexpr int kSpawnTries = 30;
    static constexpr float kSpawnSampleDistance = 1.0f; // units from the candidate to the mesh
    static constexpr float kSamePositionSquared = 1e-10f;

    std::vector<engine::Ref<EnemyController>> enemies;
    engine::Ref<engine::SceneObject> enemyParent;
    // The most registered enemies the chapter spawner lets the battlefield hold.
    int32_t Max = 200;
    float minDistanceToOrigin = 5.0f;
    // The spawn box: x lowest x, y highest x, z lowest z, w highest z.
    glm::vec4 SpawnPosition{-40.0f, 40.0f, -40.0f, 40.0f};

    void OnEnable() override;
    void OnDisable() override;

    // Registers the EnemyDead handler exactly once; called at every run start.
    void Initialize();
    void GameStart() {}
    void GameStop() {}

    // Creates, registers and then initialises one pooled enemy at a random spawn point.
    void CreateEnemy(ObjectType type, int level);
    // A random point of the spawn box on the walkable mesh, or the origin after every try failed.
    glm::vec3 GetRandomNavMeshPoint() const;
    // Appends an enemy made elsewhere (a box, a minion, a split slime).
    void SetEnemyList(EnemyController& enemy);

    EnemyController* GetClosestEnemy(const engine::SceneObject& target) const;
    // The closest spawned enemy that is not one of `objects` and does not stand on the target.
    EnemyController* GetClosestDifferentEnemy(const engine::SceneObject& target,
                                              std::span<EnemyController* const> objects) const;
    // Every spawned enemy at most `radius` from `target`, in list order.
    std::vector<EnemyController*> GetEnemiesInArea(const glm::vec3& target, float radius) const;
    // Whether `point` lies over the footprint of any character; false without three corners.
    bool IsInside(const glm::vec3& point, const HumanoidController* target) const;

    // The EnemyDead handler (a SceneObjectArgs): takes the dead enemy off the list once the tutorial is over.
    void DestroyEnemy(EventArgs& payload);

private:
    static int WalkableMask();
};

} // namespace rw
