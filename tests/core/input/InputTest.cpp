// The input tick and the connectivity watch.
#include "core/support/CoreFixture.h"

#include "core/events/Vector2Args.h"
#include "core/flow/GameManager.h"
#include "core/input/InputManager.h"
#include "core/input/InternetController.h"
#include "engine/render/Camera.h"

namespace {

using rw::EventManager;
using rw::EventTypes;

// Sets pointer, camera and network state by hand, steps the world and checks what the input
// components raise on the event bus or store. Each test boots the record before it adds the
// components under test. Where the recorder `events` is used, Watch comes after the set-up step,
// so events from start-up stay out of the expected lists. The expected lists compare order as well
// as names.
struct InputTest : coretest::CoreFixture {};

TEST_F(InputTest, HoldingAndReleasingThePointerRaisesTheFrameEventsInOrder) {
    BootRecord();
    world->CreateObject("Input").AddComponent<rw::InputManager>();
    Step();
    events->Watch({EventTypes::Always, EventTypes::OnInputDown, EventTypes::OnInputHold, EventTypes::NoInput,
                   EventTypes::OnInputUp});
    auto& input = world->Get<engine::Input>();
    input.PointerDown({100, 100});
    Step(3);
    // Three held frames give 3 + 2 + 2 names: the press is raised in the first frame alone, the
    // hold in that same frame and each later one. NoInput is watched too, so its absence shows
    // that a held pointer does not count as idle.
    EXPECT_EQ(events->names, (std::vector<std::string>{"Always", "OnInputDown", "OnInputHold", "Always", "OnInputHold",
                                                       "Always", "OnInputHold"}));
    events->names.clear();
    events->vectors.clear();
    input.PointerUp({100, 100});
    Step();
    EXPECT_EQ(events->names, (std::vector<std::string>{"Always", "NoInput", "OnInputUp"}));
    // The vectors were cleared before the release, so this single entry belongs to the release
    // frame. It is zero, not the pointer's (100, 100).
    EXPECT_EQ(events->vectors, (std::vector<glm::vec2>{{0, 0}}));
}

TEST_F(InputTest, DragIsTurnedIntoTheCameraFrame) {
    rw::SaveManager& record = BootRecord();
    engine::SceneObject& camera = world->CreateObject(rw::InputManager::kMainCameraName);
    camera.SetEulerAngles({30.0f, 90.0f, 0.0f});
    camera.AddComponent<engine::Camera>();
    auto& input = world->CreateObject("Input").AddComponent<rw::InputManager>();
    for (int tutorialCount : {0, 2}) {
        record.TutorialCount = tutorialCount;
        if (tutorialCount == 2) {
            // From then on the run manager's battle camera is the reference.
            auto& game = world->CreateObject("Game").AddComponent<rw::GameManager>();
            engine::SceneObject& battle = world->CreateObject("Battle");
            battle.SetEulerAngles({50.0f, 90.0f, 0.0f});
            game.MainCamera = battle.AddComponent<engine::Camera>();
            // The first camera loses its yaw, so if it were still the reference the drag would
            // stay (0, 1) and both checks below would fail.
            camera.SetEulerAngles({0.0f, 0.0f, 0.0f});
        }
        // With a yaw of 90 degrees an upward drag (0, 1) becomes (1, 0). The length must stay 1
        // although the cameras are pitched by 30 and 50 degrees, so the pitch may not shorten the
        // result.
        EventManager::InvokeEvent(EventTypes::OnInputDrag, rw::Vector2Args(0.0f, 1.0f));
        EXPECT_NEAR(input.JoystickPosition().x, 1.0f, 1e-5f) << tutorialCount;
        EXPECT_NEAR(input.JoystickPosition().y, 0.0f, 1e-5f) << tutorialCount;
    }
}

TEST_F(InputTest, LosingTheConnectionPausesOnlyARunningBattle) {
    BootRecord();
    engine::SceneObject& watchObject = world->CreateObject("Watch");
    watchObject.SetActive(false); // set up as a scene authors it, before its creation hook
    engine::SceneObject& panel = world->CreateObject("NoConnectionPanel", &watchObject);
    auto& watch = watchObject.AddComponent<rw::InternetController>();
    watch.NoConnectionPanel = panel;
    watchObject.SetActive(true);
    auto& game = world->CreateObject("Game").AddComponent<rw::GameManager>();
    Step();
    EXPECT_FALSE(panel.ActiveSelf());
    events->Watch({EventTypes::Pause, EventTypes::Resume});

    network.SetOnline(false); // in the menu
    Step();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FALSE(watch.connected());
    network.SetOnline(true);
    Step();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(events->names.empty());

    EventManager::InvokeEvent(EventTypes::Resume); // in a battle
    // The recorder hears the test's own Resume as well, so the list is emptied before the
    // connection drops.
    events->names.clear();
    network.SetOnline(false);
    Step();
    EXPECT_EQ(events->names, (std::vector<std::string>{"Pause"}));
    EXPECT_FALSE(game.IsGameStart());
    EventManager::InvokeEvent(EventTypes::Resume); // the player resumed from a popup meanwhile
    network.SetOnline(true);
    Step();
    // The first Resume is the one raised by the test, the second comes from the reconnect, which
    // raises it even though the battle was already running again.
    EXPECT_EQ(events->names, (std::vector<std::string>{"Pause", "Resume", "Resume"}));
}

} // namespace
