// The necromancer's bolts and the rise of its skeletons.
#include "characters/heroes/NecromancerController.h"

#include "battlefield/projectiles/HealerBulletController.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/NecromancerSkeletonController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/base/Directions.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

void NecromancerController::LookAtTarget(engine::SceneObject* target) {
    HumanoidController::LookAtTarget(target); // the necromancer keeps facing its foe while it summons
}

void NecromancerController::CreateProjectile() {
    ReturnPrepared();
    // The bolt homes on the target from the hand: without a living one there is nothing to send.
    if (!targetEnemy || !targetEnemy->IsAlive()) return;
    BaseProjectileController* shot = TakeProjectile(ProjectileParent(), ShotRule::UltiRolls);
    if (!shot) return;
    projectileController = shot;
    if (auto* bolt = dynamic_cast<HealerBulletController*>(shot)) bolt->SetEnemy(targetEnemy.Get());
}

int NecromancerController::SkeletonCount(float buffCircleValue, int upgradeCount) {
    const float sum = buffCircleValue + static_cast<float>(upgradeCount);
    int count = 0;
    while (static_cast<float>(count) < sum)
        ++count;
    return count;
}

void NecromancerController::SkillEffect() {
    GameManager* game = Game();
    const Level2CharacterCards* upgrades = game ? game->Level2CharacterCards.Get() : nullptr;
    const float circle = playerVariables ? playerVariables->PlayerSettings.buffCircleValue : 0.0f;
    const int count = SkeletonCount(circle, upgrades ? upgrades->Necromancer_SkeletonCount : 0);
    for (int i = 0; i < count; ++i)
        RaiseSkeleton(Owner().Position());
}

glm::vec3 NecromancerController::ScatterDirection() {
    engine::Random& random = engine::World::Current().GetHost().random;
    glm::vec3 point;
    do {
        point = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1.0f);
    return engine::UnitOrZero(point);
}

void NecromancerController::RaiseSkeleton(const glm::vec3& around) {
    ObjectPool* pool = Game() ? Game()->ObjectPool.Get() : nullptr;
    engine::SceneObject* object =
        pool ? pool->SpawnFromPool(ObjectType::NecroSkeleton, glm::vec3(0.0f), glm::vec3(0.0f), &Owner()) : nullptr;
    auto* skeleton = object ? object->GetComponent<NecromancerSkeletonController>() : nullptr;
    if (!skeleton) return; // an empty pool answer costs this skeleton only
    const glm::vec3 direction = ScatterDirection();
    const float distance = engine::World::Current().GetHost().random.Range(kNearestRise, kFarthestRise);
    object->SetParent(nullptr, true);
    // The scatter has height too; the skeleton's agent brings it down onto the ground. Raised in the
    // air (a portal's jump lifts the necromancer five units), it would hang beyond the reach at which
    // an agent finds the ground, so the scatter starts no higher than the squad circle.
    glm::vec3 from = around;
    SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
    if (squad && squad->CircleAreaController)
        from.y = std::min(from.y, squad->CircleAreaController->Owner().Position().y);
    object->SetPosition(from + direction * distance);
    skeleton->Initialize(0);
}

void NecromancerController::SkillDoneEvent() {
    SetAnimation("Movement");
    RangedPlayerController::SkillDoneEvent();
}

} // namespace rw
