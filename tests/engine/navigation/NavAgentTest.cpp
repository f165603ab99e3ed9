// Agents walking the mesh: around obstacles, within their areas, apart from each other, through
// rebuilds, warps and moves made by other code, near and far from the crowd's focus.
#include "NavFixture.h"

#include "engine/base/Log.h"
#include "engine/tweens/Tweens.h"

#include <chrono>

using namespace engine;
using namespace navtest;

namespace {

// Puts agents on small maps, steps the world in fixed frames of 1/60 s and judges them by where
// they end up. A typical test builds a mesh, adds agents, gives them a destination, runs for some
// simulated seconds and measures gaps with Horizontal. That helper drops y, because the mesh may
// lie slightly above or below the floor and height gets its own looser check. ChaseRoundTheBox and
// ExpectArrivedApart work as a pair: the first returns the agents' end positions with the target
// as the last element, and the second relies on that order.
float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

} // namespace

// The start and goal lie 0.5 off the box's centre line, so one way round is a little shorter than
// the other and the straight line between them is blocked.
TEST_F(NavFixture, AgentWalksAroundTheBoxFacingItsWay) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    NavAgent& agent = AddAgent({-12, 0, 0.5f});
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({12, 0, 0.5f}));
    bool facedItsWay = false;
    // The walk ends on arrival within 0.2, or after 60 * 20 = 1200 frames, so an agent that never
    // arrives fails the distance check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 20 && Horizontal(agent.Owner().Position(), {12, 0, 0.5f}) > 0.2f; ++frame) {
        world->Step(kFrame);
        glm::vec3 p = agent.Owner().Position();
        ASSERT_FALSE(InsideBox(p)) << p.x << "," << p.z;
        glm::vec3 v = agent.Velocity();
        // Facing is judged only above half speed: a slow agent's direction means little, and
        // normalizing a zero velocity would give NaN. A dot product over 0.95 is within about 18
        // degrees, and one such frame is enough.
        if (glm::length(v) > 0.5f * agent.speed && glm::dot(agent.Owner().Forward(), glm::normalize(v)) > 0.95f)
            facedItsWay = true;
    }
    EXPECT_LT(Horizontal(agent.Owner().Position(), {12, 0, 0.5f}), 0.2f);
    EXPECT_NEAR(agent.Owner().Position().y, 0.0f, 0.11f);
    EXPECT_TRUE(facedItsWay);
    // Arriving does not clear the path: HasPath stays true, with next to nothing left to walk.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(agent.RemainingDistance(), 0.2f);
}

// The lane at z = 10 is clear of the box, so the walk is a straight 20 units and the agent should
// halt near x = 2, about 3 short of the goal.
TEST_F(NavFixture, StoppingDistanceStopsShortOfTheDestination) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    NavAgent& agent = AddAgent({-15, 0, 10});
    agent.stoppingDistance = 3.0f;
    agent.SetDestination({5, 0, 10});
    Run(10.0f);
    float gap = Horizontal(agent.Owner().Position(), {5, 0, 10});
    // The upper bound catches an agent that halts too early, the lower one an agent that coasts on
    // towards the goal. The speed check after them shows it has really stopped and is not just
    // passing through the range.
    EXPECT_LE(gap, 3.2f);
    EXPECT_GE(gap, 2.0f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.1f);
}

TEST_F(NavFixture, AreaMasksKeepAgentsOnTheirAreas) {
    ASSERT_TRUE(nav->Build(ArenaWithGhostStrip()));
    // Masks hold one bit per area index: 1 is bit 0, walkable, and 8 is bit 3, ghost. Each agent
    // starts on ground its mask allows.
    NavAgent& walker = AddAgent({-10, 0, -5}, 1);
    NavAgent& ghost = AddAgent({0, 0, -15}, 8);
    walker.SetDestination({10, 0, -5}); // across the ghosts' strip: the walker gets only to its edge
    ghost.SetDestination({10, 0, 15});  // off the strip: the ghost walks along it as near as it can
    for (int frame = 0; frame < 60 * 15; ++frame) {
        world->Step(kFrame);
        // Sampling takes every area, so the answer is the area really under the agent. Sampling
        // with the agent's own mask could find nothing else and would prove nothing.
        EXPECT_EQ(nav->SamplePosition(walker.Owner().Position(), 0.3f, NavigationSystem::kAllAreas).area,
                  NavigationSystem::kWalkableArea);
        ASSERT_EQ(nav->SamplePosition(ghost.Owner().Position(), 0.3f, NavigationSystem::kAllAreas).area,
                  NavigationSystem::kGhostArea);
    }
    // The strip begins at x = -2, so the walker must end between -3.5 and -1.5: up against the
    // edge, neither held far back nor across it.
    EXPECT_LT(walker.Owner().Position().x, -1.5f);
    EXPECT_GT(walker.Owner().Position().x, -3.5f);
    EXPECT_GT(ghost.Owner().Position().z, 12.0f);
}

