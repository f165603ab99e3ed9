// A damage number pops in large and settles, climbs all its life, fades only at its end, and a
// critical stays the larger of the two.
#include "content/screens/battle/DamageNumberMotion.h"

#include <gtest/gtest.h>

namespace {

using Motion = rw::DamageNumberMotion;

TEST(DamageNumberMotionTest, PopsRisesAndFadesAtItsEnd) {
    for (bool critical : {false, true}) {
        SCOPED_TRACE(critical);
        Motion::Pose start = Motion::At(0.0f, critical);
        Motion::Pose settled = Motion::At(Motion::kPopSeconds, critical);
        Motion::Pose end = Motion::At(Motion::kLifeSeconds, critical);
        EXPECT_GT(start.scale, settled.scale);
        EXPECT_FLOAT_EQ(settled.scale, end.scale);
        EXPECT_FLOAT_EQ(start.rise, 0.0f);
        EXPECT_FLOAT_EQ(end.rise, Motion::kRiseUnits);
        EXPECT_FLOAT_EQ(Motion::At(Motion::kLifeSeconds * Motion::kFadeFrom, critical).alpha, 1.0f);
        EXPECT_NEAR(end.alpha, 0.0f, 1e-6f);
        float rise = -1.0f;
        for (float t = 0.0f; t <= Motion::kLifeSeconds; t += 0.05f) {
            EXPECT_GT(Motion::At(t, critical).rise, rise);
            rise = Motion::At(t, critical).rise;
        }
    }
    for (float t : {0.0f, 0.05f, 0.3f})
        EXPECT_GT(Motion::At(t, true).scale, Motion::At(t, false).scale);
}

} // namespace
