/*
 * Passes joystick and pointer input to the event bus. A joystick move is raised as OnInputDrag
 * with the raw drag; this class hears its own event and stores the drag turned by the camera's
 * yaw. LateUpdate then sends that stored value with OnInputHold while the pointer is held.
 */
#include "core/input/InputManager.h"

#include "core/events/EventManager.h"
#include "core/events/Vector2Args.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

namespace rw {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr int kTutorialsDone = 2;

// Several samples of one phase in a frame still give one event, and a tap that goes down and up
// within a frame gives both.
bool PointerPhaseThisFrame(const engine::Input& input, engine::PointerPhase phase) {
    const auto& samples = input.PointerSamples();
    return std::any_of(samples.begin(), samples.end(), [phase](const auto& s) { return s.phase == phase; });
}

} // namespace

void InputManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::OnInputDrag, this, &InputManager::OnJoystickDrag);
}

void InputManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::OnInputDrag, this, &InputManager::OnJoystickDrag);
}

// The on-screen joystick reports its drag on the bus, where the squad and this manager hear it.
void InputManager::Start() {
    engine::ui::Joystick* joystick = nullptr;
    // The run manager's joystick comes first; the scene search is the fallback.
    if (GameManager* game = GameManager::Instance.Get()) joystick = game->Joystick.Get();
    if (!joystick) joystick = engine::World::Current().FindObjectOfType<engine::ui::Joystick>();
    if (joystick) joystick->onMove.AddListener(this, &InputManager::RaiseDrag);
}

void InputManager::RaiseDrag(glm::vec2 drag) {
    EventManager::InvokeEvent(EventTypes::OnInputDrag, Vector2Args(drag));
}

void InputManager::LateUpdate() {
    auto& input = engine::World::Current().Get<engine::Input>();
    // Order within a frame: Always, OnInputDown, then either OnInputHold or NoInput, then
    // OnInputUp.
    EventManager::InvokeEvent(EventTypes::Always);
    if (PointerPhaseThisFrame(input, engine::PointerPhase::Down)) EventManager::InvokeEvent(EventTypes::OnInputDown);
    if (input.PointerHeld())
        EventManager::InvokeEvent(EventTypes::OnInputHold, Vector2Args(joystickPosition));
    else
        EventManager::InvokeEvent(EventTypes::NoInput, Vector2Args(0.0f, 0.0f));
    if (PointerPhaseThisFrame(input, engine::PointerPhase::Up)) EventManager::InvokeEvent(EventTypes::OnInputUp);
}

engine::SceneObject* InputManager::ReferenceCamera() {
    // Without a save record the count stays 0, which selects the engine's main camera.
    int tutorialCount = 0;
    if (auto* services = GameServicesManager::Instance.Get())
        if (auto* save = services->SaveManager.Get()) tutorialCount = save->TutorialCount;
    if (tutorialCount >= kTutorialsDone) {
        GameManager* game = GameManager::Instance.Get();
        engine::Camera* battle = game ? game->MainCamera.Get() : nullptr;
        // There is no fallback to the main camera here: a missing battle camera gives null.
        return battle ? &battle->Owner() : nullptr;
    }
    engine::Camera* main = engine::Camera::Main();
    return main ? &main->Owner() : nullptr;
}

void InputManager::OnJoystickDrag(EventArgs& args) {
    glm::vec2 drag = dynamic_cast<Vector2Args&>(args).ToVector();
    // Stored unturned first, so without a camera the raw drag is what listeners get.
    joystickPosition = drag;
    engine::SceneObject* camera = ReferenceCamera();
    if (!camera) return;
    // With a yaw of 90 degrees, theta is -90, c is 0 and s is -1, so a drag of (0, 1) becomes (1,
    // 0).
    float theta = -camera->EulerAngles().y * kDegreesToRadians;
    float c = std::cos(theta), s = std::sin(theta);
    joystickPosition = {drag.x * c - drag.y * s, drag.y * c + drag.x * s};
}

} // namespace rw