// Eight agents share one point and get no destination, so whatever parts them is the crowd's own
// separation. After two seconds all 28 pairs must be more than 0.7 apart.
TEST_F(NavFixture, AgentsPlacedOnOneSpotArePushedApart) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 8; ++i)
        agents.push_back(&AddAgent({10, 0, 10}));
    Run(2.0f);
    for (size_t i = 0; i < agents.size(); ++i)
        for (size_t j = i + 1; j < agents.size(); ++j)
            EXPECT_GT(Horizontal(agents[i]->Owner().Position(), agents[j]->Owner().Position()), 0.7f)
                << i << " and " << j;
}

// A pack walks past the box as a horde walks in: every agent gets where it walks and none ends
// inside another.
TEST_F(NavFixture, APackWalkingPastTheBoxArrivesApart) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    constexpr int kPerFile = 4;
    std::vector<std::pair<NavAgent*, glm::vec3>> walkers;
    for (int i = 0; i < kPerFile; ++i)
        for (float rank : {0.0f, 2.5f}) {
            // The files stand at z = 5, 7.5, 10 and 12.5, with two ranks in each at x = 14 and
            // 16.5.
            float z = 5.0f + 2.5f * static_cast<float>(i);
            NavAgent& agent = AddAgent({14.0f + rank, 0, z});
            // The goal mirrors z, so every straight line passes (rank, 0) halfway, which is inside
            // the box. The agents therefore all have to go round it, and they get in each other's
            // way doing so.
            glm::vec3 goal(-14.0f + rank, 0, -z);
            ASSERT_TRUE(agent.SetDestination(goal));
            walkers.emplace_back(&agent, goal);
        }
    Run(14.0f);
    for (size_t i = 0; i < walkers.size(); ++i) {
        glm::vec3 at = walkers[i].first->Owner().Position();
        // The tolerance is wider than for a lone agent, since neighbours may hold one another a
        // little off their goals.
        EXPECT_LT(Horizontal(at, walkers[i].second), 1.0f) << "agent " << i;
        EXPECT_FALSE(InsideBox(at));
        for (size_t j = i + 1; j < walkers.size(); ++j)
            EXPECT_GT(Horizontal(at, walkers[j].first->Owner().Position()), 0.7f) << i << " and " << j;
    }
}

namespace {

// A pack walks past the box after a target that walks away: where each ends, and the target last.
std::vector<glm::vec3> ChaseRoundTheBox(NavFixture& f, float seconds) {
    // Agents are added in a fixed order and reported in that order, which lets two runs be
    // compared element by element.
    std::vector<NavAgent*> pack;
    for (int i = 0; i < 4; ++i)
        for (float rank : {0.0f, 2.5f})
            pack.push_back(&f.AddAgent({14.0f + rank, 0, 5.0f + 2.5f * static_cast<float>(i)}));
    glm::vec3 target(-14.0f, 0, -8.0f);
    for (float t = 0.0f; t < seconds; t += kFrame) {
        // The target walks from z = -8 to 6 at 0.02 a frame, which takes 700 frames or about 11.7
        // s. In a 16 s run it then stands still for the last four seconds or so, giving the pack
        // time to close in.
        target.z = std::min(target.z + 0.02f, 6.0f);
        for (NavAgent* agent : pack)
            agent->SetDestination(target);
        f.world->Step(kFrame);
    }
    std::vector<glm::vec3> at;
    for (NavAgent* agent : pack)
        at.push_back(agent->Owner().Position());
    // The target goes last, where ExpectArrivedApart looks for it.
    at.push_back(target);
    return at;
}

void ExpectArrivedApart(const std::vector<glm::vec3>& run, const char* name) {
    constexpr float kPileRadius = 3.0f; // eight agents pressing on one point stand this close to it
    const glm::vec3& target = run.back();
    // Both loops stop one short of the end, because the last element is the target and not an
    // agent. With eight agents the vector holds nine points and i runs from 0 to 7.
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        EXPECT_LT(Horizontal(run[i], target), kPileRadius) << name << ", agent " << i;
        EXPECT_FALSE(InsideBox(run[i])) << name << ", agent " << i;
        for (size_t j = i + 1; j + 1 < run.size(); ++j)
            EXPECT_GT(Horizontal(run[i], run[j]), 0.7f) << name << ", agents " << i << " and " << j;
    }
}

} // namespace

