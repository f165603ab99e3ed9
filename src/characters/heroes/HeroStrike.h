// One hero hit on one enemy as the area and melee heroes deal it: the roll (berserker doubling,
// then the critical step) against the run's item pool, the enemy's damage intake and the hero's
// life-steal heal that follows every hit.
#pragma once
#include "characters/base/DamageRules.h"
#include "core/enums/AttackType.h"

#include <glm/vec3.hpp>
#include <vector>

namespace rw {

class PlayerController;
class EnemyController;

class HeroStrike {
public:
    // `value` after berserker (when `berserk`) and the critical step, for the roll `r` (0 to 99).
    static HitRoll Roll(const PlayerController& hero, float value, bool berserk, int r);
    // A fresh roll from the world's random source.
    static HitRoll Roll(const PlayerController& hero, float value, bool berserk);
    // The enemy's damage intake, then the hero's life steal of `hit.damage`. Nothing for an enemy
    // that is not alive (an earlier hit of the same blast may have won the chapter).
    static void Hit(PlayerController& hero, EnemyController& enemy, const HitRoll& hit, AttackType type,
                    float duration = 0.0f);
    // The living enemies the run's registry reports within `radius` of `point`, in its order.
    static std::vector<EnemyController*> EnemiesAround(glm::vec3 point, float radius);
    // The run's life-steal rate in percent; 0 without an item pool.
    static float LifeStealRate();
};

} // namespace rw
