#include "content/scenes/GameScene.h"

#include "content/scenes/ScenePieces.h"
#include "content/tuning/GameTuning.h"
#include "core/flow/GameManager.h"
#include "core/input/InputManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/CameraManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SavesTerm.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/VirtualCameraNoise.h"
#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "interface/labels/EnergyTextView.h"
#include "interface/views/ButtonViewBase.h"
#include "menus/economy/StatsManager.h"

namespace content {

using namespace pieces;

namespace {

constexpr int kCanvasOrder = 0;
constexpr int kBattlePrice = 5; // energy per battle, until the map screen sets its own
constexpr glm::vec3 kBattleCameraPosition{0.0f, 24.0f, -16.0f};
constexpr glm::vec3 kBattleCameraAngles{56.0f, 0.0f, 0.0f};
constexpr glm::vec3 kPreviewCameraPosition{0.0f, 1.6f, -6.0f};
constexpr glm::vec2 kJoystickArea{2600.0f, 2600.0f};
constexpr float kJoystickRing = 420.0f;
constexpr float kJoystickKnob = 190.0f;
constexpr glm::vec2 kContinueCardSize{2200.0f, 1300.0f};
constexpr glm::vec2 kSaveIndicatorSize{560.0f, 150.0f};

struct Cameras {
    engine::SceneObject& battle;
    engine::SceneObject& preview;
    rw::CameraManager& shake;
};

// The main camera takes the pose of the battle's virtual camera, whose noise the shakes raise.
Cameras BuildCameras() {
    auto& world = engine::World::Current();
    engine::SceneObject& battle = world.CreateObject(rw::InputManager::kMainCameraName);
    battle.SetLocalPosition(kBattleCameraPosition);
    battle.SetLocalEulerAngles(kBattleCameraAngles);
    battle.AddComponent<engine::CameraBrain>();
    auto& shake = battle.AddComponent<rw::CameraManager>();
    engine::SceneObject& virtualCamera = world.CreateObject("BattleCamera");
    virtualCamera.SetLocalPosition(kBattleCameraPosition);
    virtualCamera.SetLocalEulerAngles(kBattleCameraAngles);
    virtualCamera.AddComponent<engine::VirtualCamera>();
    virtualCamera.AddComponent<engine::VirtualCameraNoise>();
    engine::SceneObject& preview = world.CreateObject("RawCamera");
    preview.SetLocalPosition(kPreviewCameraPosition);
    return {battle, preview, shake};
}

engine::ui::Joystick& BuildJoystick(engine::SceneObject& canvas) {
    engine::SceneObject& area = node(&canvas, "Joystick");
    engine::ui::RectOf(area)->Place({0.5f, 0.0f}, kJoystickArea);
    auto& stick = area.AddComponent<engine::ui::Joystick>();
    auto& touch = area.AddComponent<engine::ui::Image>();
    touch.color.a = 0.0f; // catches the finger anywhere in the lower screen
    engine::ui::Image& ring =
        card(area, "Background", {0.5f, 0.5f}, glm::vec2(kJoystickRing * 2), {0.0f, 0.0f}, {1, 1, 1, 0.25f});
    ring.raycastTarget = false;
    engine::ui::Image& knob =
        card(ring.Owner(), "Knob", {0.5f, 0.5f}, glm::vec2(kJoystickKnob * 2), {0.0f, 0.0f}, {1, 1, 1, 0.7f});
    knob.raycastTarget = false;
    stick.background = engine::ui::RectOf(ring.Owner());
    stick.knob = engine::ui::RectOf(knob.Owner());
    stick.radius = kJoystickRing;
    area.SetActive(false);
    return stick;
}

void BuildContinueOffer(engine::SceneObject& canvas, rw::UIManager& ui) {
    // Modal: it covers and blocks everything beneath it until one of its buttons is used.
    engine::ui::Image& dim = screenFill(canvas, "ContinuePanel", {0.0f, 0.0f, 0.0f, 0.6f});
    engine::ui::Image& body =
        card(dim.Owner(), "Card", {0.5f, 0.5f}, kContinueCardSize, {0.0f, 0.0f}, colours::kPanelBlue);
    text(body.Owner(), "Title", "Continue your run?", sizes::kHeading, {0.5f, 1.0f}, {2000.0f, 300.0f},
         {0.0f, -120.0f});
    ButtonParts yes = actionButton(body.Owner(), "ContinueButton", "Continue", {0.5f, 0.0f}, {-500.0f, 180.0f});
    ButtonParts no = actionButton(body.Owner(), "CancelButton", "Give up", {0.5f, 0.0f}, {500.0f, 180.0f},
                                  {0.86f, 0.24f, 0.2f, 1.0f});
    ui.ContinueButton = yes.button.Owner().AddComponent<rw::ButtonViewBase>();
    ui.CancelButton = no.button.Owner().AddComponent<rw::ButtonViewBase>();
    ui.ContinuePanel = dim.Owner();
    dim.Owner().SetActive(false);
}

void BuildSaveIndicator(engine::SceneObject& canvas, rw::UIManager& ui) {
    engine::ui::Image& badge =
        card(canvas, "SavePanel", {1.0f, 1.0f}, kSaveIndicatorSize, {-60.0f, -60.0f}, colours::kInset);
    badge.raycastTarget = false;
    text(badge.Owner(), "Label", "Saving...", sizes::kSmall, {0.5f, 0.5f}, kSaveIndicatorSize);
    ui.savePanel = badge.Owner();
    badge.Owner().SetActive(false);
}

} // namespace

void BuildGameScene(engine::Scene&) {
    auto& world = engine::World::Current();
    Cameras cameras = BuildCameras();

    // Managers are enabled before any view, the run manager first.
    engine::SceneObject& managers = world.CreateObject("Managers");
    auto& game = managers.AddComponent<rw::GameManager>();
    auto& stats = managers.AddComponent<rw::StatsManager>();
    stats.levelSettings = Tuning().levels;
    auto& input = managers.AddComponent<rw::InputManager>();
    auto& terms = managers.AddComponent<rw::SavesTerm>();
    auto& pool = world.CreateObject("ObjectPool", &managers).AddComponent<rw::ObjectPool>();
    auto& ui = world.CreateObject("UIManager", &managers).AddComponent<rw::UIManager>();
    ui.energyCost = kBattlePrice;
    // The battlefield, squad, draft, menu and services managers are placed here as they are built,
    // each set on the run manager's field of its name.

    engine::SceneObject& canvas = pieces::canvas("Canvas", kCanvasOrder);
    engine::ui::Joystick& joystick = BuildJoystick(canvas);
    ui.joystick = joystick.Owner();
    ui.joystickBackground = joystick.background->Owner();
    // The menu's energy label, which steps energy regeneration while the menu shows.
    engine::ui::Label& energy =
        text(canvas, "EnergyText", "", sizes::kBody, {0.15f, 1.0f}, {600.0f, 160.0f}, {0.0f, -80.0f});
    energy.Owner().AddComponent<rw::EnergyTextView>();
    BuildSaveIndicator(canvas, ui);
    BuildContinueOffer(canvas, ui);

    game.MainCamera = cameras.battle;
    game.rawCamera = cameras.preview;
    game.CameraManager = cameras.shake;
    game.PlayerCapSettings = &Tuning().caps;
    game.StatsManager = stats;
    game.InputManager = input;
    game.SaveTerm = terms;
    game.ObjectPool = pool;
    game.UIManager = ui;
    game.Joystick = joystick;
}

} // namespace content
