// The damage roll of hero hits: critical strictly below the chance, truncation of the 1.5 step,
// berserker at half health or less, and the life-steal share.
#include "characters/base/DamageRules.h"

#include <gtest/gtest.h>

using rw::DamageRules;

TEST(DamageRules, CriticalOnlyWhenTheChanceIsAboveTheRoll) {
    struct Case {
        float value, chance;
        int r;
        float damage;
        bool critical;
    };
    const Case cases[] = {
        {7, 10, 9, 10, true},    // 10.5 truncated
        {7, 10, 10, 7, false},   // equal is not enough
        {7, 0, 0, 7, false},     // no chance, no critical
        {20, 100, 99, 30, true}, // a certain critical
        {1, 50, 0, 1, true},     // 1.5 truncated to 1
        {0.9f, 50, 0, 1, true},  // 1.35 truncated
    };
    for (const Case& c : cases) {
        rw::HitRoll hit = DamageRules::Critical(c.value, c.chance, c.r);
        EXPECT_EQ(hit.damage, c.damage) << c.value << " at r " << c.r;
        EXPECT_EQ(hit.critical, c.critical) << c.value << " at r " << c.r;
    }
}

TEST(DamageRules, BerserkerDoublesAtHalfHealthOrLessAndLifeStealTruncates) {
    EXPECT_EQ(DamageRules::Berserk(10, true, 50, 100), 20); // exactly half
    EXPECT_EQ(DamageRules::Berserk(10, true, 51, 100), 10);
    EXPECT_EQ(DamageRules::Berserk(10, false, 1, 100), 10);
    // Berserker comes before the critical step: 7 doubled to 14, then 21.
    EXPECT_EQ(DamageRules::Critical(DamageRules::Berserk(7, true, 10, 100), 100, 0).damage, 21);
    EXPECT_EQ(DamageRules::LifeSteal(10, 25), 2); // 2.5 truncated
    EXPECT_EQ(DamageRules::LifeSteal(7, 10), 0);  // 0.7 heals nothing
    EXPECT_EQ(DamageRules::LifeSteal(33, 50), 16);
}
