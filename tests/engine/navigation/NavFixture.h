// A world with one empty scene and helpers to build small maps and place agents on them.
#pragma once
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace navtest {

// Gives each navigation test a fresh world with an empty scene and a pointer to its navigation
// system. A test takes one of the ready geometries, passes it to nav->Build, places agents with
// AddAgent and lets time pass with Run, in steps of kFrame. The nav pointer belongs to the world,
// so it is good only from SetUp to TearDown.
inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kHalfArena = 20.0f; // the test arena is 40 x 40
inline constexpr float kBoxHalf = 4.0f;    // with an 8 x 8 obstacle in its middle

struct NavFixture : ::testing::Test {
    // Declared before the world that is built on it, so it is also destroyed after it.
    engine::Host host;
    std::unique_ptr<engine::World> world;
    engine::NavigationSystem* nav = nullptr;

    void SetUp() override {
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("Arena", [](engine::Scene&) {});
        world->LoadSceneNow("Arena");
        nav = &world->Get<engine::NavigationSystem>();
    }
    void TearDown() override { world.reset(); }

    static engine::NavGeometry ArenaWithBox() {
        engine::NavGeometry geometry;
        geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(2 * kHalfArena),
                          engine::NavigationSystem::kWalkableArea);
        // Centred at height 1 and 2 high, the box stands on the floor.
        geometry.AddBox(glm::mat4(1.0f), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2 * kBoxHalf, 2.0f, 2 * kBoxHalf),
                        engine::NavigationSystem::kNotWalkableArea);
        return geometry;
    }

    // A strip across the arena, |x| < 2, that only ghosts walk on.
    static engine::NavGeometry ArenaWithGhostStrip() {
        engine::NavGeometry geometry;
        geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(2 * kHalfArena),
                          engine::NavigationSystem::kWalkableArea);
        // The strip is 1 longer than the arena at either end, so no walkable gap is left to slip
        // round it.
        geometry.AddVolume(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec3(4.0f, 2.0f, 2 * kHalfArena + 2.0f),
                           engine::NavigationSystem::kGhostArea);
        return geometry;
    }

    engine::NavAgent& AddAgent(const glm::vec3& position, int areaMask = engine::NavigationSystem::kAllAreas) {
        engine::SceneObject& object = world->CreateObject("agent");
        object.SetPosition(position);
        // The object is inactive while the component is added, so the agent first wakes with its
        // final areaMask instead of the default one.
        object.SetActive(false);
        auto& agent = object.AddComponent<engine::NavAgent>();
        agent.areaMask = areaMask;
        object.SetActive(true);
        return agent;
    }

    void Run(float seconds) {
        // Time is rounded up to whole frames: 0.02 s takes two steps.
        for (float t = 0.0f; t < seconds; t += kFrame)
            world->Step(kFrame);
    }
};

// Height is ignored, so a point above the box counts as inside. A point exactly on a side does
// not.
inline bool InsideBox(const glm::vec3& p, float margin = 0.0f) {
    return std::abs(p.x) < kBoxHalf + margin && std::abs(p.z) < kBoxHalf + margin;
}

} // namespace navtest
