// The enemy registry's shared query rules: ties to the earliest entry, empty answers, the spawning
// flag, inclusive radii, the footprint test with its edges, and removal after the tutorial.
#include "BattlefieldFixture.h"

#include "core/events/SceneObjectArgs.h"
#include "engine/navigation/NavigationSystem.h"

using namespace bftest;
using rw::EnemyController;

namespace {

struct RegistryFixture : BattlefieldFixture {
    // Enemies join the registry in the order of these calls, and that order decides ties and the
    // order of area results.
    EnemyController& Listed(glm::vec3 position, bool spawned = true) {
        EnemyController& enemy = Enemy(position, spawned);
        registry->SetEnemyList(enemy);
        return enemy;
    }
    // A bare object that is not in the registry, so a query can measure from any place without
    // meeting the target itself as a candidate.
    engine::SceneObject& At(glm::vec3 position) {
        engine::SceneObject& target = world->CreateObject("Target");
        target.SetPosition(position);
        return target;
    }
};

} // namespace

TEST_F(RegistryFixture, EmptyRegistryAnswersNone) {
    engine::SceneObject& target = At({0, 0, 0});
    EXPECT_EQ(registry->GetClosestEnemy(target), nullptr);
    EXPECT_EQ(registry->GetClosestDifferentEnemy(target, {}), nullptr);
    EXPECT_TRUE(registry->GetEnemiesInArea({0, 0, 0}, 100.0f).empty());
}

TEST_F(RegistryFixture, ClosestQueriesTakeTheEarliestOfEqualDistances) {
    EnemyController& still = Listed({0, 0, 2}, false); // spawning: closest may pick it, the other not
    // This one and the next are both 3 away, so only their order in the list separates them.
    EnemyController& first = Listed({3, 0, 0});
    EnemyController& second = Listed({-3, 0, 0});
    // Measured on the ground alone this enemy would be 0 away and win both queries.
    Listed({0, 4, 0}); // height counts: four units up is farther than three across
    engine::SceneObject& target = At({0, 0, 0});
    EXPECT_EQ(registry->GetClosestEnemy(target), &still);
    EXPECT_EQ(registry->GetClosestDifferentEnemy(target, {}), &first);
    // With the first of the tied pair ruled out, the answer moves to the second and not to the
    // spawning enemy at distance 2.
    EnemyController* excluded[] = {&first};
    EXPECT_EQ(registry->GetClosestDifferentEnemy(target, excluded), &second);
}

TEST_F(RegistryFixture, ClosestDifferentSkipsTheEnemyStandingOnTheTarget) {
    EnemyController& self = Listed({5, 0, 5});
    EnemyController& other = Listed({9, 0, 5});
    // The exclusion list is empty, so the query itself must pass over the enemy whose object is
    // the target.
    EXPECT_EQ(registry->GetClosestDifferentEnemy(self.Owner(), {}), &other);
    EnemyController* both[] = {&other};
    // With the other one excluded too, nobody is left: the answer is null and does not fall back
    // to the target's own enemy.
    EXPECT_EQ(registry->GetClosestDifferentEnemy(self.Owner(), both), nullptr);
}

TEST_F(RegistryFixture, AreaHoldsSpawnedEnemiesUpToTheRadiusInListOrder) {
    // Exactly at the radius and still inside; the next one, 0.01 farther, is not.
    EnemyController& edge = Listed({0, 0, 4});
    Listed({0, 0, 4.01f});
    Listed({1, 0, 0}, false);
    EnemyController& near = Listed({0, 1, 0});
    auto inside = registry->GetEnemiesInArea({0, 0, 0}, 4.0f);
    // The comparison depends on order: the enemy at distance 4 comes before the one at distance 1
    // because it was listed first, so the result is not sorted by distance.
    EXPECT_EQ(inside, (std::vector<EnemyController*>{&edge, &near}));
}

