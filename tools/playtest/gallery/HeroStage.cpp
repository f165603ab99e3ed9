// The heroes' gallery stages.
#include "playtest/gallery/HeroStage.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/CharacterPool.h"
#include "content/maps/LandEdge.h"
#include "content/maps/LandGround.h"
#include "content/maps/Lands.h"
#include "content/screens/battle/BattlePieces.h"
#include "content/ui/Kit.h"
#include "core/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Reflect.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace playtest {

namespace {

using engine::SceneObject;

constexpr float kEnemyHealth = 1e6f; // they stand and take it, so that every hit shows
constexpr float kCircleRadius = 6.0f;
constexpr float kCircleSpeed = 5.0f;
constexpr int32_t kDamageNumbers = 30;
// returningPlayersRun stores this under "SaveData" before it reboots the driver, so the save has
// to be in place before the boot.
constexpr const char* kReturningPlayer = R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20})";
// The x of 270 is half of the gallery's 540-pixel width, so a view of another size would need
// another point.
constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
// The sheet's layout, metres.
constexpr float kColumnGap = 1.5f; // between the forms of a kind
constexpr float kRowGap = 1.7f;    // between the skins of a form
constexpr float kBlockGap = 3.3f;  // between kinds
constexpr int kKindsPerBand = 3;

// `size` is the reach from the middle to each side and is doubled for the plane: a stage with
// ground 14 gets a plane of 28 by 28.
void Walkable(engine::World& world, float size) {
    engine::NavGeometry geometry;
    geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(2.0f * size),
                      engine::NavigationSystem::kWalkableArea);
    world.Get<engine::NavigationSystem>().Build(geometry);
}

// The hero forms among what the builds make: each small form with its "Big" one after it.
std::vector<rw::ObjectPool::Pool> HeroPairs(SceneObject& templates, const std::vector<PoolEntries>& builds) {
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    std::vector<rw::ObjectPool::Pool> pairs;
    for (PoolEntries build : builds) {
        const std::vector<rw::ObjectPool::Pool> entries = build(templates, tuning);
        // A pair is found by enum name alone, so FireMage directly followed by FireMageBig
        // matches, and an entry without its "Big" neighbour is passed over. Writing the bound as
        // `i + 1 < size` keeps an empty list from wrapping around, as `size - 1` would.
        for (size_t i = 0; i + 1 < entries.size(); ++i)
            if (engine::EnumName(entries[i + 1].Type) == std::string(engine::EnumName(entries[i].Type)) + "Big") {
                pairs.push_back(entries[i]);
                // The extra increment steps past the "Big" entry just taken. Pairs go in whole, so
                // the result has even length, with kind k at 2k (small) and 2k + 1 (big);
                // heroSheet indexes by that.
                pairs.push_back(entries[++i]);
            }
    }
    return pairs;
}

// The null test comes first because no manager may exist yet while the game boots. The function
// also serves as the condition for RunUntil.
bool Running() {
    return rw::GameManager::Instance && rw::GameManager::Instance->IsGameStart();
}

} // namespace

SceneObject& placeFigure(engine::World& world, SceneObject& parent, const SceneObject& figureTemplate, glm::vec3 at,
                         const char* state) {
    SceneObject& figure = world.Instantiate(figureTemplate, &parent, false);
    figure.SetPosition(at);
    // The target is an offset from the figure's own spot, so the position must be set first and
    // all figures turn the same way wherever they stand. The offset (-1, -1.1) roughly follows
    // heroSheet's camera at (-13, -14), and the zero height keeps them upright.
    figure.LookAt(figure.Position() - glm::vec3(1, 0, 1.1f)); // facing the camera
    figure.SetActive(true);
    if (auto* animator = figure.GetComponent<engine::Animator>()) animator->Play(state, 0.35f);
    return figure;
}

// The hero must carry PlayerVariables. An index past the last skin hides them all, and a part
// listed under two skins ends up as the later one sets it.
void wearSkin(SceneObject& hero, size_t index) {
    auto* variables = hero.GetComponent<rw::PlayerVariables>();
    for (size_t i = 0; i < variables->CharacterSkins.size(); ++i)
        for (auto& part : variables->CharacterSkins[i].Skin)
            part->SetActive(i == index);
}

SceneObject& meadow(engine::World& world, SceneObject* parent, float radius) {
    SceneObject& ground = world.CreateObject("Ground", parent);
    // Never smaller than the battle's field, so that its detail lies as sparse as the player sees it.
    const float half = std::max(radius, content::maps::kLandHalfSize);
    // The ground takes its full width but the edge takes half of it, so both must come from the
    // same `half` for the shore to meet the meadow. The edge is a child of the ground and goes
    // wherever the ground goes.
    content::maps::DressGround(ground, rw::MapType::Green, 2.0f * half);
    content::maps::DressEdge(world.CreateObject("Edge", &ground), rw::MapType::Green, half);
    return ground;
}

