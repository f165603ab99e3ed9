// Every shooting and support hero kind, small and merged, from its real template against real
// enemies: it fights (damage, heal or buff), fires its ultimate and ends it, fights on after a
// pause in mid-ultimate and after a death and re-use from the pool; afterwards every shot is back
// in the pool and no buff is left over.
#include "HeroKindsScene.h"

#include "battlefield/projectiles/ArrowController.h"
#include "battlefield/projectiles/BaseProjectileController.h"
#include "battlefield/projectiles/ShotSkinLooks.h"
#include "characters/heroes/PowerBufferController.h"
#include "characters/heroes/RangedPlayerController.h"
#include "characters/heroes/SpeedBufferController.h"
#include "core/events/EventManager.h"
#include "menus/heroes/SkinManager.h"

using namespace chartest;
using rw::ObjectType;

namespace {

TEST_P(HeroKindsScene, FightsFiresItsUltimateEndsItAndFightsOnAfterAPauseAndAReuse) {
    rw::PlayerController& buddy = SpawnHero(ObjectType::Mushroom, {-1.0f, 0.0f, -1.0f});
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        rw::PlayerController& hero = SpawnHero(Kind(), {0.0f, 0.0f, 0.0f});
        hero.GameStart();
        buddy.GameStart();
        rw::EnemyController& foe = Foe({0.0f, 0.0f, 3.5f});
        buddy.health = buddy.maxHeath * 0.5f;
        hero.ultiTimer = 1.0f;
        int fired = 0, ended = 0;
        EXPECT_TRUE(RunAndWatch(3.0f, foe, buddy, hero, fired, ended)) << "it fought";
        EXPECT_GE(fired, 1) << "it fired its ultimate";
        EXPECT_GE(hero.timerValue, 0.0f);
        // A pause in the middle of whatever runs now, then on again.
        rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
        Run(0.5f);
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
        hero.GameStart(); // the run's resume, as the run manager passes it on
        buddy.GameStart();
        EXPECT_TRUE(RunAndWatch(8.0f, foe, buddy, hero, fired, ended)) << "it fights on";
        EXPECT_GE(ended, 1) << "it ended its ultimate";
        EXPECT_GE(fired, 2) << "and fired the next";
        foe.Die();
        hero.health = 1.0f;
        hero.ReceiveDamage(1000.0f, rw::AttackType::Default, 0.0f, 0, false); // falls, back to the pool
        Run(1.0f);
        EXPECT_FALSE(hero.Owner().ActiveSelf());
    }
    Run(3.0f);
    EXPECT_EQ(buddy.damageCount, 0) << "no power buff left over";
    EXPECT_EQ(buddy.speedCount, 0) << "no speed buff left over";
    for (auto* shot : world->FindObjectsOfType<rw::BaseProjectileController>())
        EXPECT_FALSE(shot->Owner().ActiveInHierarchy()) << shot->Owner().Name() << " still out";
}

// A hero wearing its second skin shoots in that skin's colours, its merged form too.
TEST_F(HeroScene, AHeroInItsSecondSkinShootsInItsSecondSkin) {
    auto& skins = game->Owner().AddComponent<rw::SkinManager>();
    game->SkinManager = skins;
    for (ObjectType kind : {ObjectType::Archer, ObjectType::Bomber})
        skins.AllSkins.push_back({.PlayerType = kind, .Index = 1, .Locked = {true, true}});
    for (ObjectType kind : {ObjectType::Archer, ObjectType::ArcherBig, ObjectType::Bomber, ObjectType::BomberBig}) {
        SCOPED_TRACE(engine::EnumName(kind));
        auto& hero = SpawnHero<rw::RangedPlayerController>(kind, {0.0f, 0.0f, 0.0f});
        hero.CreateProjectile();
        ASSERT_TRUE(hero.projectileController);
        rw::BaseProjectileController& shot = *hero.projectileController;
        if (const auto* arrow = dynamic_cast<const rw::ArrowController*>(&shot)) {
            EXPECT_EQ(arrow->arrow, arrow->arrowSkins.at(1));
            EXPECT_EQ(arrow->ultiArrow, arrow->projectileSkins.at(1));
            EXPECT_TRUE(arrow->arrow->ActiveSelf() && !arrow->arrowSkins.at(0)->ActiveSelf());
        } else {
            const auto* looks = shot.Owner().GetComponent<rw::ShotSkinLooks>();
            ASSERT_NE(looks, nullptr);
            EXPECT_EQ(looks->Worn(), 1);
        }
        shot.Reset();
        hero.Die();
        Run(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeroKindsScene,
                         ::testing::Combine(::testing::ValuesIn(rw::shooterHeroKinds()), ::testing::Bool()), KindName);

} // namespace
