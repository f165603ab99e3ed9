// The rules both gold skeletons share.
#include "characters/enemies/GoldSkeletonRules.h"

#include "characters/base/CharacterEffect.h"
#include "characters/enemies/EnemyController.h"
#include "characters/enemies/EnemyVariables.h"
#include "core/tuning/EnemySettings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"

namespace rw {

namespace goldskeleton {
namespace {
// Reaches the enemy base's protected level table for the shared rules.
struct LevelAccess : EnemyController {
    static const EnemyValue& Of(const EnemyController& enemy, int lvl) {
        return (enemy.*(&LevelAccess::ValuesFor))(lvl);
    }
};
} // namespace

void DrawScale(EnemyController& enemy) {
    float s = engine::World::Current().GetHost().random.Range(kMinScale, kMaxScale);
    // The agent is the body on the ground: it grows with the figure, so that the crowd keeps the
    // others off its size and not off the size it had in its last life.
    float before = enemy.Owner().LocalScale().x;
    if (engine::NavAgent* agent = enemy.enemyVariables ? enemy.enemyVariables->NavigationAgent.Get() : nullptr;
        agent && before > 0.0f)
        agent->radius *= s / before;
    enemy.Owner().SetLocalScale(glm::vec3(s));
}

bool DrawsOrb() {
    return engine::World::Current().GetHost().random.Range(0, 100) <= kOrbChance;
}

void LevelUpInPlace(EnemyController& enemy, CharacterEffect* particle) {
    if (particle) particle->Play();
    enemy.level += 1;
    const EnemyValue& values = LevelAccess::Of(enemy, enemy.level);
    enemy.health = enemy.maxHeath = static_cast<float>(values.Health);
    enemy.damage = static_cast<float>(values.Damage);
    if (enemy.HealthSlider) { // the bar follows the new health
        enemy.HealthSlider->SetRange(enemy.HealthSlider->minValue, enemy.maxHeath);
        enemy.HealthSlider->SetValueWithoutNotify(enemy.health);
    }
}
} // namespace goldskeleton

} // namespace rw
