// The mages' sheet (fire mage, ice mage and necromancer, small and merged, in both skins, and the
// skeleton) and one shot of each ultimate at work among standing enemies: the burning trail, the
// snow storm and the rise of the skeletons.
#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/MageTemplates.h"
#include "content/kit/MeshBuilder.h"
#include "content/screens/battle/BattlePieces.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/gallery/Gallery.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace playtest {

namespace {

using engine::SceneObject;
using rw::ObjectType;

constexpr float kColumnGap = 1.35f; // metres between the figures of a kind
constexpr float kRowGap = 3.0f;     // metres between kinds
constexpr float kEnemyHealth = 1e6f;
constexpr float kArena = 40.0f; // metres of walkable ground
constexpr float kCircleRadius = 6.0f;

SceneObject& Place(engine::World& world, SceneObject& sheet, const SceneObject& figureTemplate, glm::vec3 at,
                   const char* state) {
    SceneObject& figure = world.Instantiate(figureTemplate, &sheet, false);
    figure.SetPosition(at);
    figure.LookAt(figure.Position() - glm::vec3(1, 0, 1.1f)); // facing the camera
    figure.SetActive(true);
    if (auto* animator = figure.GetComponent<engine::Animator>()) animator->Play(state, 0.35f);
    return figure;
}

void WearSkin(SceneObject& hero, size_t index) {
    auto* variables = hero.GetComponent<rw::PlayerVariables>();
    for (size_t i = 0; i < variables->CharacterSkins.size(); ++i)
        for (auto& part : variables->CharacterSkins[i].Skin)
            part->SetActive(i == index);
}

SceneObject& Meadow(engine::World& world, SceneObject* parent, float radius) {
    SceneObject& ground = world.CreateObject("Ground", parent);
    content::MeshBuilder meadow;
    meadow.Disc(radius, {0.45f, 0.72f, 0.33f, 1}, glm::mat4(1.0f), 40);
    ground.AddComponent<engine::MeshRenderer>(meadow.Build(), engine::Material(glm::vec4(1.0f)));
    return ground;
}

void Sheet(Driver& driver) {
    engine::World& world = driver.World();
    SceneObject& sheet = world.CreateObject("MageSheet");
    world.KeepAcrossLoads(sheet);
    SceneObject& camera = world.CreateObject("Camera", &sheet);
    camera.SetPosition({-10, 15, -11});
    camera.LookAt({0, 0.5f, 0.4f});
    camera.AddComponent<engine::Camera>().fieldOfView = 38.0f;
    Meadow(world, &sheet, 9.0f);
    SceneObject& holder = world.CreateObject("Templates", &sheet);
    holder.SetActive(false);
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    auto heroes = rw::mageHeroPoolEntries(holder, tuning);
    const glm::vec3 eye = camera.Position();
    const glm::vec3 forward = glm::normalize(glm::vec3(-eye.x, 0.0f, -eye.z));
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    const int kinds = static_cast<int>(heroes.size() / 2);
    // Each kind a row of four, front to back: small and merged, each in its default and second skin.
    for (int k = 0; k < kinds; ++k)
        for (int form = 0; form < 2; ++form)
            for (int skin = 0; skin < 2; ++skin) {
                float across = (static_cast<float>(2 * form + skin) - 1.5f) * kColumnGap;
                glm::vec3 at = across * right + (static_cast<float>(k) - 0.5f) * kRowGap * forward;
                SceneObject& hero =
                    Place(world, sheet, *heroes[2 * k + form].Template, at, skin ? "Attack" : "Movement");
                WearSkin(hero, static_cast<size_t>(skin));
            }
    // Two skeletons in front, one of them striking.
    for (auto& entry : rw::mageSummonPoolEntries(holder, tuning))
        if (entry.Type == ObjectType::NecroSkeleton) {
            Place(world, sheet, *entry.Template, -0.8f * right - 1.6f * kRowGap * forward, "Movement");
            Place(world, sheet, *entry.Template, 0.8f * right - 1.6f * kRowGap * forward, "Attack");
        }
    driver.RunFor(0.3f);
    for (const auto& root : world.ActiveScene()->Roots())
        root->SetActive(false);
    driver.Step();
}

// --- a small battle for the ultimates

struct MageBattle {
    rw::GameManager* game = nullptr;
    rw::ObjectPool* pool = nullptr;
    rw::SquadManager* squad = nullptr;
    rw::EnemyManager* registry = nullptr;
};

void Walkable(engine::World& world) {
    engine::NavGeometry geometry;
    geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(kArena), engine::NavigationSystem::kWalkableArea);
    world.Get<engine::NavigationSystem>().Build(geometry);
}

