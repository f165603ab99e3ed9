// The automatic player's steering: when it lets the heroes fight, when it breaks away, and where
// it heads when the field is calm.
#include "playtest/autoplay/Steering.h"

#include <gtest/gtest.h>

namespace {

using playtest::BattleView;

BattleView Field(std::vector<glm::vec2> enemies, std::vector<glm::vec2> orbs = {}, glm::vec2 squad = {0, 0}) {
    BattleView view;
    view.squad = squad;
    view.circleRadius = 6.0f;
    view.enemies = std::move(enemies);
    view.orbs = std::move(orbs);
    return view;
}

TEST(Steering, ChoosesToFightFleeGatherOrWait) {
    struct Case {
        const char* what;
        BattleView view;
        std::optional<glm::vec2> heading; // none: the joystick is let go
    };
    const std::vector<glm::vec2> crowdOnTheLeft(8, glm::vec2(-1.0f, 0.0f));
    const Case cases[] = {
        {"an empty field", Field({}), std::nullopt},
        {"a few enemies inside the circle", Field({{3, 0}, {0, -4}}, {{20, 0}}), std::nullopt},
        {"a crowd at the circle's heart", Field(crowdOnTheLeft), glm::vec2(1, 0)},
        {"an orb on a calm field", Field({}, {{0, 10}}), glm::vec2(0, 1)},
        {"an enemy beyond the circle, which comes to the heroes", Field({{-15, 0}}), std::nullopt},
        {"the field's edge", Field({{-45, 0}}, {}, {40, 0}), glm::vec2(-1, 0)},
    };
    playtest::Steering steering;
    for (const Case& c : cases) {
        std::optional<glm::vec2> heading = steering.Decide(c.view);
        ASSERT_EQ(heading.has_value(), c.heading.has_value()) << c.what;
        if (heading) {
            EXPECT_NEAR(heading->x, c.heading->x, 0.05f) << c.what;
            EXPECT_NEAR(heading->y, c.heading->y, 0.05f) << c.what;
        }
    }
}

playtest::Danger Disc(glm::vec2 at, float radius) {
    playtest::Danger danger;
    danger.at = at;
    danger.radius = radius;
    return danger;
}

playtest::Danger Lane(glm::vec2 at, glm::vec2 along, float halfLength, float halfWidth) {
    playtest::Danger danger;
    danger.shape = playtest::Danger::Shape::Lane;
    danger.at = at;
    danger.along = glm::normalize(along);
    danger.halfLength = halfLength;
    danger.halfWidth = halfWidth;
    return danger;
}

TEST(Steering, StepsOutOfAMarkTheShortWay) {
    struct Case {
        const char* what;
        playtest::Danger danger;
        std::optional<glm::vec2> heading; // none: the mark is no threat
    };
    // The squad stands at the origin; its heroes reach 3.6 units (0.6 of the radius) round it, and
    // it keeps that far from a mark's edge. A mark narrower than 2.4 units is worth the step only
    // when it holds a third of the heroes, or, with none in sight, the circle's centre.
    const Case cases[] = {
        {"a disc beside the squad", Disc({2, 0}, 3), glm::vec2(-1, 0)},
        {"a disc far off", Disc({12, 0}, 3), std::nullopt},
        {"a long lane up the screen, just right of the squad", Lane({1, 0}, {0, 1}, 10, 1.5f), glm::vec2(-1, 0)},
        {"a long lane across the screen, just above it", Lane({0, 1}, {1, 0}, 10, 1.5f), glm::vec2(0, -1)},
        {"a lane turned at 45 degrees through the squad's left", Lane({-1, 1}, {1, 1}, 10, 1.5f),
         glm::vec2(0.7071f, -0.7071f)},
        {"a wide lane whose edge the heroes reach", Lane({5, 0}, {0, 1}, 10, 3), glm::vec2(-1, 0)},
        {"a narrow lane beside the squad's centre", Lane({2, 0}, {0, 1}, 10, 1.5f), std::nullopt},
        {"a short wide lane, left past its near end", Lane({0, 0.5f}, {0, 1}, 1, 4), glm::vec2(0, -1)},
        {"a lane that ends before the squad", Lane({0, 20}, {0, 1}, 10, 1.5f), std::nullopt},
        {"a lane beside the squad, wider than its reach", Lane({8, 0}, {0, 1}, 10, 1.5f), std::nullopt},
        {"a thin lane three units off, which catches few heroes", Lane({3, 0}, {0, 1}, 10, 0.6f), std::nullopt},
    };
    playtest::Steering steering;
    for (const Case& c : cases) {
        BattleView view = Field({});
        view.dangers = {c.danger};
        std::optional<glm::vec2> heading = steering.Decide(view);
        ASSERT_EQ(heading.has_value(), c.heading.has_value()) << c.what;
        if (heading) {
            EXPECT_NEAR(heading->x, c.heading->x, 0.05f) << c.what;
            EXPECT_NEAR(heading->y, c.heading->y, 0.05f) << c.what;
        }
    }
}

TEST(Steering, ANarrowMarkIsWorthAStepOnlyOverAShareOfTheHeroes) {
    playtest::Steering steering;
    BattleView view = Field({});
    view.heroes = {{3, 0}, {-3, 0}, {0, -3}};
    view.dangers = {Disc({3, 0}, 2)};
    EXPECT_FALSE(steering.Decide(view)) << "one hero of three under a lob's spot: the squad fights on";
    view.heroes = {{3, 0}, {3, 1}, {0, -3}};
    std::optional<glm::vec2> heading = steering.Decide(view);
    ASSERT_TRUE(heading) << "two of three under it";
    EXPECT_LT(heading->x, -0.9f) << "away from it";
}

TEST(Steering, FarOrbsWaitWhileEnemiesAreAbout) {
    playtest::Steering steering;
    // An enemy close by (outside the circle): a far orb waits, a near one is worth the walk.
    EXPECT_FALSE(steering.Decide(Field({{0, -8}}, {{30, 0}})));
    std::optional<glm::vec2> heading = steering.Decide(Field({{0, -8}}, {{10, 0}}));
    ASSERT_TRUE(heading);
    EXPECT_GT(heading->x, 0.9f);
}

TEST(Steering, AnOrbTurnComesBeforeTheEnemiesReachTheHeroes) {
    playtest::Steering steering;
    // Three enemies inside the circle, none yet at its heart, and an orb of the last kill nearby.
    BattleView view = Field({{5, 0}, {0, -5}, {-5, 0}}, {{0, 3}});
    EXPECT_FALSE(steering.Decide(view)) << "out of its orb turn the squad stands and fights";
    std::optional<glm::vec2> heading = steering.Decide(view, true);
    ASSERT_TRUE(heading);
    EXPECT_GT(heading->y, 0.9f) << "toward the orb";
    view.enemies = {{1, 0}, {0, -1}, {-1, 0}};
    EXPECT_FALSE(steering.Decide(view, true)) << "with the enemies at the heroes the orb waits";
}

TEST(Steering, CallsBackAHeroFarOutsideTheCircle) {
    playtest::Steering steering;
    BattleView view = Field({{3, 0}});
    view.heroes = {{1, 0}, {0, 12}};
    std::optional<glm::vec2> heading = steering.Decide(view);
    ASSERT_TRUE(heading) << "a touch of the stick sends the stray back";
    EXPECT_GT(heading->y, 0.8f) << "toward the stray";
    EXPECT_LT(heading->x, 0.0f) << "and away from the enemy";
    view.heroes = {{1, 0}, {0, 4}};
    EXPECT_FALSE(steering.Decide(view)) << "heroes near the circle fight on";
}

TEST(Steering, TowardStopsWithinReach) {
    EXPECT_FALSE(playtest::Steering::Toward({0, 0}, {1, 0}, 1.5f));
    std::optional<glm::vec2> heading = playtest::Steering::Toward({0, 0}, {0, -3}, 1.5f);
    ASSERT_TRUE(heading);
    EXPECT_NEAR(heading->y, -1.0f, 1e-5f);
}

} // namespace