Sheet sheetStage(Driver& driver, const std::string& name, glm::vec3 eye, glm::vec3 look, float fieldOfView,
                 float meadowRadius) {
    engine::World& world = driver.World();
    Sheet sheet;
    sheet.root = &world.CreateObject(name);
    world.KeepAcrossLoads(*sheet.root);
    SceneObject& camera = world.CreateObject("Camera", sheet.root);
    camera.SetPosition(eye);
    camera.LookAt(look);
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = fieldOfView;
    lens.clearColor = kMeadowSea;
    meadow(world, sheet.root, meadowRadius);
    sheet.templates = &world.CreateObject("Templates", sheet.root);
    // The holder is inactive so that the templates don't appear beside their copies; placeFigure
    // puts each copy under another parent and activates it.
    sheet.templates->SetActive(false);
    // Height is dropped to keep the axis on the ground, so `eye` must not be straight above
    // `look`, which would leave a zero vector to normalize. For heroSheet, (13, 0, 14) becomes
    // about (0.68, 0, 0.73), and `right` is then (0.73, 0, -0.68).
    sheet.forward = glm::normalize(glm::vec3(look.x - eye.x, 0.0f, look.z - eye.z));
    sheet.right = {sheet.forward.z, 0.0f, -sheet.forward.x};
    sheet.camera = &lens;
    return sheet;
}

// The sheet's root must not be among the active scene's roots, or it would be hidden with them;
// sheetStage marks it to be kept across loads. The closing step runs a frame with the roots
// already hidden.
void showSheetAlone(Driver& driver, float seconds) {
    driver.RunFor(seconds);
    for (const auto& root : driver.World().ActiveScene()->Roots())
        root->SetActive(false);
    driver.Step();
}

void groundCaption(engine::World& world, SceneObject& parent, glm::vec3 at, const std::string& text) {
    constexpr glm::vec2 kCaptionSize{900.0f, 140.0f}; // canvas units
    constexpr float kCanvasUnitsToMetres = 0.01f;
    SceneObject& anchor = world.CreateObject("CaptionAt", &parent);
    anchor.SetPosition(at);
    SceneObject& holder = world.CreateObject("Caption", &parent);
    auto& rect = holder.AddComponent<engine::ui::RectTransform>();
    rect.sizeDelta = kCaptionSize;
    auto& canvas = holder.AddComponent<engine::ui::Canvas>();
    canvas.mode = engine::ui::CanvasMode::WorldSpace;
    // The holder is given no position here; the canvas is tied to the anchor instead. At 0.01
    // metres a unit, the caption's box measures 9 by 1.4 metres.
    canvas.target = anchor;
    holder.SetLocalScale(kCanvasUnitsToMetres);
    rw::kit::label(rect, "Name", text, rw::kit::TextStyle::Title);
}

void heroSheet(Driver& driver, const std::vector<PoolEntries>& builds) {
    engine::World& world = driver.World();
    Sheet sheet = sheetStage(driver, "HeroSheet", {-13, 19, -14}, {0, 0.6f, 0}, 38.0f, 11.0f);
    const std::vector<rw::ObjectPool::Pool> entries = HeroPairs(*sheet.templates, builds);
    const int kinds = static_cast<int>(entries.size() / 2);
    // Rounds up so that a part-filled band counts: 4 kinds give (4 + 2) / 3 = 2 bands, and no
    // kinds give none.
    const int bands = (kinds + kKindsPerBand - 1) / kKindsPerBand;
    for (int k = 0; k < kinds; ++k) {
        const int band = k / kKindsPerBand;
        // The last band may be short, and is centred on its own count. With 4 kinds the first band
        // lies at -3.3, 0 and 3.3, and the fourth kind alone at 0.
        const int inBand = std::min(kKindsPerBand, kinds - band * kKindsPerBand);
        const float across =
            (static_cast<float>(k % kKindsPerBand) - static_cast<float>(inBand - 1) / 2.0f) * kBlockGap;
        const float row = (static_cast<float>(band) - static_cast<float>(bands - 1) / 2.0f) * 1.35f * kBlockGap;
        for (int form = 0; form < 2; ++form)
            for (int skin = 0; skin < 2; ++skin) {
                // Forms sit 0.75 metres left and right of the block's centre, and skins 0.85
                // metres before and behind it. `forward` points away from the camera, so skin 0 is
                // the nearer one.
                glm::vec3 at = (across + (static_cast<float>(form) - 0.5f) * kColumnGap) * sheet.right +
                               (row + (static_cast<float>(skin) - 0.5f) * kRowGap) * sheet.forward;
                SceneObject& hero =
                    placeFigure(world, *sheet.root, *entries[2 * k + form].Template, at, skin ? "Attack" : "Movement");
                wearSkin(hero, static_cast<size_t>(skin));
            }
        // The front figures stand at row - 0.85, which leaves the caption 0.85 metres nearer the
        // camera than they are.
        groundCaption(world, *sheet.root, across * sheet.right + (row - kRowGap) * sheet.forward,
                      std::string(engine::EnumName(entries[2 * k].Type)));
    }
    showSheetAlone(driver, 0.3f);
}

