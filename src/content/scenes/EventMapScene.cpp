// The event map scene: the start court with the squad, the golden door and the gates, the arena
// beyond with its gold skeletons and gold orbs, the battle display fitted to the event, the end panel.
#include "content/scenes/EventMapScene.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/enemies/EnemySpawnSettings.h"
#include "battlefield/waves/EventSpawnManager.h"
#include "characters/draft/CardManager.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/EnemyTemplates.h"
#include "content/maps/GoldDravArena.h"
#include "content/pickups/OrbTemplates.h"
#include "content/scenes/BattleAssembly.h"
#include "content/scenes/BattleView.h"
#include "content/scenes/HeroRoster.h"
#include "content/scenes/ServicesGlue.h"
#include "content/screens/battle/BattleScreen.h"
#include "content/screens/eventmap/GoldDravScreens.h"
#include "content/sound/AudioRig.h"
#include "content/tuning/GameTuning.h"
#include "content/ui/Kit.h"
#include "core/flow/EventMapManager.h"
#include "core/input/InputManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/CameraManager.h"
#include "core/presentation/UIManager.h"
#include "core/tuning/EventMapSpawnSettings.h"
#include "engine/data/TuningLoader.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/VirtualCameraNoise.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "interface/battle/GamePanelView.h"
#include "interface/eventmap/GoldDravGameEndPanelView.h"
#include "menus/economy/StatsManager.h"
#include "menus/heroes/CharacterCardsOpenManager.h"
#include "menus/heroes/SkinManager.h"

#include <algorithm>

