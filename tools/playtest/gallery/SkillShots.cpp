// The squad's seven skills at work on a patch of meadow with a ring of enemies round the squad:
// each skill at its max level, the blade ring also in the middle of its growth.
#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/skills/SkillTuning.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/kit/MeshBuilder.h"
#include "content/skills/SquadSkills.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/data/TuningLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

namespace playtest {

namespace {

using engine::SceneObject;
using rw::ObjectType;

constexpr float kEnemyHealth = 1e6f; // they stand and take it, so that every shot shows its hits

struct SkillScene {
    rw::GameManager* game = nullptr;
    content::skills::SquadSkills skills;
};

void Enemy(engine::World& world, rw::EnemyManager& registry, glm::vec3 at) {
    SceneObject& body = world.CreateObject("Enemy");
    body.SetActive(false);
    auto& data = body.AddComponent<rw::Variables>();
    const glm::vec3 corners[] = {{-0.45f, 0, -0.45f}, {0.45f, 0, -0.45f}, {0.45f, 0, 0.45f}};
    for (const glm::vec3& corner : corners) {
        SceneObject& c = world.CreateObject("Corner", &body);
        c.SetLocalPosition(corner);
        data.Corners.emplace_back(c);
    }
    content::MeshBuilder look;
    look.Capsule(0.35f, 1.0f, {0.32f, 0.26f, 0.4f, 1}, content::Place({0, 0.5f, 0}));
    look.Sphere(0.32f, {0.45f, 0.6f, 0.35f, 1}, content::Place({0, 1.2f, 0}));
    look.Sphere(0.07f, {1.0f, 0.9f, 0.3f, 1}, content::Place({0.12f, 1.27f, -0.27f}));
    look.Sphere(0.07f, {1.0f, 0.9f, 0.3f, 1}, content::Place({-0.12f, 1.27f, -0.27f}));
    auto& renderer = body.AddComponent<engine::MeshRenderer>(look.Build(), engine::Material(glm::vec4(1.0f)));
    renderer.blobShadow = true;
    auto& enemy = body.AddComponent<rw::EnemyController>();
    enemy.Variables = data;
    enemy.health = enemy.maxHeath = kEnemyHealth;
    enemy.isSpawned = true;
    enemy.canKnockBack = true;
    body.SetPosition(at);
    body.LookAt({0, 0, 0});
    body.SetActive(true);
    registry.SetEnemyList(enemy);
}

SkillScene Stage(Driver& driver) {
    engine::World& world = driver.World();
    // A scene of its own, away from the boot screen.
    world.RegisterScene("SkillShowcase", [](engine::Scene&) {});
    world.LoadSceneNow("SkillShowcase");
    SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition({0, 15, -11});
    camera.LookAt({0, 0, 1.0f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.fieldOfView = 45.0f;
    lens.clearColor = kMeadowSea;
    meadow(world, nullptr, 14.0f);

    SkillScene scene;
    scene.game = &world.CreateObject("GameManager").AddComponent<rw::GameManager>();
    rw::GameManager::Instance = scene.game;
    scene.game->isGameStart = true;
    SceneObject& poolObject = world.CreateObject("Pool");
    poolObject.SetActive(false);
    auto& pool = poolObject.AddComponent<rw::ObjectPool>();
    scene.game->ObjectPool = pool;
    auto& squad = world.CreateObject("Squad").AddComponent<rw::SquadManager>();
    auto& circle = world.CreateObject("Circle").AddComponent<rw::CircleAreaController>();
    circle.radius = 3.0f;
    squad.CircleAreaController = circle;
    scene.game->SquadManager = squad;
    content::MeshBuilder ring;
    ring.Torus(3.0f, 0.05f, {1, 1, 1, 0.6f}, content::Place({0, 0.03f, 0}), 40, 3);
    world.CreateObject("CircleLook", &circle.Owner())
        .AddComponent<engine::MeshRenderer>(ring.Build(), engine::Material(glm::vec4(1.0f)));
    auto& registry = world.CreateObject("Enemies").AddComponent<rw::EnemyManager>();
    scene.game->EnemyManager = registry;
    auto& draft = world.CreateObject("Draft").AddComponent<rw::CardManager>();
    auto& picks = draft.Owner().AddComponent<rw::InGameSaveableCards>();
    draft.Cards = picks;
    picks.CardManager = draft;
    scene.game->CardManager = draft;
    // The skill cards, so that the seventh level reaches each skill's max form.
    engine::TuningLoader loader;
    for (const auto& [name, card] : loader.Load<std::map<std::string, rw::SquadCardSettings>>("SquadCards.json"))
        if (card.SquadObjectType == rw::SquadObjectType::Skill) {
            draft.SquadCardCatalog.push_back(card);
            draft.CardsPossibilities.push_back(card);
        }

    auto tuning = loader.Load<rw::SkillTuning>(rw::SkillTuning::kFile);
    scene.skills = content::skills::BuildSquadSkills(world, circle.Owner(), pool, tuning);
    poolObject.SetActive(true);

    for (int i = 0; i < 14; ++i) {
        float a = glm::radians(25.7f * static_cast<float>(i) + 8.0f);
        float r = 3.8f + 1.0f * static_cast<float>(i % 3);
        Enemy(world, registry, {r * std::cos(a), 0, r * std::sin(a)});
    }
    driver.RunFor(0.1f);
    return scene;
}

void Grant(ObjectType kind, int levels) {
    for (int i = 0; i < levels; ++i)
        rw::EventManager::InvokeEvent(rw::EventTypes::CreateSkill, rw::PoolTypeArgs(kind));
}

// A shot of one skill: granted `levels` times (the seventh reaches its max form), watched `seconds`.
GalleryShot SkillShot(const char* name, ObjectType kind, int levels, float seconds) {
    return {name,
            [kind, levels, seconds](Driver& driver) {
                SkillScene scene = Stage(driver);
                // As in the game: the card pick pauses while the levels arrive.
                scene.game->isGameStart = false;
                Grant(kind, levels);
                driver.Step(2);
                scene.game->isGameStart = true;
                driver.RunFor(seconds);
            },
            {}};
}

} // namespace

void RegisterSkillShots(Gallery& gallery) {
    gallery.Add(SkillShot("skill-fire", ObjectType::FireSkill, 7, 0.4f));
    gallery.Add(SkillShot("skill-blades-3", ObjectType::HelesonSkill, 3, 0.6f));
    gallery.Add(SkillShot("skill-blades-max", ObjectType::HelesonSkill, 7, 0.6f));
    gallery.Add(SkillShot("skill-lightning-max", ObjectType::ElectricSkill, 7, 0.1f));
    gallery.Add(SkillShot("skill-meteor-max", ObjectType::MeteorSkill, 7, 1.7f));
    gallery.Add(SkillShot("skill-nova-max", ObjectType::BombSkill, 7, 0.3f));
    gallery.Add(SkillShot("skill-shot-max", ObjectType::ProjectileSkill, 7, 0.12f));
    gallery.Add(SkillShot("skill-tornado-max", ObjectType::TornadoSkill, 7, 0.6f));
}

} // namespace playtest