// Agents near the crowd's focus move exactly as without one; far from it they are moved with less
// care and still walk round the box after their walking target and end apart.
TEST_F(NavFixture, FarAgentsStillArriveApartAndNearOnesMoveAsWithoutAFocus) {
    constexpr float kSeconds = 16.0f;
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    const std::vector<glm::vec3> unfocused = ChaseRoundTheBox(*this, kSeconds);
    ExpectArrivedApart(unfocused, "no focus");
    // Every run needs the same starting state, so the fixture is torn down and set up again inside
    // the test. That replaces world and nav and ends all earlier agents; only the copied positions
    // in unfocused live on.
    auto withFocus = [&](float farDistance) {
        TearDown();
        SetUp();
        EXPECT_TRUE(nav->Build(ArenaWithBox()));
        NavFarDetail detail;
        detail.distance = farDistance;
        detail.margin = 0.1f;
        nav->SetFocus(world->CreateObject("focus"), detail); // in the arena's middle
        return ChaseRoundTheBox(*this, kSeconds);
    };
    // A distance of 4 * 20 = 80 is more than the arena's corner is from its middle (about 28), so
    // no agent is ever far. The comparison is exact, with no tolerance: near agents must follow
    // the very same steps as without a focus.
    EXPECT_TRUE(withFocus(4.0f * kHalfArena) == unfocused) << "all near";
    // The focus stands inside the box, whose sides are 4 away, so no agent can walk within 0.5 of
    // it and the whole pack counts as far.
    ExpectArrivedApart(withFocus(0.5f), "all far");
}

// The destination is set once, before the rebuild, so reaching it shows that the agent took its
// goal over to the new mesh.
TEST_F(NavFixture, AgentKeepsWalkingAfterARebuild) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    NavAgent& agent = AddAgent({-15, 0, -15});
    agent.SetDestination({15, 0, 15});
    Run(1.0f);
    glm::vec3 before = agent.Owner().Position();
    NavGeometry changed = ArenaWithBox();
    // The new box lies on the diagonal from (-15, -15) to (15, 15), across the way the agent still
    // has to go.
    changed.AddBox(glm::mat4(1.0f), glm::vec3(8, 1, 8), glm::vec3(3, 2, 3), NavigationSystem::kNotWalkableArea);
    ASSERT_TRUE(nav->Build(changed));
    EXPECT_TRUE(agent.IsOnNavMesh());
    world->Step(kFrame);
    EXPECT_LT(Horizontal(agent.Owner().Position(), before), 0.2f) << "no jump at the rebuild";
    Run(15.0f);
    EXPECT_LT(Horizontal(agent.Owner().Position(), {15, 0, 15}), 0.3f);
}

// Without a mesh a destination is refused, not stored for later, so the caller has to ask again
// once there is one.
TEST_F(NavFixture, AgentWithoutMeshWaitsAndIsPlacedWhenOneIsBuilt) {
    NavAgent& agent = AddAgent({-10, 0, -10});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({10, 0, -10}));
    Run(0.5f);
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    // No step comes between Build and this check: the build itself must place agents that were
    // waiting.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({10, 0, -10}));
    Run(8.0f);
    EXPECT_LT(Horizontal(agent.Owner().Position(), {10, 0, -10}), 0.3f);
}

TEST_F(NavFixture, WarpMovesAtOnceAndKeepsTheDestination) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    NavAgent& agent = AddAgent({-15, 0, -15});
    agent.SetDestination({15, 0, -15});
    Run(0.5f);
    // The point is 0.5 above the floor, and the agent must come down onto the mesh within the
    // call, before any step. No destination is set afterwards, so the walk that follows is towards
    // the old one.
    ASSERT_TRUE(agent.Warp({10, 0.5f, 10}));
    EXPECT_LT(glm::distance(agent.Owner().Position(), glm::vec3(10, 0, 10)), 0.11f);
    Run(8.0f);
    EXPECT_LT(Horizontal(agent.Owner().Position(), {15, 0, -15}), 0.3f);

    EXPECT_TRUE(agent.Warp({22, 0, 0})) << "2.5 off the edge snaps onto it";
    // The mesh ends about 0.6 inside the arena's side, at x = 19.4, because the border is eroded
    // by the agent's radius.
    EXPECT_NEAR(agent.Owner().Position().x, kHalfArena - 0.6f, 0.35f);
    glm::vec3 kept = agent.Owner().Position();
    // A warp that finds no mesh in reach returns false and changes nothing: the agent stays on the
    // mesh, at exactly the position it had.
    EXPECT_FALSE(agent.Warp({40, 0, 0})) << "far off the mesh";
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.Owner().Position(), kept);
}

