// A world with one empty scene and a hidden holder under which character templates are built, as
// the game scene keeps them for its pool.
#pragma once
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace templatetest {

struct TemplateHolderFixture : ::testing::Test {
    engine::Host host;
    std::unique_ptr<engine::World> world;
    engine::SceneObject* holder = nullptr;

    void SetUp() override {
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("A", [](engine::Scene&) {});
        world->LoadSceneNow("A");
        holder = &world->CreateObject("Templates");
        holder->SetActive(false);
    }
};

} // namespace templatetest
