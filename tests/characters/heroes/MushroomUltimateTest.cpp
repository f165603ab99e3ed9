// The mushroom's ultimate: the spin and its reach, the merged form's shadows and their formation
// points, the timer that a pause freezes, and the ways an ultimate ends early (death, chapter
// change) with every shadow back in the pool and the hero fighting on afterwards.
#include "../CharacterFixture.h"

#include "characters/draft/Level2CharacterCards.h"
#include "characters/heroes/MushroomController.h"
#include "characters/heroes/ShadowMushroomController.h"
#include "core/events/Vector2Args.h"

using namespace chartest;
using rw::ObjectType;

namespace {

constexpr float kBuffTime = 4.0f;    // seconds, the mushrooms' tuning
constexpr float kSturdy = 100000.0f; // enemy health that outlasts every spin

struct MushroomFixture : CharacterFixture {
    rw::Level2CharacterCards* upgrades = nullptr;
    void SetUp() override {
        CharacterFixture::SetUp();
        engine::SceneObject& cards = world->CreateObject("Cards");
        cards.SetActive(false); // the values only; no card bookkeeping
        upgrades = &cards.AddComponent<rw::Level2CharacterCards>();
        game->Level2CharacterCards = *upgrades;
    }
    rw::EnemyController& Sturdy(glm::vec3 at) {
        auto& enemy = SpawnEnemy(ObjectType::Dog, at);
        enemy.health = enemy.maxHeath = kSturdy;
        enemy.speed = 0.0f;
        return enemy;
    }
    // The ultimate as a full charge starts it: the charge has ended by then.
    static void Fire(rw::MushroomController& hero) {
        hero.StopRoutine("UltiCheck");
        hero.SkillActive();
    }
    int ShadowsOut() const {
        int out = 0;
        for (auto* shadow : world->FindObjectsOfType<rw::ShadowMushroomController>())
            out += shadow->Owner().ActiveInHierarchy() ? 1 : 0;
        return out;
    }
    // Every shadow the pool ever made waits in its queue exactly once.
    void ExpectShadowsHome() {
        EXPECT_EQ(ShadowsOut(), 0);
        for (auto& entry : pool->PoolDictionary.at(ObjectType::ShadowMushroom))
            EXPECT_EQ(Queued(ObjectType::ShadowMushroom, *entry), 1);
    }
};

struct ShadowCase {
    ObjectType kind;
    int shadowLevel;
    int expectedShadows;
};

struct MushroomKinds : MushroomFixture, ::testing::WithParamInterface<ShadowCase> {};

TEST_P(MushroomKinds, TheUltimateSpinsCallsItsShadowsEndsAndTheHeroFightsOn) {
    const ShadowCase c = GetParam();
    upgrades->Mushroom_ShadowLevel = c.shadowLevel;
    auto& hero = SpawnHero<rw::MushroomController>(c.kind, {0, 0, 0});
    auto& enemy = Sturdy({1.5f, 0, 0});

    Fire(hero);
    ASSERT_TRUE(hero.isUltiActive);
    Run(0.05f);
    EXPECT_EQ(ShadowsOut(), c.expectedShadows);
    ASSERT_EQ(hero.shadows.size(), static_cast<size_t>(c.expectedShadows));
    for (int i = 0; i < c.expectedShadows; ++i) // each at its own formation point
        EXPECT_EQ(hero.shadows[i]->Owner().Parent(), hero.stopPositions[i].Get());

    Run(1.0f);
    EXPECT_LT(enemy.health, kSturdy); // the spin hurts what stands close

    Run(kBuffTime);
    EXPECT_FALSE(hero.isUltiActive);
    EXPECT_TRUE(hero.shadows.empty());
    ExpectShadowsHome();

    // Charging again, and the ordinary swing still lands.
    const float before = enemy.health;
    hero.ApplyAttackEvent();
    EXPECT_LT(enemy.health, before);
    EXPECT_EQ(hero.damageCount, 0);
    EXPECT_EQ(hero.speedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, MushroomKinds,
                         ::testing::Values(ShadowCase{ObjectType::Mushroom, 2, 0},
                                           ShadowCase{ObjectType::MushroomBig, 0, 0},
                                           ShadowCase{ObjectType::MushroomBig, 2, 2},
                                           // more than the formation points: one shadow per point
                                           ShadowCase{ObjectType::MushroomBig, 9, 4}));

TEST_F(MushroomFixture, ASpinHitsEveryoneWithinTwoUnitsAndAShadowDealsAThird) {
    upgrades->Mushroom_ShadowLevel = 1;
    auto& hero = SpawnHero<rw::MushroomController>(ObjectType::MushroomBig, {0, 0, 0});
    auto& near = Sturdy({1.9f, 0, 0});
    auto& far = Sturdy({0, 0, 2.5f});
    Run(1.0f); // the enemies have risen from the ground
    hero.isUltiActive = true;
    hero.ApplyAttackEvent();
    EXPECT_EQ(near.health, kSturdy - hero.ultiPower);
    EXPECT_EQ(far.health, kSturdy);

    hero.isUltiActive = false;
    Fire(hero);
    Run(0.05f);
    ASSERT_EQ(hero.shadows.size(), 1u);
    rw::ShadowMushroomController& shadow = *hero.shadows[0];
    shadow.Owner().SetPosition({6.0f, 0, 6.0f});
    auto& lonely = Sturdy({6.5f, 0, 6.0f});
    Run(1.0f);
    const float before = lonely.health;
    shadow.ApplyAttackEvent();
    EXPECT_EQ(lonely.health, before - static_cast<float>(shadow.ultiPower) / 3.0f);
}

TEST_F(MushroomFixture, APauseFreezesTheTimerButNotTheSpin) {
    auto& hero = SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0, 0, 0});
    auto& enemy = Sturdy({1.0f, 0, 0});
    Fire(hero);
    Run(1.0f);
    game->isGameStart = false;
    const float before = enemy.health;
    Run(kBuffTime * 2.0f);
    EXPECT_TRUE(hero.isUltiActive);
    EXPECT_LT(enemy.health, before); // the intake decides what a paused hit does; here it counts
    game->isGameStart = true;
    Run(kBuffTime - 1.0f + 0.1f);
    EXPECT_FALSE(hero.isUltiActive);
}

