// The shipped trap tuning holds its rules, each land's template carries its own trap, and the map
// generator starts the trap of the map it builds.
#include "content/maps/TrapLooks.h"
#include "battlefield/boxes/BoxController.h"
#include "battlefield/boxes/CollectablePowerUp.h"
#include "battlefield/maps/MapGenerator.h"
#include "battlefield/traps/IceRainController.h"
#include "battlefield/traps/SandStormController.h"
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/traps/TentacleController.h"
#include "battlefield/traps/TurretController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/TuningLoader.h"
#include "engine/platform/Host.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Builds the trap and pickup templates from the tuning in Traps.json and inspects the components,
// clips and materials they come out with. Three tests read the templates as they lie on a
// switched-off shelf; the last hands one to a map generator and checks that selecting its map
// leaves a running trap. The fixture loads the tuning anew for each test and passes it to every
// template builder, so a changed value in that file can fail these tests without a change in code.
struct TrapLooksFixture : ::testing::Test {
    engine::Host host;
    // Takes `host` by its constructor, so it must stay declared after it; members are destroyed in
    // reverse order, which also ends the world before its host.
    engine::World world{host};
    rw::TrapTuning tuning = engine::TuningLoader().Load<rw::TrapTuning>("Traps.json");
    engine::SceneObject* shelf = nullptr;
    void SetUp() override {
        world.RegisterScene("GAME", [](engine::Scene&) {});
        world.LoadSceneNow("GAME");
        shelf = &world.CreateObject("Shelf");
        // Switched off before anything is built on it, so the templates have an inactive shelf
        // from the start.
        shelf->SetActive(false);
    }
};

} // namespace

TEST_F(TrapLooksFixture, EachLandCarriesItsOwnTrap) {
    using rw::MapType;
    auto& ship = content::maps::BuildTrapTemplate(world, *shelf, MapType::Green, tuning);
    auto& storm = content::maps::BuildTrapTemplate(world, *shelf, MapType::Yellow, tuning);
    auto& rain = content::maps::BuildTrapTemplate(world, *shelf, MapType::Blue, tuning);
    auto& tentacle = content::maps::BuildTrapTemplate(world, *shelf, MapType::Purple, tuning);
    auto& turret = content::maps::BuildTrapTemplate(world, *shelf, MapType::Red, tuning);
    // Each land is asked for a different controller: green for the ship, yellow for the storm,
    // blue for the rain, purple for the tentacle and red for the turret.
    EXPECT_NE(ship.GetComponent<rw::ShipTrapController>()->attackPosition.Get(), nullptr);
    EXPECT_GT(storm.GetComponent<rw::SandStormController>()->SandStromSettings.duration, 0.0f);
    EXPECT_GE(rain.GetComponent<rw::IceRainController>()->settings.anotherRadiusCopyLevel, 1);
    auto* lash = tentacle.GetComponent<rw::TentacleController>();
    ASSERT_NE(lash->Animator.Get(), nullptr);
    const engine::AnimatorController& clips = *lash->Animator->Controller();
    // These are ASSERTs because the checks below go through the found states' clips, and a missing
    // state would be a null pointer there.
    for (const char* state : {"Born", "Idle", "Attack", "Die"})
        ASSERT_NE(clips.Find(state), nullptr) << state;
    // The lash hits before it ends, and the sink calls the next rise at its end.
    std::vector<std::string> lashEvents;
    for (const auto& event : clips.Find("Attack")->clip->Events())
        lashEvents.push_back(event.name);
    // Comparing whole lists checks order and number as well as names: a swapped pair or a third
    // event fails.
    EXPECT_EQ(lashEvents, (std::vector<std::string>{"GiveDamage", "AttackingEnd"}));
    // `at(0)` throws on a clip without events, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(clips.Find("Die")->clip->Events().at(0).name, "Spawn");
    EXPECT_NEAR(clips.Find("Born")->clip->Length(), 1.05f, 0.06f);
    EXPECT_EQ(turret.GetComponent<rw::TurretController>()->particles.size(), 4u);
}

// The rain's cloud hangs between the camera and the heroes under it: it veils only the ground seen
// through it, while the struck ground under it is washed warm red on the ground itself.
TEST_F(TrapLooksFixture, TheIceRainsCloudVeilsTheGroundAndItsStrikeStaysRed) {
    auto& rain = content::maps::BuildTrapTemplate(world, *shelf, rw::MapType::Blue, tuning);
    const auto* cloud = rain.Find("Cloud")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->material.IsTransparent());
    EXPECT_TRUE(cloud->material.IsGroundVeil());
    const auto* wash = rain.Find("Shadow/Fill")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(wash, nullptr);
    EXPECT_FALSE(wash->material.IsGroundVeil());
    // Red must be more than twice blue: with blue at 0.2, a red of 0.4 is not enough. Green is not
    // looked at.
    EXPECT_GT(wash->material.Color().r, 2.0f * wash->material.Color().b);
}

TEST_F(TrapLooksFixture, PickupsCoverTheBoxTheFourPowerUpsAndTheMark) {
    // A set folds repeated kinds into one, so the comparison at the end asks which kinds are
    // there, not how many rows.
    std::set<rw::ObjectType> kinds;
    for (const auto& row : content::maps::BuildPickupTemplates(world, *shelf, tuning)) {
        kinds.insert(row.type);
        // Rows without this component still count towards the kinds but have no power-up settings
        // to compare.
        if (auto* powerUp = row.object->GetComponent<rw::CollectablePowerUp>()) {
            EXPECT_EQ(powerUp->powerUpSettings.type, row.type); // each names its own kind
        }
    }
    EXPECT_EQ(kinds, (std::set<rw::ObjectType>{rw::ObjectType::Box, rw::ObjectType::AttackCollectable,
                                               rw::ObjectType::SpeedCollectable, rw::ObjectType::GoldCollectable,
                                               rw::ObjectType::MagnetCollectable, rw::ObjectType::CircleIndicator}));
}

TEST_F(TrapLooksFixture, TheMapGeneratorStartsTheTrapOfItsColour) {
    auto& generator = world.CreateObject("MapGenerator").AddComponent<rw::MapGenerator>();
    rw::Maps blue;
    blue.Map = world.CreateObject("Blue", &generator.Owner());
    blue.Traps = content::maps::BuildTrapTemplate(world, *shelf, rw::MapType::Blue, tuning);
    // The list keeps a copy, so the map and its trap must be filled in before this line.
    generator.maps.push_back(blue);
    generator.SelectMap(rw::MapType::Blue);
    auto rains = world.FindObjectsOfType<rw::IceRainController>();
    // The template on the shelf carries the same controller, so a count of one means that the
    // template and the started trap are not both found.
    ASSERT_EQ(rains.size(), 1u);
    EXPECT_GT(rains[0]->newradius, 0.0f); // initialised
    // The call is static and gets only a position, so the started rain has to be known to the
    // class itself for its own centre to count as in range.
    EXPECT_TRUE(rw::IceRainController::IsInRange(rains[0]->Owner().Position()));
}
