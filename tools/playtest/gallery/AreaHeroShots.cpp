// The area and melee heroes' ultimates at work on a patch of meadow against a row of real
// enemies: the bomber's TNT on its fuse with its marker and then its blast with the mini bombs,
// the havoc's poison trail, the spear guy's thrust and the golden tank with its ground slams.
#include "characters/draft/Level2CharacterCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/BomberController.h"
#include "characters/heroes/HavocController.h"
#include "characters/heroes/SpearGuyController.h"
#include "characters/heroes/TankController.h"
#include "content/characters/AreaHeroTemplates.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/pool/ObjectPool.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <functional>

namespace playtest {

namespace {

using engine::SceneObject;
using rw::ObjectType;

constexpr int kMerge = 3; // three of a kind make the Big form
constexpr StageView kView{.eye = {0, 14, -9}, .look = {0, 0, 3.5f}, .fieldOfView = 48.0f, .ground = 14.0f};

template <class Hero> Hero& SpawnHero(HeroStage& scene, ObjectType kind, glm::vec3 at) {
    SceneObject* object = scene.pool->SpawnFromPool(kind, at, glm::vec3(0.0f));
    auto& hero = *object->GetComponent<Hero>();
    hero.Initialize(0); // nothing here asks it to pick a target: it does what the shot asks
    return hero;
}

// A crowd in front of the hero: rows of dogs and skeletons.
void Crowd(HeroStage& scene, float from, int rows) {
    for (int row = 0; row < rows; ++row)
        for (int i = -2; i <= 2; ++i)
            standingEnemy(scene, (row + i) % 2 ? ObjectType::Dog : ObjectType::Skeleton,
                          {1.3f * static_cast<float>(i) + 0.4f * static_cast<float>(row % 2), 0.0f,
                           from + 1.6f * static_cast<float>(row)});
}

std::vector<rw::ObjectPool::Pool> AreaShots(SceneObject& templates, const rw::CharacterTuning&) {
    return rw::areaShotPoolEntries(templates);
}

GalleryShot Shot(const char* name, std::function<void(Driver&, HeroStage&)> play) {
    return {name,
            [play](Driver& driver) {
                HeroStage scene = heroStage(driver, kView, {rw::areaHeroPoolEntries, AreaShots});
                play(driver, scene);
            },
            {}};
}

void BomberFuse(Driver& driver, HeroStage& scene) {
    scene.upgrades->Bomber_UltiCount = 4;
    Crowd(scene, 4.0f, 3);
    driver.RunFor(0.8f); // the enemies have risen
    auto& hero = SpawnHero<rw::BomberController>(scene, ObjectType::BomberBig, {0, 0, -1.0f});
    hero.UseSkill();
    driver.RunFor(1.7f); // in flight, then burning on the ground with its marker
}

void BomberBlast(Driver& driver, HeroStage& scene) {
    BomberFuse(driver, scene);
    driver.RunFor(1.1f); // gone off; the mini bombs fly out and start to burn
}

void HavocTrail(Driver& driver, HeroStage& scene) {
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

void SpearThrust(Driver& driver, HeroStage& scene) {
    scene.upgrades->SpearGuy_SpearLevel = 3;
    Crowd(scene, 2.0f, 3);
    driver.RunFor(0.8f);
    auto& hero = SpawnHero<rw::SpearGuyController>(scene, ObjectType::SpearGuyBig, {0, 0, -1.0f});
    hero.SkillActive();
    driver.RunFor(0.6f); // the leap, then the thrust along the line
}

void TankSlams(Driver& driver, HeroStage& scene) {
    scene.upgrades->Tank_UltiCount = 3;
    Crowd(scene, 2.0f, 2);
    standingEnemy(scene, ObjectType::Dog, {0, 0, 9.0f});
    standingEnemy(scene, ObjectType::Dog, {1.0f, 0, 13.0f});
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
    returningPlayersRun(driver);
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