TEST_F(MushroomFixture, AChapterChangeSendsTheShadowsHomeOnceAndLeavesThemAsleep) {
    upgrades->Mushroom_ShadowLevel = 3;
    auto& hero = SpawnHero<rw::MushroomController>(ObjectType::MushroomBig, {0, 0, 0});
    Fire(hero);
    Run(0.5f);
    ASSERT_EQ(ShadowsOut(), 3);
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    EXPECT_FALSE(hero.isUltiActive);
    ExpectShadowsHome();
    for (auto* shadow : world->FindObjectsOfType<rw::ShadowMushroomController>())
        EXPECT_FALSE(shadow->isUltiActive);
    Run(1.0f);
    ExpectShadowsHome();

    Fire(hero); // the next chapter's ultimate calls a fresh set
    Run(0.1f);
    EXPECT_EQ(ShadowsOut(), 3);
}

TEST_F(MushroomFixture, DeathMidUltimateFreesTheShadowsAndAReusedHeroSpinsAgain) {
    upgrades->Mushroom_ShadowLevel = 2;
    auto* hero = &SpawnHero<rw::MushroomController>(ObjectType::MushroomBig, {0, 0, 0});
    engine::SceneObject& object = hero->Owner();
    Fire(*hero);
    Run(0.5f);
    hero->ReceiveDamage(100000.0f, rw::AttackType::Default, 0, 0, false);
    Run(0.1f);
    ExpectShadowsHome();
    EXPECT_EQ(Queued(ObjectType::MushroomBig, object), 1);

    hero = &SpawnHero<rw::MushroomController>(ObjectType::MushroomBig, {0, 0, 0});
    ASSERT_EQ(&hero->Owner(), &object);
    EXPECT_FALSE(hero->isUltiActive);
    auto& enemy = Sturdy({1.0f, 0, 0});
    Fire(*hero);
    Run(1.0f);
    EXPECT_EQ(ShadowsOut(), 2);
    EXPECT_LT(enemy.health, kSturdy);
    Run(kBuffTime);
    ExpectShadowsHome();
}

TEST_F(MushroomFixture, TheStickSteersShadowsAndItsReleaseMakesEveryonePickATarget) {
    upgrades->Mushroom_ShadowLevel = 2;
    auto& hero = SpawnHero<rw::MushroomController>(ObjectType::MushroomBig, {0, 0, 0});
    Fire(hero);
    Run(0.05f);
    int noMovement = 0;
    struct Counter : engine::Component {
        RW_COMPONENT(Counter)
        int* count = nullptr;
        void Count() { ++*count; }
    };
    auto& counter = world->CreateObject("Counter").AddComponent<Counter>();
    counter.count = &noMovement;
    rw::EventManager::RegisterEvent(rw::EventTypes::NoMovement, &counter, &Counter::Count);
    squad->enemies.clear();
    rw::Vector2Args still(0.0f, 0.0f);
    rw::EventManager::InvokeEvent(rw::EventTypes::NoInput, still);
    EXPECT_EQ(noMovement, 0); // nobody to pick
    auto& enemy = Sturdy({3.0f, 0, 0});
    squad->enemies.emplace_back(enemy.Owner());
    rw::EventManager::InvokeEvent(rw::EventTypes::NoInput, still);
    EXPECT_EQ(noMovement, 1);
    rw::EventManager::UnregisterEvent(rw::EventTypes::NoMovement, &counter, &Counter::Count);
}

} // namespace
