// The mages' sheet (fire mage, ice mage and necromancer, small and merged, in both skins) and one
// shot of each ultimate at work among standing enemies: the burning trail, the snow storm and the
// rise of the skeletons.
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/MageTemplates.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <cmath>

namespace playtest {

namespace {

using engine::SceneObject;
using rw::ObjectType;

constexpr StageView kView{.eye = {0, 13, -9}, .look = {0, 0, 2.0f}, .fieldOfView = 45.0f, .ground = 14.0f};

HeroStage Stage(Driver& driver) {
    return heroStage(driver, kView, {rw::magePoolEntries});
}

rw::EnemyController& Foe(HeroStage& battle, glm::vec3 at) {
    return standingEnemy(battle, ObjectType::Skeleton, at);
}

rw::PlayerController& Hero(HeroStage& battle, ObjectType kind, glm::vec3 at) {
    SceneObject* object = battle.pool->SpawnFromPool(kind, at, glm::vec3(0.0f));
    auto& hero = *object->GetComponent<rw::PlayerController>();
    battle.squad->Players.emplace_back(&hero);
    hero.Initialize(0);
    hero.ultiTimer = 1000.0f; // the shot fires the ultimate itself
    return hero;
}

// A crescent of standing enemies in front of the squad.
void Crowd(HeroStage& battle, glm::vec3 centre, int count, float spread) {
    for (int i = 0; i < count; ++i) {
        float a = (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f) * spread;
        float r = 1.0f + 0.6f * static_cast<float>(i % 2);
        Foe(battle, centre + glm::vec3(std::sin(a) * r * 1.8f, 0.0f, std::cos(a) * r - 0.5f));
    }
}

// The fire mage walks through the crowd leaving its burning trail.
void FireTrail(Driver& driver) {
    HeroStage battle = Stage(driver);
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
    HeroStage battle = Stage(driver);
    Crowd(battle, {0, 0, 3.5f}, 7, 2.2f);
    rw::PlayerController& mage = Hero(battle, ObjectType::IceMage, {0, 0, -1.0f});
    driver.RunFor(0.8f);
    mage.isUltiActive = false;
    mage.SkillActive();
    driver.RunFor(1.6f);
}

// The necromancer's skeletons rise in green dust around it.
void SkeletonRise(Driver& driver) {
    HeroStage battle = Stage(driver);
    Crowd(battle, {0, 0, 4.5f}, 5, 2.0f);
    rw::PlayerController& necro = Hero(battle, ObjectType::NecromancerBig, {0, 0, 0.5f});
    driver.RunFor(0.8f);
    necro.SkillActive();
    driver.RunFor(0.8f);
}

// The three mages in a real run of the game scene, the fire mage's trail burning among the waves.
void RealBattle(Driver& driver) {
    constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
    returningPlayersRun(driver);
    auto running = [] { return rw::GameManager::Instance && rw::GameManager::Instance->IsGameStart(); };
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
    gallery.Add({"mage-heroes", [](Driver& d) { heroSheet(d, {rw::mageHeroPoolEntries}); }, sheetView()});
    gallery.Add({"mage-ulti-fire-trail", FireTrail, {}});
    gallery.Add({"mage-ulti-snow-storm", SnowStorm, {}});
    gallery.Add({"mage-ulti-skeleton-rise", SkeletonRise, {}});
    gallery.Add({"mage-battle", RealBattle, {}});
}

} // namespace playtest
