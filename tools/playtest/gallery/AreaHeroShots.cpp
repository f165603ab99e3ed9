// The area and melee heroes' ultimates at work on a patch of meadow against a row of real
// enemies: the bomber's TNT on its fuse with its marker and then its blast with the mini bombs,
// the havoc's poison trail, the spear guy's thrust and the golden tank with its ground slams.
#include "battlefield/enemies/EnemyManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/BomberController.h"
#include "characters/heroes/HavocController.h"
#include "characters/heroes/SpearGuyController.h"
#include "characters/heroes/TankController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/AreaHeroTemplates.h"
#include "content/characters/CharacterPool.h"
#include "content/kit/MeshBuilder.h"
#include "content/screens/battle/BattlePieces.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/gallery/Gallery.h"

#include <functional>

namespace playtest {

namespace {

using engine::SceneObject;
using rw::ObjectType;

constexpr float kEnemyHealth = 1e6f; // they stand and take it, so that every hit shows
constexpr float kMeadow = 14.0f;     // metres of ground round the hero
constexpr const char* kReturningPlayer = R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20})";
constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
constexpr int kMerge = 3;                        // three of a kind make the Big form

struct HeroScene {
    rw::GameManager* game = nullptr;
    rw::ObjectPool* pool = nullptr;
    rw::EnemyManager* registry = nullptr;
    rw::Level2CharacterCards* upgrades = nullptr;
};

void Ground(engine::World& world) {
    SceneObject& ground = world.CreateObject("Ground");
    content::MeshBuilder meadow;
    meadow.Disc(kMeadow, {0.45f, 0.72f, 0.33f, 1}, glm::mat4(1.0f), 40);
    ground.AddComponent<engine::MeshRenderer>(meadow.Build(), engine::Material(glm::vec4(1.0f)));
    engine::NavGeometry geometry;
    geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(2.0f * kMeadow),
                      engine::NavigationSystem::kWalkableArea);
    world.Get<engine::NavigationSystem>().Build(geometry);
}

HeroScene Stage(Driver& driver) {
    engine::World& world = driver.World();
    world.RegisterScene("HeroShowcase", [](engine::Scene&) {});
    world.LoadSceneNow("HeroShowcase");
    SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition({0, 14, -9});
    camera.LookAt({0, 0, 3.5f});
    camera.AddComponent<engine::Camera>().fieldOfView = 48.0f;
    Ground(world);

    HeroScene scene;
    SceneObject& managers = world.CreateObject("Managers");
    managers.SetActive(false);
    scene.game = &managers.AddComponent<rw::GameManager>();
    scene.game->SetEnabled(false); // the scene's run flags are set here
    rw::GameManager::Instance = scene.game;
    SceneObject& templates = world.CreateObject("Templates");
    templates.SetActive(false);
    scene.pool = &managers.AddComponent<rw::ObjectPool>();
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    scene.pool->Pools = rw::characterPoolEntries(templates, tuning);
    for (auto& entry : rw::areaHeroPoolEntries(templates, tuning))
        scene.pool->Pools.push_back(entry);
    for (auto& entry : rw::areaShotPoolEntries(templates))
        scene.pool->Pools.push_back(entry);
    scene.pool->Pools.push_back({ObjectType::DamageTest, rw::battlescreen::damageNumber(&templates), 30, 0});
    auto& squad = managers.AddComponent<rw::SquadManager>();
    scene.registry = &managers.AddComponent<rw::EnemyManager>();
    auto& items = managers.AddComponent<rw::ItemSpecificEfects>();
    scene.upgrades = &managers.AddComponent<rw::Level2CharacterCards>();
    auto& circle = world.CreateObject("Circle").AddComponent<rw::CircleAreaController>();
    circle.radius = 6.0f;
    squad.CircleAreaController = circle;
    scene.game->ObjectPool = *scene.pool;
    scene.game->SquadManager = squad;
    scene.game->EnemyManager = *scene.registry;
    scene.game->ItemSpecificEfects = items;
    scene.game->Level2CharacterCards = *scene.upgrades;
    managers.SetActive(true);
    scene.game->isGameStart = true;
    return scene;
}

rw::EnemyController& Enemy(HeroScene& scene, ObjectType kind, glm::vec3 at) {
    SceneObject* object = scene.pool->SpawnFromPool(kind, at, glm::vec3(0.0f, 180.0f, 0.0f));
    auto& enemy = *object->GetComponent<rw::EnemyController>();
    scene.registry->enemies.emplace_back(&enemy);
    enemy.Initialize(0);
    enemy.health = enemy.maxHeath = kEnemyHealth;
    enemy.speed = enemy.firstSpeed = 0.0f;
    enemy.SetSpeed(0.0f);
    enemy.damage = 0.0f;
    return enemy;
}

