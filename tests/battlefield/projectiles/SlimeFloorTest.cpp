// The slime puddle: armed after 0.7 s of real time, a bite on every hero in it at once and every
// 0.5 s after, a lifetime that counts only running time, one bite chain however often the run
// resumes, no start while paused, and gone at a chapter change or a win.
#include "../../characters/CharacterFixture.h"

#include "battlefield/projectiles/SlimeFloorController.h"
#include "characters/heroes/MushroomController.h"

using namespace chartest;
using rw::ObjectType;

namespace {

constexpr int kBite = 10;
constexpr float kLifetime = 1.8f; // seconds of running time

struct SlimeFixture : CharacterFixture {
    rw::PlayerController* hero = nullptr;
    rw::PlayerController* outside = nullptr;
    void SetUp() override {
        CharacterFixture::SetUp();
        engine::SceneObject& templates = world->CreateObject("SlimeTemplates");
        templates.SetActive(false);
        engine::SceneObject& floor = world->CreateObject("SlimeFloor", &templates);
        floor.SetActive(false);
        auto& slime = floor.AddComponent<rw::SlimeFloorController>();
        slime.FloorParent = world->CreateObject("Puddle", &floor);
        slime.slimeFloorSettings = {.Radius = 2, .Damage = kBite, .Duration = kLifetime};
        UsePoolTemplate(ObjectType::SlimeFloor, floor, 2);
        pool->Initialize();
        hero = &SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0.5f, 0, 0});
        outside = &SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {5, 0, 5});
    }
    rw::SlimeFloorController& Puddle() {
        engine::SceneObject* object = pool->SpawnFromPool(ObjectType::SlimeFloor, {0, 0, 0}, {0, 0, 0});
        EXPECT_NE(object, nullptr);
        auto& slime = *object->GetComponent<rw::SlimeFloorController>();
        slime.Initialize();
        return slime;
    }
    float Bitten() const { return hero->maxHeath - hero->health; }
    void Pause() {
        game->isGameStart = false;
        rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
    }
    void Resume() {
        game->isGameStart = true;
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
    }
};

TEST_F(SlimeFixture, BitesFromArmingEveryHalfSecondUntilItsLifetimeEnds) {
    rw::SlimeFloorController& slime = Puddle();
    Run(0.6f);
    EXPECT_EQ(Bitten(), 0.0f);
    Run(0.15f);
    EXPECT_EQ(Bitten(), kBite);
    Run(0.5f);
    EXPECT_EQ(Bitten(), 2 * kBite);
    Run(kLifetime);
    EXPECT_EQ(Queued(ObjectType::SlimeFloor, slime.Owner()), 1);
    const float total = Bitten();
    EXPECT_EQ(total, 4 * kBite); // at 0, 0.5, 1.0 and 1.5 s of its armed life
    EXPECT_EQ(outside->health, outside->maxHeath);
    Run(1.0f);
    EXPECT_EQ(Bitten(), total);
}

TEST_F(SlimeFixture, APauseStopsTheBitesAndResumeBitesAtOnceButOnlyOnce) {
    rw::SlimeFloorController& slime = Puddle();
    Run(0.75f); // one bite
    Pause();
    Run(3.0f);
    EXPECT_EQ(Bitten(), kBite);
    Resume();
    Resume();                       // a second resume keeps one bite chain
    EXPECT_EQ(Bitten(), 3 * kBite); // two resumes, one bite each, then one chain
    Run(0.3f);
    EXPECT_EQ(Bitten(), 3 * kBite);
    Run(0.25f);
    EXPECT_EQ(Bitten(), 4 * kBite);
    EXPECT_TRUE(slime.Owner().ActiveSelf()); // paused time did not count
}

TEST_F(SlimeFixture, ArmedDuringAPauseItWaitsForTheRun) {
    Pause();
    rw::SlimeFloorController& slime = Puddle();
    Run(1.0f);
    EXPECT_TRUE(slime.IsArmed());
    EXPECT_EQ(Bitten(), 0.0f);
    Resume();
    EXPECT_EQ(Bitten(), kBite);
}

struct SlimeEnds : SlimeFixture, ::testing::WithParamInterface<rw::EventTypes> {};

TEST_P(SlimeEnds, TheRunsEndRemovesThePuddleAndCancelsItsArming) {
    rw::SlimeFloorController& armed = Puddle();
    Run(1.0f);
    rw::SlimeFloorController& fresh = Puddle();
    rw::EventManager::InvokeEvent(GetParam());
    EXPECT_EQ(Queued(ObjectType::SlimeFloor, armed.Owner()), 1);
    EXPECT_EQ(Queued(ObjectType::SlimeFloor, fresh.Owner()), 1);
    const float bitten = Bitten();
    Run(1.0f);
    EXPECT_EQ(Bitten(), bitten);
    EXPECT_FALSE(fresh.IsArmed());
}

INSTANTIATE_TEST_SUITE_P(Events, SlimeEnds, ::testing::Values(rw::EventTypes::ChapterUp, rw::EventTypes::Win));

} // namespace