MageBattle Stage(Driver& driver) {
    engine::World& world = driver.World();
    world.RegisterScene("MageShowcase", [](engine::Scene&) {});
    world.LoadSceneNow("MageShowcase");
    SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition({0, 13, -9});
    camera.LookAt({0, 0, 2.0f});
    camera.AddComponent<engine::Camera>().fieldOfView = 45.0f;
    Meadow(world, nullptr, 14.0f);
    Walkable(world);

    MageBattle battle;
    SceneObject& managers = world.CreateObject("Managers");
    managers.SetActive(false);
    battle.game = &managers.AddComponent<rw::GameManager>();
    battle.game->SetEnabled(false); // the stage sets the run flags itself
    rw::GameManager::Instance = battle.game;
    SceneObject& templates = world.CreateObject("Templates");
    templates.SetActive(false);
    battle.pool = &managers.AddComponent<rw::ObjectPool>();
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    battle.pool->Pools = rw::characterPoolEntries(templates, tuning);
    for (auto& entry : rw::magePoolEntries(templates, tuning))
        battle.pool->Pools.push_back(entry);
    battle.pool->Pools.push_back({ObjectType::DamageTest, rw::battlescreen::damageNumber(&templates), 30, 0});
    battle.squad = &managers.AddComponent<rw::SquadManager>();
    battle.registry = &managers.AddComponent<rw::EnemyManager>();
    auto& items = managers.AddComponent<rw::ItemSpecificEfects>();
    items.CappedDodgeChance = -1.0f;
    auto& upgrades = managers.AddComponent<rw::Level2CharacterCards>();
    auto& circle = world.CreateObject("Circle").AddComponent<rw::CircleAreaController>();
    circle.radius = kCircleRadius;
    circle.speed = 5.0f;
    battle.squad->CircleAreaController = circle;
    battle.game->ObjectPool = *battle.pool;
    battle.game->SquadManager = *battle.squad;
    battle.game->EnemyManager = *battle.registry;
    battle.game->ItemSpecificEfects = items;
    battle.game->Level2CharacterCards = upgrades;
    managers.SetActive(true);
    battle.game->isGameStart = true;
    return battle;
}

rw::EnemyController& Foe(MageBattle& battle, glm::vec3 at) {
    SceneObject* object = battle.pool->SpawnFromPool(ObjectType::Skeleton, at, glm::vec3(0, 180, 0));
    auto& enemy = *object->GetComponent<rw::EnemyController>();
    battle.registry->enemies.emplace_back(&enemy);
    enemy.Initialize(0);
    enemy.health = enemy.maxHeath = kEnemyHealth;
    enemy.speed = enemy.firstSpeed = 0.0f;
    enemy.SetSpeed(0.0f);
    enemy.damage = 0.0f;
    return enemy;
}

rw::PlayerController& Hero(MageBattle& battle, ObjectType kind, glm::vec3 at) {
    SceneObject* object = battle.pool->SpawnFromPool(kind, at, glm::vec3(0.0f));
    auto& hero = *object->GetComponent<rw::PlayerController>();
    battle.squad->Players.emplace_back(&hero);
    hero.Initialize(0);
    hero.ultiTimer = 1000.0f; // the shot fires the ultimate itself
    return hero;
}