TEST_F(NavFixture, PositionSetByOtherCodeIsTakenAsTheAgents) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    NavAgent& agent = AddAgent({-15, 0, 10});
    agent.SetDestination({15, 0, 10});
    Run(0.5f);
    // A jump tween lifts the object: the frame keeps the tween's position.
    agent.Owner().SetPosition({-5, 2.5f, 12});
    world->Step(kFrame);
    // The comparison is exact: in the frame after an outside move the agent may neither pull the
    // object down to the mesh nor steer it.
    EXPECT_EQ(agent.Owner().Position(), glm::vec3(-5, 2.5f, 12));
    // Left alone it lands on the mesh there and carries on.
    world->Step(kFrame);
    // The agent goes on from where it was put, at z = 12, and is not drawn back to its old lane at
    // z = 10.
    EXPECT_LT(Horizontal(agent.Owner().Position(), {-5, 0, 12}), 0.2f);
    EXPECT_NEAR(agent.Owner().Position().y, 0.0f, 0.11f);
    Run(8.0f);
    EXPECT_LT(Horizontal(agent.Owner().Position(), {15, 0, 10}), 0.3f);
}

// Both agents are tweened to the same point, so while the hop lasts their separation must not bend
// the arc, and once it is over it has to work again.
TEST_F(NavFixture, JumpTweenedAgentsFlyTheTweensArcThenLandAndPart) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    // Two children of a dying slime hop onto one point; their agents part them after landing.
    NavAgent& a = AddAgent({8, 0, 8});
    NavAgent& b = AddAgent({12, 0, 12});
    Run(0.1f);
    constexpr float kHop = 1.0f;
    Tweens::Jump(a.Owner(), {10, 0, 10}, 2.0f, 1, kHop);
    Tweens::Jump(b.Owner(), {10, 0, 10}, 2.0f, 1, kHop);
    float highest = 0.0f;
    // The peak is sampled frame by frame, because after the hop the height is back at zero and
    // would show nothing of the arc.
    for (float t = 0.0f; t < kHop; t += kFrame) {
        world->Step(kFrame);
        highest = std::max(highest, a.Owner().Position().y);
    }
    EXPECT_GT(highest, 1.8f) << "the agent did not flatten the arc";
    Run(2.0f);
    EXPECT_NEAR(a.Owner().Position().y, 0.0f, 0.11f);
    // Parting may move the agent off the landing point, but not far: under 1.5 from it, while more
    // than 0.7 from the other.
    EXPECT_LT(Horizontal(a.Owner().Position(), {10, 0, 10}), 1.5f);
    EXPECT_GT(Horizontal(a.Owner().Position(), b.Owner().Position()), 0.7f);
}

TEST_F(NavFixture, DisabledAgentLeavesTheCrowdAndStoppedAgentStandsStill) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    NavAgent& agent = AddAgent({-15, 0, 10});
    agent.SetDestination({15, 0, 10});
    Run(0.5f);
    agent.SetEnabled(false);
    // Disabling works at once, with no step in between: the agent is off the mesh, takes no
    // destination and is no longer counted.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 10}));
    EXPECT_EQ(nav->AgentCount(), 0);
    glm::vec3 held = agent.Owner().Position();
    Run(0.5f);
    EXPECT_EQ(agent.Owner().Position(), held);

    agent.SetEnabled(true);
    // The agent comes back with isStopped set, so it stands in the crowd but must not resume its
    // walk, apart from a short drift.
    agent.isStopped = true;
    Run(1.0f);
    EXPECT_LT(Horizontal(agent.Owner().Position(), held), 0.5f) << "only its braking";
    agent.isStopped = false;
    Run(12.0f);
    // The goal is the one given before the agent was disabled. The call refused in between, for x
    // = 0, must not have replaced it.
    EXPECT_LT(Horizontal(agent.Owner().Position(), {15, 0, 10}), 0.3f);
}

TEST_F(NavFixture, CrowdGrowsForThousandsOfAgents) {
    NavGeometry geometry;
    geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(100.0f), NavigationSystem::kWalkableArea);
    ASSERT_TRUE(nav->Build(geometry));
    // The seed is fixed, so the crowd starts from the same places in every run.
    Random random(7);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 2000; ++i)
        agents.push_back(&AddAgent({random.Range(-45.0f, 45.0f), 0, random.Range(-45.0f, 45.0f)}));
    // All agents head for one point, and a quarter of a second is enough to see that each has a
    // place and a path; nobody needs to arrive.
    for (NavAgent* agent : agents)
        agent->SetDestination({0, 0, 0});
    Run(0.25f);
    int placed = 0;
    for (NavAgent* agent : agents)
        placed += agent->IsOnNavMesh() && agent->HasPath();
    EXPECT_EQ(placed, 2000);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// A lower avoidancePriority number means a more important agent. In the case 1 against 99 the