template <class Hero> Hero& SpawnHero(HeroScene& scene, ObjectType kind, glm::vec3 at) {
    SceneObject* object = scene.pool->SpawnFromPool(kind, at, glm::vec3(0.0f));
    auto& hero = *object->GetComponent<Hero>();
    hero.Initialize(0); // nothing here asks it to pick a target: it does what the shot asks
    return hero;
}

// A crowd in front of the hero: rows of dogs and skeletons.
void Crowd(HeroScene& scene, float from, int rows) {
    for (int row = 0; row < rows; ++row)
        for (int i = -2; i <= 2; ++i)
            Enemy(scene, (row + i) % 2 ? ObjectType::Dog : ObjectType::Skeleton,
                  {1.3f * static_cast<float>(i) + 0.4f * static_cast<float>(row % 2), 0.0f,
                   from + 1.6f * static_cast<float>(row)});
}

GalleryShot Shot(const char* name, std::function<void(Driver&, HeroScene&)> play) {
    return {name,
            [play](Driver& driver) {
                HeroScene scene = Stage(driver);
                play(driver, scene);
            },
            {}};
}

void BomberFuse(Driver& driver, HeroScene& scene) {
    scene.upgrades->Bomber_UltiCount = 4;
    Crowd(scene, 4.0f, 3);
    driver.RunFor(0.8f); // the enemies have risen
    auto& hero = SpawnHero<rw::BomberController>(scene, ObjectType::BomberBig, {0, 0, -1.0f});
    hero.UseSkill();
    driver.RunFor(1.7f); // in flight, then burning on the ground with its marker
}

void BomberBlast(Driver& driver, HeroScene& scene) {
    BomberFuse(driver, scene);
    driver.RunFor(1.1f); // gone off; the mini bombs fly out and start to burn
}

void HavocTrail(Driver& driver, HeroScene& scene) {
    Crowd(scene, 3.0f, 3);
    driver.RunFor(0.8f);
    auto& hero = SpawnHero<rw::HavocController>(scene, ObjectType::HavocBig, {-5.0f, 0, 1.0f});
    hero.Owner().GetComponent<engine::NavAgent>()->SetEnabled(false); // walked by hand along the crowd
    hero.SkillActive();
    const glm::vec3 from = hero.Owner().Position();
    for (float t = 0.0f; t < 2.0f; t += 1.0f / 60.0f) {
        hero.Owner().SetPosition(from + glm::vec3(3.5f * t, 0, 1.2f * t));
        hero.Owner().LookAt(hero.Owner().Position() + glm::vec3(1, 0, 0.34f));
        driver.Step();
    }
}

void SpearThrust(Driver& driver, HeroScene& scene) {
    scene.upgrades->SpearGuy_SpearLevel = 3;
    Crowd(scene, 2.0f, 3);
    driver.RunFor(0.8f);
    auto& hero = SpawnHero<rw::SpearGuyController>(scene, ObjectType::SpearGuyBig, {0, 0, -1.0f});
    hero.SkillActive();
    driver.RunFor(0.6f); // the leap, then the thrust along the line
}

void TankSlams(Driver& driver, HeroScene& scene) {
    scene.upgrades->Tank_UltiCount = 3;
    Crowd(scene, 2.0f, 2);
    Enemy(scene, ObjectType::Dog, {0, 0, 9.0f});
    Enemy(scene, ObjectType::Dog, {1.0f, 0, 13.0f});
    driver.RunFor(0.8f);
    auto& hero = SpawnHero<rw::TankController>(scene, ObjectType::TankBig, {0, 0, -0.5f});
    hero.SkillCanStart(); // golden and grown
    driver.RunFor(0.4f);
    hero.ApplyAttackEvent(); // the swing, with three slams running ahead
    driver.RunFor(0.65f);
}

// The real game: a returning player's run with the four merged heroes in the squad, a few seconds
// into the fight, from the battle camera.
void InBattle(Driver& driver) {
    driver.Preferences().SetString("SaveData", kReturningPlayer);
    driver.Preferences().SetInt("Restart", 1);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunFor(2.0f);
    if (SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy())
        driver.TapObject("Canvas/WeeklyRewards/Body/Close");
    driver.Tap(kMiddleCard);
    driver.RunFor(0.5f);
    for (ObjectType kind : rw::areaHeroKinds())
        for (int i = 0; i < kMerge; ++i)
            rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(kind));
    driver.RunFor(7.0f);
}

} // namespace

void RegisterAreaHeroShots(Gallery& gallery) {
    gallery.Add(Shot("area-ulti-bomber-fuse", BomberFuse));
    gallery.Add(Shot("area-ulti-bomber-blast", BomberBlast));
    gallery.Add(Shot("area-ulti-havoc-trail", HavocTrail));
    gallery.Add(Shot("area-ulti-spear-thrust", SpearThrust));
    gallery.Add(Shot("area-ulti-tank-slams", TankSlams));
    gallery.Add({"area-heroes-in-battle", InBattle, {}});
}

} // namespace playtest
