// On every land of the real game scene, each spawn point the enemy registry draws lies on the
// squad's own ground: a path joins it to the middle where the squad starts, so that whatever rises
// there, a chapter's boss above all, comes to fight and is never walled in behind the props.
#include "BattleJourney.h"
#include "battlefield/enemies/EnemyManager.h"
#include "engine/navigation/NavigationSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace battlejourney;

constexpr int kDraws = 300;  // a few in a hundred fell in pockets before
constexpr int kWalkable = 1; // the mask of the "Walkable" area, index 0

struct SpawnGround : ::testing::TestWithParam<rw::MapType> {};

TEST_P(SpawnGround, EverySpawnPointJoinsTheSquadsGround) {
    playtest::Driver driver;
    rw::GameManager* game = BootRevivedRun(driver, 3, GetParam());
    if (!game) return;
    const auto& navigation = driver.World().Get<engine::NavigationSystem>();
    std::vector<glm::vec3> path;
    int cutOff = 0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 point = game->EnemyManager->GetRandomNavMeshPoint();
        EXPECT_GE(glm::length(point), game->EnemyManager->minDistanceToOrigin) << "no fall-back onto the squad";
        if (!navigation.CalculatePath(point, glm::vec3(0.0f), kWalkable, path)) ++cutOff;
    }
    EXPECT_EQ(cutOff, 0) << "spawn points walled off from the squad";
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

INSTANTIATE_TEST_SUITE_P(EveryLand, SpawnGround,
                         ::testing::Values(rw::MapType::Green, rw::MapType::Yellow, rw::MapType::Blue,
                                           rw::MapType::Purple, rw::MapType::Red),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

} // namespace