TEST_F(RegistryFixture, FootprintTestAcceptsEdgesCornersAndAnyHeight) {
    // A 2 x 4 footprint from (0,0,0) along x then z.
    engine::SceneObject& body = world->Instantiate(EnemyTemplate("Box", {{0, 0, 0}, {2, 0, 0}, {2, 0, 4}}));
    body.SetActive(true);
    auto* box = body.GetComponent<EnemyController>();
    struct Case {
        glm::vec3 point;
        bool inside;
    };
    // Inside are the middle, two opposite corners, a point on the x = 2 edge and the middle again
    // at heights 50 and -3. Outside are points past the edge by 0.01 in x, 0.01 in z and 0.5 in x.
    const Case cases[] = {
        {{1, 0, 2}, true},  {{0, 0, 0}, true},       {{2, 0, 4}, true},      {{2, 0, 1}, true},     {{1, 50, 2}, true},
        {{1, -3, 2}, true}, {{-0.01f, 0, 2}, false}, {{1, 0, 4.01f}, false}, {{2.5f, 0, 2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(registry->IsInside(c.point, box), c.inside) << c.point.x << "," << c.point.y << "," << c.point.z;

    // Two corner points span no area, so the answer is no even for a point lying on the line
    // between them. A null enemy gets the same answer.
    engine::SceneObject& thin = world->Instantiate(EnemyTemplate("Thin", {{0, 0, 0}, {2, 0, 0}}));
    thin.SetActive(true);
    EXPECT_FALSE(registry->IsInside({1, 0, 0}, thin.GetComponent<EnemyController>()));
    EXPECT_FALSE(registry->IsInside({1, 0, 0}, nullptr));
}

TEST_F(RegistryFixture, DeadEnemiesStayListedUntilTheTutorialIsOver) {
    // The registry keeps growing between rounds: sizes go 1 to 1, 2 to 2, then 3 to 2, since only
    // a counter above 1 lets the dead enemy be removed.
    for (int counter : {0, 1, 2}) {
        save->TutorialCount = counter;
        EnemyController& enemy = Listed({counter * 3.0f, 0, 8});
        size_t before = registry->enemies.size();
        rw::EventManager::InvokeEvent(rw::EventTypes::EnemyDead, rw::SceneObjectArgs(enemy.Owner()));
        EXPECT_EQ(registry->enemies.size(), counter > 1 ? before - 1 : before) << "counter " << counter;
    }
}

TEST_F(RegistryFixture, SpawnPointsLieOnTheWalkableMeshAwayFromTheOriginOrFallBackToIt) {
    auto& nav = world->Get<engine::NavigationSystem>();
    EXPECT_EQ(registry->GetRandomNavMeshPoint(), glm::vec3(0.0f)); // no mesh: every try fails
    engine::NavGeometry ground;
    // The ground is wider than the 40-unit bounds checked below, so those bounds come from the
    // choice of points and not from the edge of the mesh.
    ground.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(90.0f), engine::NavigationSystem::kWalkableArea);
    ASSERT_TRUE(nav.Build(ground));
    // The points are random, so each rule is checked over many draws.
    for (int i = 0; i < 50; ++i) {
        glm::vec3 p = registry->GetRandomNavMeshPoint();
        // Distance is taken on the ground, without height, and 0.05 allows for the point shifting
        // slightly when it is put on the mesh.
        EXPECT_GE(glm::length(glm::vec2(p.x, p.z)), registry->minDistanceToOrigin - 0.05f);
        EXPECT_LE(std::abs(p.x), 40.0f);
        EXPECT_LE(std::abs(p.z), 40.0f);
        EXPECT_TRUE(nav.SamplePosition(p, 0.2f, 1).hit);
    }
}

TEST_F(RegistryFixture, CreateEnemyRegistersBeforeInitialisingAndNothingWhenThePoolIsSpent) {
    // Stands in for a real enemy and records what the registry looks like at the moment Initialize
    // is called.
    struct Probe : EnemyController {
        RW_COMPONENT(Probe)
        rw::EnemyManager* registry = nullptr;
        bool listedAtInitialize = false;
        int level = -1;
        void Initialize(int l) override {
            level = l;
            // The empty check must come first, since back() on an empty list is undefined. Being
            // the last entry shows that the enemy was added before this call.
            listedAtInitialize = !registry->enemies.empty() && registry->enemies.back().Get() == this;
        }
    };
    engine::SceneObject& knight = world->CreateObject("Knight");
    knight.SetActive(false);
    // Initialize uses this pointer unchecked, so it has to be set before the pool is filled.
    knight.AddComponent<Probe>().registry = registry;
    pool->Pools = {{rw::ObjectType::Knight, knight, 1, 1}};
    pool->Initialize();
    registry->CreateEnemy(rw::ObjectType::Knight, 3);
    ASSERT_EQ(registry->enemies.size(), 1u);
    auto* made = dynamic_cast<Probe*>(registry->enemies[0].Get());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->listedAtInitialize);
    EXPECT_EQ(made->level, 3);
    // The failed spawn is expected to log, so the echo is off around it and the error count is
    // cleared afterwards.
    engine::Log::SetEchoToStderr(false);
    registry->CreateEnemy(rw::ObjectType::Knight, 3); // the limit of one is reached
    engine::Log::SetEchoToStderr(true);
    engine::Log::ResetErrorCount();
    EXPECT_EQ(registry->enemies.size(), 1u);
}
