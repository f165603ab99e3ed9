// The havoc smoke: nothing before its half-second fuse (real time, so also while paused), then
// every enemy within its radius is hurt, never flagged critical, the thrower heals once per enemy,
// and the spent smoke goes home once.
#include "../../characters/CharacterFixture.h"

#include "battlefield/projectiles/HavocProjectileContoller.h"
#include "characters/heroes/MushroomController.h"

using namespace chartest;
using rw::ObjectType;

namespace {

constexpr float kSturdy = 10000.0f;
constexpr float kDamage = 50.0f;
constexpr float kNoUpgradeRange = 3.0f; // no radius upgrade: 0 + 3

struct SmokeFixture : CharacterFixture {
    rw::PlayerController* hero = nullptr;
    void SetUp() override {
        CharacterFixture::SetUp();
        engine::SceneObject& templates = world->CreateObject("SmokeTemplates");
        templates.SetActive(false);
        engine::SceneObject& smoke = world->CreateObject("HavocProjectile", &templates);
        smoke.SetActive(false);
        auto& controller = smoke.AddComponent<rw::HavocProjectileContoller>();
        controller.SmokeParent = world->CreateObject("Smoke", &smoke);
        controller.SmokeBomb = world->CreateObject("Canister", &smoke);
        pool->Pools.push_back({ObjectType::HavocProjectile, smoke, 2, 0});
        pool->Initialize();
        hero = &SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0, 0, -8});
        hero->health = 100.0f;
    }
    rw::EnemyController& Sturdy(glm::vec3 at) {
        auto& enemy = SpawnEnemy(ObjectType::Dog, at);
        enemy.health = enemy.maxHeath = kSturdy;
        enemy.speed = 0.0f;
        return enemy;
    }
};

TEST_F(SmokeFixture, TheFuseBurnsInRealTimeAndTheBlastReachesItsRadiusOnly) {
    items->CappedLifeStealRate = 10.0f;
    auto& inside = Sturdy({2.9f, 0, 0});
    auto& edge = Sturdy({0, 0, 3.0f});
    auto& outside = Sturdy({-3.2f, 0, 0});
    Run(1.0f); // the enemies have risen; put them back where they stood
    inside.Owner().SetPosition({2.9f, 0, 0});
    edge.Owner().SetPosition({0, 0, 3.0f});
    outside.Owner().SetPosition({-3.2f, 0, 0});
    engine::SceneObject* object = pool->SpawnFromPool(ObjectType::HavocProjectile, {0, 0, 0}, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    auto& smoke = *object->GetComponent<rw::HavocProjectileContoller>();
    smoke.Initialize(kDamage, true, kNoUpgradeRange, hero);
    EXPECT_TRUE(smoke.SmokeBomb->ActiveSelf());
    world->SetTimeScale(0.0f); // a stopped clock holds the enemies, not the fuse
    Run(0.4f);
    EXPECT_EQ(inside.health, kSturdy);
    Run(0.15f);
    world->SetTimeScale(1.0f);
    EXPECT_FALSE(smoke.SmokeBomb->ActiveSelf());
    EXPECT_EQ(smoke.SmokeParent->LocalScale(), glm::vec3(kNoUpgradeRange));
    EXPECT_EQ(inside.health, kSturdy - kDamage);
    EXPECT_EQ(edge.health, kSturdy - kDamage);
    EXPECT_EQ(outside.health, kSturdy);
    EXPECT_EQ(hero->health, 110.0f); // 5 for each of the two caught
    Run(rw::HavocProjectileContoller::kSmokeFallback + 0.1f);
    EXPECT_EQ(Queued(ObjectType::HavocProjectile, *object), 1);
}

} // namespace
