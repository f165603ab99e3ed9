// A world with one empty scene, a 1300 x 2600 pixel screen (half a pixel per canvas unit, so the
// canvas is 2600 x 5200) and helpers to build interface objects and tap them through Input.
#pragma once
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace uitest {

using namespace engine::ui;
using engine::Component;
using engine::DrawList2D;
using engine::Host;
using engine::Input;
using engine::Log;
using engine::Quad2D;
using engine::Scene;
using engine::SceneObject;
using engine::World;

struct UiFixture : ::testing::Test {
    static constexpr int kScreenWidth = 1300;
    static constexpr int kScreenHeight = 2600;
    static constexpr float kFrame = 1.0f / 60.0f;

    Host host;
    std::unique_ptr<World> world;
    RectTransform* canvasRect = nullptr;
    int errorsBefore = 0;

    void SetUp() override {
        world = std::make_unique<World>(host);
        world->RegisterScene("Ui", [](Scene&) {});
        world->LoadSceneNow("Ui");
        world->Get<engine::Screen>().SetSize(kScreenWidth, kScreenHeight);
        world->Get<EventSystem>();
        SceneObject& canvas = world->CreateObject("Canvas");
        canvasRect = &canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        errorsBefore = Log::ErrorCount();
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), errorsBefore) << "the interface logged an error"; }

    // A rectangle under `parent` (the canvas when null).
    RectTransform& Make(const std::string& name, RectTransform* parent = nullptr) {
        SceneObject& o = world->CreateObject(name, &(parent ? parent : canvasRect)->Owner());
        return o.AddComponent<RectTransform>();
    }
    // A point in canvas units (y up) as screen pixels (y down).
    static glm::vec2 ToScreen(glm::vec2 canvas) { return {canvas.x * 0.5f, kScreenHeight - canvas.y * 0.5f}; }

    void Step() { world->Step(kFrame); }
    void Tap(glm::vec2 screen) {
        world->Get<Input>().PointerDown(screen);
        Step();
        world->Get<Input>().PointerUp(screen);
        Step();
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Input& input = world->Get<Input>();
        input.PointerDown(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            input.PointerMove(glm::mix(from, to, float(i) / float(steps)));
            Step();
        }
        input.PointerUp(to);
        Step();
    }
};

} // namespace uitest