HeroStage heroStage(Driver& driver, const StageView& view, const std::vector<PoolEntries>& entries) {
    engine::World& world = driver.World();
    world.RegisterScene("HeroShowcase", [](engine::Scene&) {});
    world.LoadSceneNow("HeroShowcase");
    SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition(view.eye);
    camera.LookAt(view.look);
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = view.fieldOfView;
    lens.clearColor = kMeadowSea;
    meadow(world, nullptr, view.ground);
    // Only `view.ground` is walkable, even where meadow() has widened the visible land to
    // kLandHalfSize.
    Walkable(world, view.ground);

    HeroStage stage;
    SceneObject& managers = world.CreateObject("Managers");
    // The managers stay inactive until the pool is filled and the references between them are set,
    // so that whatever they do on activation finds everything in place. New managers should be
    // added and wired before the SetActive(true) below.
    managers.SetActive(false);
    stage.game = &managers.AddComponent<rw::GameManager>();
    stage.game->SetEnabled(false); // the stage sets the run flags itself
    rw::GameManager::Instance = stage.game;
    SceneObject& templates = world.CreateObject("Templates");
    templates.SetActive(false);
    stage.pool = &managers.AddComponent<rw::ObjectPool>();
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    stage.pool->Pools = rw::characterPoolEntries(templates, tuning);
    // These builds share the templates holder and tuning with the characters. A kind that a shot
    // spawns must have its entry in the pool by the time the managers are activated.
    for (PoolEntries build : entries)
        for (auto& entry : build(templates, tuning))
            stage.pool->Pools.push_back(entry);
    stage.pool->Pools.push_back(
        {rw::ObjectType::DamageTest, rw::battlescreen::damageNumber(&templates), kDamageNumbers, 0});
    stage.squad = &managers.AddComponent<rw::SquadManager>();
    stage.registry = &managers.AddComponent<rw::EnemyManager>();
    stage.items = &managers.AddComponent<rw::ItemSpecificEfects>();
    stage.items->CappedDodgeChance = -1.0f;
    stage.upgrades = &managers.AddComponent<rw::Level2CharacterCards>();
    auto& circle = world.CreateObject("Circle").AddComponent<rw::CircleAreaController>();
    circle.radius = kCircleRadius;
    circle.speed = kCircleSpeed;
    stage.squad->CircleAreaController = circle;
    stage.game->ObjectPool = *stage.pool;
    stage.game->SquadManager = *stage.squad;
    stage.game->EnemyManager = *stage.registry;
    stage.game->ItemSpecificEfects = *stage.items;
    stage.game->Level2CharacterCards = *stage.upgrades;
    managers.SetActive(true);
    stage.game->isGameStart = true;
    // The stage holds plain pointers to components that belong to the scene's objects, so it must
    // not be used after that scene is gone.
    return stage;
}

// `kind` needs a pool entry whose object carries an EnemyController, since the spawned object is
// used directly.
rw::EnemyController& standingEnemy(HeroStage& stage, rw::ObjectType kind, glm::vec3 at) {
    SceneObject* object = stage.pool->SpawnFromPool(kind, at, glm::vec3(0.0f, 180.0f, 0.0f));
    auto& enemy = *object->GetComponent<rw::EnemyController>();
    stage.registry->enemies.emplace_back(&enemy);
    enemy.Initialize(0);
    // The overrides follow Initialize so that nothing it sets can replace them. Health and maximum
    // are raised together, so the enemy starts at full health.
    enemy.health = enemy.maxHeath = kEnemyHealth;
    enemy.speed = enemy.firstSpeed = 0.0f;
    enemy.SetSpeed(0.0f);
    enemy.damage = 0.0f;
    return enemy;
}

void returningPlayersRun(Driver& driver) {
    driver.Preferences().SetString("SaveData", kReturningPlayer);
    driver.Preferences().SetInt("Restart", 1);
    // The preferences are saved before Kill so that the next Boot can read them.
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunFor(2.0f);
    if (SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy())
        driver.TapObject("Canvas/WeeklyRewards/Body/Close");
    // The tap is made only while the run isn't going, so a run that has already started gets no
    // stray touch.
    if (!Running()) driver.Tap(kMiddleCard); // the first pick
    driver.RunUntil(Running, 3.0f);
}

} // namespace playtest
