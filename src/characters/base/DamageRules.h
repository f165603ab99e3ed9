// The damage roll shared by every hero hit: a whole number r from 0 to 99, berserker doubling
// below half health, the critical step (1.5 times, truncated) and the life-steal share.
#pragma once

namespace rw {

struct HitRoll {
    float damage = 0.0f;
    bool critical = false;
};

class DamageRules {
public:
    static constexpr int kRollRange = 100; // r is drawn from [0, 100)
    static constexpr float kCriticalFactor = 1.5f;
    static constexpr float kBerserkerFactor = 2.0f;

    // A fresh r from the world's random source.
    static int DrawRoll();
    // Doubles `value` while berserker is active and health is at most half.
    static float Berserk(float value, bool berserkerActive, float health, float maxHealth);
    // Critical when `critChance` > r: the value times 1.5, truncated toward zero.
    static HitRoll Critical(float value, float critChance, int r);
    // The heal of a life steal: value x rate / 100, truncated toward zero.
    static int LifeSteal(float value, float lifeStealRate);
};

} // namespace rw
