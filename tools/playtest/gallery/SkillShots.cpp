// The squad's seven skills at work on a patch of meadow, a ring of the chapter's enemies round the
// squad's ring: each skill at its max level, the blade ring also in the middle of its growth.
#include "battlefield/skills/SkillTuning.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/maps/SquadRing.h"
#include "content/skills/SquadSkills.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/data/TuningLoader.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

namespace playtest {

namespace {

using rw::ObjectType;

constexpr float kCircleRadius = 3.0f; // metres: the squad ring the skills work round

struct SkillScene {
    rw::GameManager* game = nullptr;
    content::skills::SquadSkills skills;
};

// The chapter's enemies in a ring round the squad, facing it: skeletons and hounds as a run sends them.
void Horde(HeroStage& stage) {
    constexpr int kEnemies = 14;
    for (int i = 0; i < kEnemies; ++i) {
        float a = glm::radians(25.7f * static_cast<float>(i) + 8.0f);
        float r = kCircleRadius + 0.8f + 1.0f * static_cast<float>(i % 3);
        rw::EnemyController& enemy = standingEnemy(stage, i % 3 == 1 ? ObjectType::Dog : ObjectType::Skeleton,
                                                   {r * std::cos(a), 0, r * std::sin(a)});
        enemy.Owner().LookAt({0, 0, 0});
    }
}

SkillScene Stage(Driver& driver) {
    engine::World& world = driver.World();
    HeroStage stage = heroStage(driver, {.eye = {0, 15, -11}, .look = {0, 0, 1.0f}, .fieldOfView = 45.0f}, {});
    rw::CircleAreaController& circle = *stage.squad->CircleAreaController;
    circle.radius = kCircleRadius;
    content::maps::BuildSquadRing(world, circle.Owner(), kCircleRadius); // the battle's own ring

    SkillScene scene;
    scene.game = stage.game;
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
    scene.skills = content::skills::BuildSquadSkills(world, circle.Owner(), *stage.pool, tuning);
    stage.pool->Initialize(); // the skills' kinds join the characters' queues
    Horde(stage);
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