// second agent must move more than twice as far as the first.
TEST_F(NavFixture, LessImportantAgentGivesWay) {
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    struct Case {
        int first;
        int second;
    };
    // The priority numbers of two overlapping agents, and which of them should move more.
    for (Case c : {Case{1, 99}, Case{99, 1}, Case{50, 50}}) {
        // The two start 0.3 apart, well under the 0.7 that is required after a second, so they
        // have to move.
        NavAgent& a = AddAgent({10, 0, 10});
        NavAgent& b = AddAgent({10.3f, 0, 10});
        a.avoidancePriority = c.first;
        b.avoidancePriority = c.second;
        Run(1.0f);
        float movedA = Horizontal(a.Owner().Position(), {10, 0, 10});
        float movedB = Horizontal(b.Owner().Position(), {10.3f, 0, 10});
        EXPECT_GT(Horizontal(a.Owner().Position(), b.Owner().Position()), 0.7f);
        if (c.first < c.second) {
            EXPECT_GT(movedB, movedA * 2) << c.first << " vs " << c.second;
        } else if (c.first > c.second) {
            EXPECT_GT(movedA, movedB * 2) << c.first << " vs " << c.second;
        } else {
            // Equal numbers share the push evenly, so neither agent's index may favour it.
            EXPECT_NEAR(movedA, movedB, 0.05f);
        }
        // Both agents go before the next case puts its pair on the same spot, where leftovers
        // would push the new ones and spoil the distances.
        world->Destroy(a.Owner());
        world->Destroy(b.Owner());
        world->Step(kFrame);
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// Left out under the address sanitizer, whose slowdown would make a time budget meaningless.
TEST_F(NavFixture, TwoHundredAgentsChasingMovingTargetsStayCheap) {
    constexpr double kBudgetMilliseconds = 3.0; // per frame; about a fifth of that is usual
    constexpr int kFrames = 30;
    NavGeometry geometry;
    geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(100.0f), NavigationSystem::kWalkableArea);
    ASSERT_TRUE(nav->Build(geometry));
    Random random(11);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 200; ++i)
        agents.push_back(&AddAgent({random.Range(-45.0f, 45.0f), 0, random.Range(-45.0f, 45.0f)}));
    glm::vec3 target(0.0f);
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        auto started = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            // Moving the target every frame means a new destination for all 200 agents each time,
            // so the cost of setting them is measured along with the step.
            target.x += 0.05f; // the squad walks; every enemy follows it each frame
            for (NavAgent* agent : agents)
                agent->SetDestination(target);
            world->Step(kFrame);
        }
        double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        // The best of three rounds counts, since other work on the machine can only make a round
        // slower.
        best = std::min(best, elapsed / kFrames);
    }
    EXPECT_LT(best, kBudgetMilliseconds);
}
#endif

TEST_F(NavFixture, NewMaskMovesTheAgentOntoItsAreas) {
    ASSERT_TRUE(nav->Build(ArenaWithGhostStrip()));
    NavAgent& hero = AddAgent({-4.5f, 0, 0}, 1);
    Run(0.1f);
    // The mask changes on a live agent that stands 2.5 outside the strip, on ground it may no
    // longer use. Within a few frames it must be on the strip without being warped or sent there.
    hero.areaMask = 8; // ghost mode: only the strip, |x| < 2
    Run(0.1f);
    EXPECT_TRUE(hero.IsOnNavMesh());
    EXPECT_GT(hero.Owner().Position().x, -2.1f);
    EXPECT_TRUE(nav->SamplePosition(hero.Owner().Position(), 0.05f, 8).hit);
}

TEST_F(NavFixture, LoadingAnotherSceneDropsTheMesh) {
    world->RegisterScene("Menu", [](Scene&) {});
    ASSERT_TRUE(nav->Build(ArenaWithBox()));
    world->LoadScene("Menu");
    // LoadScene is followed by a step before the checks, unlike LoadSceneNow in the fixture. The
    // navigation system belongs to the world, so nav stays usable after the scene is gone and
    // simply finds nothing.
    world->Step(kFrame);
    EXPECT_FALSE(nav->HasMesh());
    EXPECT_FALSE(nav->SamplePosition({10, 0, 10}, 1.0f, NavigationSystem::kAllAreas).hit);
}
