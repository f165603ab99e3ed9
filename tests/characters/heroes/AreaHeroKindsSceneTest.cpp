// The bomber, havoc, spear guy and tank, small and merged with their upgrades, from their real
// templates against a real enemy: each fights, fires its ultimate, holds it through a pause, ends
// it and fights on, starts over at a chapter change in mid-ultimate, then does it all again on the
// same pooled object after a death; afterwards
// every bomb, smoke and dust cloud is home and nothing of an ultimate is left on the hero.
#include "HeroKindsScene.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "battlefield/projectiles/HavocProjectileContoller.h"
#include "characters/heroes/BomberController.h"
#include "characters/heroes/HavocController.h"
#include "characters/heroes/TankController.h"
#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace chartest;
using rw::ObjectType;

namespace {

constexpr float kLongPause = 6.0f; // seconds: longer than any of these ultimates lasts

struct AreaHeroKinds : HeroKindsScene {
    void SetUp() override {
        HeroKindsScene::SetUp();
        upgrades->Bomber_UltiCount = 3;
        upgrades->Havoc_RadiusCount = 1;
        upgrades->SpearGuy_SpearLevel = 2;
        upgrades->Tank_UltiCount = 2;
    }
    // The ultimate, or what it left behind that still has to go off: the bomber's TNT.
    static bool UltimateRunning(rw::PlayerController& hero) {
        if (auto* bomber = dynamic_cast<rw::BomberController*>(&hero))
            return hero.isUltiActive || bomber->bombParent->ActiveSelf();
        return hero.isUltiActive;
    }
    // Puts `object` first in its kind's queue, so that the next spawn re-uses it.
    void ReuseNext(ObjectType kind, const engine::SceneObject& object) {
        auto& queue = pool->PoolDictionary.at(kind);
        while (queue.front().Get() != &object) {
            engine::SceneObject* other = pool->SpawnFromPool(kind, glm::vec3(0.0f), glm::vec3(0.0f));
            ASSERT_NE(other, nullptr);
            pool->ReturnToPool(kind, *other);
        }
    }
    int ActiveNamed(const engine::SceneObject& object, std::string_view name) const {
        int count = object.ActiveInHierarchy() && object.Name() == name ? 1 : 0;
        for (const auto& child : object.Children())
            count += ActiveNamed(*child, name);
        return count;
    }
    int ActiveNamed(std::string_view name) const {
        int count = 0;
        for (const auto& root : world->ActiveScene()->Roots())
            count += ActiveNamed(*root, name);
        return count;
    }
    // The bomber's TNT and mini bombs rest hidden under it.
    static void ExpectBombsHome(rw::PlayerController& hero) {
        auto* bomber = dynamic_cast<rw::BomberController*>(&hero);
        if (!bomber) return;
        EXPECT_EQ(bomber->bombParent->Parent(), &hero.Owner());
        EXPECT_FALSE(bomber->bombParent->ActiveSelf());
        for (auto& mini : bomber->SecondLevelUlti) {
            EXPECT_EQ(mini.parent->Parent(), &hero.Owner());
            EXPECT_FALSE(mini.parent->ActiveSelf());
        }
    }
    // A hero set up afresh: no ultimate running, its bombs at home and no trail recorded.
    static void ExpectSetUpAfresh(rw::PlayerController& hero) {
        EXPECT_FALSE(hero.isUltiActive);
        ExpectBombsHome(hero);
        if (auto* havoc = dynamic_cast<rw::HavocController*>(&hero)) {
            EXPECT_FALSE(havoc->tracking);
            EXPECT_TRUE(havoc->trackedPositions.empty());
        }
    }
    // Fights `foe` frame by frame, for at most `seconds`, until the ultimate runs.
    void FightUntilTheUltimateRuns(float seconds, const rw::EnemyController& foe, rw::PlayerController& hero,
                                   int& fired, int& ended) {
        for (float t = 0.0f; t < seconds && !UltimateRunning(hero); t += kFrame)
            RunAndWatch(kFrame, foe, hero, hero, fired, ended);
    }
    void Pause() {
        game->isGameStart = false;
        rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
    }
    void Resume(rw::PlayerController& hero) {
        game->isGameStart = true;
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
        hero.GameStart(); // the run's resume, as the run manager passes it on
    }
};

TEST_P(AreaHeroKinds, FightsFiresItsUltimateHoldsItThroughAPauseEndsItAndFightsOnAfterADeathAndAReuse) {
    const engine::SceneObject* firstLife = nullptr;
    const float bigScale = Kind() == ObjectType::TankBig ? rw::TankController::kBigScale : 0.0f;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        if (firstLife) ReuseNext(Kind(), *firstLife);
        rw::PlayerController& hero = SpawnHero(Kind(), {0.0f, 0.0f, 0.0f});
        if (!firstLife) firstLife = &hero.Owner();
        ASSERT_EQ(&hero.Owner(), firstLife) << "the same pooled hero again";
        ExpectSetUpAfresh(hero);
        hero.GameStart();
        rw::EnemyController& foe = Foe({0.0f, 0.0f, 3.0f});
        hero.ultiTimer = 1.0f;
        if (bigScale > 0.0f) { // a tank that fell golden and grown is its own size again
            Run(rw::TankController::kGrowSeconds + 0.05f);
            EXPECT_EQ(hero.Owner().LocalScale(), glm::vec3(bigScale));
        }

        // It fights until its ultimate starts; a pause longer than the ultimate holds it.
        int fired = 0, ended = 0;
        bool fought = false;
        for (float t = 0.0f; t < 8.0f && fired == 0; t += kFrame)
            fought = RunAndWatch(kFrame, foe, hero, hero, fired, ended) || fought;
        ASSERT_EQ(fired, 1) << "it fired its ultimate";
        // A kind that cannot start it while running waits for its next attack.
        FightUntilTheUltimateRuns(5.0f, foe, hero, fired, ended);
        RunAndWatch(0.1f, foe, hero, hero, fired, ended);
        ASSERT_TRUE(UltimateRunning(hero));
        Pause();
        Run(kLongPause);
        EXPECT_TRUE(UltimateRunning(hero)) << "a pause holds the ultimate";
        Resume(hero);

        fought = RunAndWatch(12.0f, foe, hero, hero, fired, ended) || fought;
        EXPECT_TRUE(fought) << "it dealt damage";
        EXPECT_GE(ended, 1) << "it ended its ultimate";
        EXPECT_GE(fired, 2) << "and fired the next";
        const float before = foe.health;
        Run(3.0f);
        EXPECT_LT(foe.health, before) << "it fights on";

        // A chapter change in the middle of the next ultimate: the hero starts over and fights on.
        FightUntilTheUltimateRuns(8.0f, foe, hero, fired, ended);
        ASSERT_TRUE(UltimateRunning(hero));
        rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
        squad->CircleAreaController->radius = 6.0f; // the fixture's circle, which the squad re-read from its settings
        squad->CircleAreaController->speed = 5.0f;
        hero.Owner().SetPosition(glm::vec3(0.0f)); // on its slot of the new map, as the squad places it
        ExpectSetUpAfresh(hero);
        const int firedBefore = fired;
        hero.ultiTimer = 1.0f; // the set-up read the tuning's charge time again
        foe.Die();             // the old chapter's enemies leave; the new chapter's arrive
        rw::EnemyController& next = Foe({0.0f, 0.0f, 3.0f});
        next.SetSpeed(0.0f); // it stands inside the circle, which does not follow the heroes here
        const float beforeChapter = next.health;
        RunAndWatch(8.0f, next, hero, hero, fired, ended);
        EXPECT_GT(fired, firedBefore) << "an ultimate in the new chapter";
        EXPECT_LT(next.health, beforeChapter) << "it fights on in the new chapter";

        next.Die();
        hero.Die(); // falls mid-fight, whatever it was doing, and goes back to the pool
        Run(1.5f);
        EXPECT_FALSE(hero.Owner().ActiveSelf());
        ExpectBombsHome(hero);
    }
    Run(3.0f);
    EXPECT_TRUE(world->FindObjectsOfType<rw::BaseProjectileController>().empty()) << "a bomb still out";
    EXPECT_TRUE(world->FindObjectsOfType<rw::HavocProjectileContoller>().empty()) << "a smoke still out";
    EXPECT_EQ(ActiveNamed("DustParticle"), 0) << "a slam's dust still out";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AreaHeroKinds,
                         ::testing::Combine(::testing::ValuesIn(rw::areaHeroKinds()), ::testing::Bool()), KindName);

} // namespace