namespace content {

namespace {

using maps::GoldDravArena;

constexpr const char* kSpawnTable = "EventMapSpawnSettings.json";
constexpr int kCanvasOrder = 0;
constexpr glm::vec3 kLookAhead{0.0f, 0.0f, 6.0f}; // the view reaches the door from the court

struct Cameras {
    engine::Camera& main;
    engine::VirtualCamera& follow;
    rw::CameraManager& shake;
};

// The main camera takes the pose of the virtual camera that follows the circle; it moves aside
// when the door opens.
Cameras BuildCameras(engine::World& world) {
    engine::SceneObject& main = world.CreateObject(rw::InputManager::kMainCameraName);
    main.SetLocalPosition(battleview::kOffset);
    main.SetLocalEulerAngles(battleview::kAngles);
    auto& camera = main.AddComponent<engine::Camera>();
    camera.fieldOfView = battleview::kFieldOfView;
    main.AddComponent<engine::CameraBrain>();
    auto& shake = main.AddComponent<rw::CameraManager>();
    engine::SceneObject& virtualCamera = world.CreateObject("BattleCamera");
    virtualCamera.SetLocalPosition(battleview::kOffset);
    virtualCamera.SetLocalEulerAngles(battleview::kAngles);
    auto& follow = virtualCamera.AddComponent<engine::VirtualCamera>();
    virtualCamera.AddComponent<engine::VirtualCameraNoise>();
    return {camera, follow, shake};
}

rw::EnemyManager& BuildEnemies(engine::World& world) {
    auto& enemies = world.CreateObject("EnemyManager").AddComponent<rw::EnemyManager>();
    enemies.enemyParent = world.CreateObject("Enemies");
    const auto settings = engine::TuningLoader().Load<rw::EnemySpawnSettings>("EnemySpawnSettings.json");
    enemies.Max = settings.Max;
    enemies.minDistanceToOrigin = settings.MinDistanceToOrigin;
    enemies.SpawnPosition = GoldDravArena::kSpawnArea;
    return enemies;
}

// The event map's pool: its skeletons are the gold ones, and every orb is a gold orb.
void FillPool(rw::EventMapManager& run, rw::ObjectPool& pool) {
    engine::SceneObject& templates = engine::World::Current().CreateObject("Templates");
    templates.SetActive(false);
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    std::vector<rw::ObjectPool::Pool> characters = rw::characterPoolEntries(templates, tuning);
    for (rw::ObjectPool::Pool& entry : characters)
        if (entry.Type == rw::ObjectType::Skeleton)
            entry.Template = rw::goldSkeletonTemplate(templates, tuning.enemies.at("Skeleton"));
    AddEntries(pool, std::move(characters));
    AddEntries(pool, goldOrbPoolEntries(templates));
    AddSquadPool(run, pool, templates, tuning);
}

bool PoolFields(const rw::ObjectPool& pool, rw::ObjectType kind) {
    return std::any_of(pool.Pools.begin(), pool.Pools.end(),
                       [kind](const rw::ObjectPool::Pool& entry) { return entry.Type == kind && entry.Template; });
}

// Every offer here is a hero this scene can field or a skill: no merged hero's upgrade, whose pick
// would start no level step and so stall the ten picks.
void KeepEventCards(rw::CardManager& cards, const rw::ObjectPool& pool) {
    auto unfit = [&pool](const rw::SquadCardSettings& card) {
        if (card.SquadObjectType == rw::SquadObjectType::Specific) return true;
        return card.SquadObjectType == rw::SquadObjectType::Character && !PoolFields(pool, card.SquadCardType);
    };
    std::erase_if(cards.FirstSelectCardsPossibilities, unfit);
    std::erase_if(cards.CardsPossibilities, unfit);
}

void BuildSquadSide(rw::EventMapManager& run, rw::ObjectPool& pool, Cameras& cameras) {
    BuildSquad(run);
    // The start court's bound: the circle keeps to it until the door has opened.
    run.SquadManager->squadSettings.ClampValue = GoldDravArena::kStartClamp;
    FollowCircle(run);
    // The camera keeps the circle in the middle of the view as it swings aside at the door.
    cameras.follow.lookAt = run.SquadManager->CircleAreaController->Owner();
    cameras.follow.lookAtOffset = kLookAhead;
    FillPool(run, pool);
    KeepEventCards(*run.CardManager, pool);
    run.VirtualCamera = cameras.follow;
}

rw::EventSpawnManager& BuildSpawner(engine::SceneObject& managers) {
    auto& spawner = managers.AddComponent<rw::EventSpawnManager>();
    spawner.SpawnSettings = engine::TuningLoader().Load<rw::EventMapSpawnSettings>(kSpawnTable);
    return spawner;
}

void BuildScreens(rw::EventMapManager& run, rw::UIManager& ui) {
    engine::ui::RectTransform& canvas = rw::kit::canvas("Canvas", kCanvasOrder);
    rw::GamePanelView& panel = rw::battlescreen::BuildBattleScreen(canvas);
    FitBattleScreenToEventMap(panel);
    ui.GamePanel = panel;
    rw::kit::JoystickParts joystick = rw::kit::joystick(canvas, "Joystick");
    joystick.area.Owner().SetActive(false);
    ui.joystick = joystick.area.Owner();
    ui.joystickBackground = joystick.joystick.background->Owner();
    run.Joystick = joystick.joystick;
    run.endPanel = &BuildGoldDravEndPanel(canvas);
    // The battle display is up from the start: the picks open on it.
    panel.Owner().SetActive(true);
}

} // namespace

void BuildEventMapScene(engine::Scene&) {
    engine::World& world = engine::World::Current();
    Cameras cameras = BuildCameras(world);

    // Managers are enabled before any view, the run manager first.
    engine::SceneObject& managers = world.CreateObject("Managers");
    auto& run = managers.AddComponent<rw::EventMapManager>();
    auto& stats = managers.AddComponent<rw::StatsManager>();
    stats.levelSettings = Tuning().levels;
    auto& input = managers.AddComponent<rw::InputManager>();
    auto& unlocks = managers.AddComponent<rw::CharacterCardsOpenManager>();
    unlocks.Cards = HeroUnlocks();
    auto& skins = managers.AddComponent<rw::SkinManager>();
    skins.AllSkins = HeroSkins();
    auto& spawner = BuildSpawner(managers);
    auto& pool = world.CreateObject("ObjectPool", &managers).AddComponent<rw::ObjectPool>();
    auto& ui = world.CreateObject("UIManager", &managers).AddComponent<rw::UIManager>();
    rw::AudioManager& audio = BuildAudioManager();
    PlayLandLoops(audio, GoldDravArena::kLand); // no portal starts a land's music here

    GoldDravArena arena = maps::BuildGoldDravArena(world);
    run.EnemyManager = BuildEnemies(world);
    BuildSquadSide(run, pool, cameras);
    BuildScreens(run, ui);
    maps::BuildGoldDravNavigation(world, arena);

    run.StatsManager = stats;
    run.InputManager = input;
    run.CharacterCardsOpenManager = unlocks;
    run.SkinManager = skins;
    run.EventSpawnManager = spawner;
    run.ObjectPool = pool;
    run.UIManager = ui;
    run.AudioManager = &audio;
    run.MainCamera = cameras.main;
    run.CameraManager = cameras.shake;
    run.PlayerCapSettings = &Tuning().caps;
    run.DoorRenderer = arena.door;
    run.Up = *arena.up;
    run.Down = *arena.down;
    run.Clamp = GoldDravArena::kArenaClamp;
    // Its purchases are paid in the game scene.
    PlaceServicesGlue(managers, &run, /*paysOut=*/false);
}

} // namespace content
