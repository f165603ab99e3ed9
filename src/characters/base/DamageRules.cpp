// The shared damage roll.
#include "characters/base/DamageRules.h"

#include "engine/platform/Host.h"
#include "engine/scene/World.h"

namespace rw {

// Plain arithmetic for a hero's hit; the caller draws r once and passes it in, so the steps
// themselves hold no state.
int DamageRules::DrawRoll() {
    return engine::World::Current().GetHost().random.Range(0, kRollRange);
}

float DamageRules::Berserk(float value, bool berserkerActive, float health, float maxHealth) {
    // Exactly half counts: 50 of 100 doubles, 51 does not.
    return berserkerActive && 2.0f * health <= maxHealth ? kBerserkerFactor * value : value;
}

HitRoll DamageRules::Critical(float value, float critChance, int r) {
    // A chance of 25 wins for r from 0 to 24; 15 damage then becomes 22.5 and is cut to 22.
    if (critChance > static_cast<float>(r))
        return {static_cast<float>(static_cast<int>(kCriticalFactor * value)), true};
    return {value, false};
}

int DamageRules::LifeSteal(float value, float lifeStealRate) {
    return static_cast<int>(value * lifeStealRate / 100.0f);
}

} // namespace rw