// A crescent of standing enemies in front of the squad.
void Crowd(MageBattle& battle, glm::vec3 centre, int count, float spread) {
    for (int i = 0; i < count; ++i) {
        float a = (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f) * spread;
        float r = 1.0f + 0.6f * static_cast<float>(i % 2);
        Foe(battle, centre + glm::vec3(std::sin(a) * r * 1.8f, 0.0f, std::cos(a) * r - 0.5f));
    }
}

// The fire mage walks through the crowd leaving its burning trail.
void FireTrail(Driver& driver) {
    MageBattle battle = Stage(driver);
    Crowd(battle, {0, 0, 2.5f}, 7, 2.6f);
    rw::PlayerController& mage = Hero(battle, ObjectType::FireMageBig, {-4.0f, 0, 2.0f});
    driver.RunFor(0.8f); // the enemies rise
    mage.SkillCanStart();
    const glm::vec3 path[] = {{-2.0f, 0, 2.8f}, {0.0f, 0, 2.2f}, {2.0f, 0, 2.8f}, {3.5f, 0, 2.0f}};
    for (const glm::vec3& point : path)
        for (int frame = 0; frame < 28; ++frame) {
            mage.Movement(point);
            driver.Step();
        }
}

// The ice mage's storm rises on the nearest enemy and holds the crowd.
void SnowStorm(Driver& driver) {
    MageBattle battle = Stage(driver);
    Crowd(battle, {0, 0, 3.5f}, 7, 2.2f);
    rw::PlayerController& mage = Hero(battle, ObjectType::IceMage, {0, 0, -1.0f});
    driver.RunFor(0.8f);
    mage.isUltiActive = false;
    mage.SkillActive();
    driver.RunFor(1.6f);
}

// The necromancer's skeletons rise in green dust around it.
void SkeletonRise(Driver& driver) {
    MageBattle battle = Stage(driver);
    Crowd(battle, {0, 0, 4.5f}, 5, 2.0f);
    rw::PlayerController& necro = Hero(battle, ObjectType::NecromancerBig, {0, 0, 0.5f});
    driver.RunFor(0.8f);
    necro.SkillActive();
    driver.RunFor(0.8f);
}

// The three mages in a real run of the game scene, the fire mage's trail burning among the waves.
void RealBattle(Driver& driver) {
    constexpr const char* kReturningPlayer =
        R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20})";
    constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
    driver.Preferences().SetString("SaveData", kReturningPlayer);
    driver.Preferences().SetInt("Restart", 1);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunFor(2.0f);
    if (engine::SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy())
        driver.TapObject("Canvas/WeeklyRewards/Body/Close");
    auto running = [] { return rw::GameManager::Instance && rw::GameManager::Instance->IsGameStart(); };
    if (!running()) driver.Tap(kMiddleCard); // the first pick
    driver.RunUntil(running, 3.0f);
    for (ObjectType kind : {ObjectType::FireMage, ObjectType::IceMage, ObjectType::Necromancer})
        rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(kind));
    rw::PlayerController* fire = nullptr;
    for (const auto& member : rw::GameManager::Instance->SquadManager->Players)
        if (member && rw::SquadManager::KindOf(*member) == ObjectType::FireMage) fire = member.Get();
    if (!fire) return;
    // Steer the squad in a slow circle while the waves come, taking each level-up's middle card.
    const glm::vec2 stick{270.0f, 800.0f};
    for (int i = 0; i < 60 && !fire->isUltiActive; ++i) {
        if (!running()) driver.Tap(kMiddleCard);
        driver.RunFor(0.25f);
    }
    driver.Drag(stick, stick + glm::vec2(60.0f, -40.0f), 1.2f, 0.0f);
}

} // namespace

void RegisterMageShots(Gallery& gallery) {
    gallery.Add({"mage-heroes", Sheet, {}});
    gallery.Add({"mage-ulti-fire-trail", FireTrail, {}});
    gallery.Add({"mage-ulti-snow-storm", SnowStorm, {}});
    gallery.Add({"mage-ulti-skeleton-rise", SkeletonRise, {}});
    gallery.Add({"mage-battle", RealBattle, {}});
}

} // namespace playtest
