// The small enemy kinds: the slime's split and drops, its melt on a won chapter (also when the
// run no longer runs, without costing its next life the drops), the gold skeleton's level-up
// in place with its bar, and the ranged enemy's projectile in hand.
#include "CharacterFixture.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/enemies/EnemyVariables.h"
#include "characters/enemies/RangedEnemyController.h"
#include "characters/enemies/SkeletonGoldController.h"
#include "characters/enemies/SlimeController.h"
#include "engine/ui/Slider.h"

using namespace chartest;
using rw::ObjectType;

namespace {

// Adds an inactive parent for the templates built here, so a copy can be taken apart and given
// another behaviour without counting as an enemy on the field.
struct KindsFixture : CharacterFixture {
    engine::SceneObject* shelf = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        shelf = &world->CreateObject("KindTemplates");
        shelf->SetActive(false);
        // The count is static and outlives a test, so it starts again from zero here.
        CountingShot::launches = 0;
    }

    // A copy of the `from` template whose behaviour is replaced by `Kind`, pooled as `kind`.
    template <class Kind> Kind& Recast(ObjectType from, ObjectType kind, int32_t size = 8) {
        // `from` must already have an entry in the pool's list: the pointer is dereferenced right
        // after the search. With several entries of one type the last one is used.
        const engine::SceneObject* source = nullptr;
        for (auto& entry : pool->Pools)
            if (entry.Type == from) source = entry.Template.Get();
        engine::SceneObject& copy = world->Instantiate(*source, shelf);
        copy.SetName(std::string(engine::EnumName(kind)));
        // A frame runs between the removal and the new behaviour, so that later lookups of the
        // enemy controller on the copy find only `Kind`.
        world->Destroy(*copy.GetComponent<rw::EnemyController>());
        world->Step(kFrame);
        auto& variables = *copy.GetComponent<rw::EnemyVariables>();
        // The copy starts with the kind of its source, so its variables must be relabelled as well
        // as its name.
        variables.ObjectType = kind;
        auto& controller = copy.AddComponent<Kind>();
        controller.enemyVariables = variables;
        UsePoolTemplate(kind, copy, size);
        return controller;
    }

    // Counts live enemies only: the registry may hold empty references and enemies that are
    // already switched off, and both add nothing. The condition of the `?:` is the whole `&&`
    // chain.
    int Active(ObjectType kind) const {
        int n = 0;
        for (auto& e : registry->enemies)
            n += e && e->Owner().ActiveInHierarchy() && e->GetObjectType() == kind ? 1 : 0;
        return n;
    }
};

// One big slime leaves two medium ones and these leave four small ones, so 1 + 2 + 4 = 7 deaths
// are reported. Only four orbs come out in all.
TEST_F(KindsFixture, ABigSlimeEndsAsFourSmallOnesFourOrbsAndNoMore) {
    for (auto [kind, name] : {std::pair{ObjectType::SlimeBig, "big"},
                              {ObjectType::SlimeMedium, "medium"},
                              {ObjectType::SlimeSmall, "small"}}) {
        (void)name;
        // All three sizes are registered before the pool is initialized, because a split draws the
        // next size from it.
        Recast<rw::SlimeController>(ObjectType::Dog, kind);
    }
    pool->Initialize();
    SpawnHero(ObjectType::Mushroom, {0, 0, 0});
    auto& big = SpawnEnemy<rw::SlimeController>(ObjectType::SlimeBig, {8, 0, 8});
    Run(1.0f);
    int orbsBefore = OrbsOut();
    big.ReceiveDamage(big.health + 1, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(Active(ObjectType::SlimeMedium), 2);
    EXPECT_EQ(OrbsOut(), orbsBefore) << "a big slime drops nothing itself";
    Run(1.5f);
    for (ObjectType size : {ObjectType::SlimeMedium, ObjectType::SlimeSmall}) {
        // The victims are collected before any is hit. A killed medium slime spawns small ones at
        // once, which can change the registry while a loop still walks over it.
        std::vector<rw::EnemyController*> living;
        for (auto& e : registry->enemies)
            if (e && e->Owner().ActiveInHierarchy() && e->GetObjectType() == size) living.push_back(e.Get());
        for (auto* slime : living)
            slime->ReceiveDamage(slime->health + 1, rw::AttackType::Default, 0, 0, false);
        Run(1.5f);
    }
    EXPECT_EQ(Active(ObjectType::SlimeSmall), 0);
    EXPECT_EQ(OrbsOut() - orbsBefore, 4);
    EXPECT_EQ(watch->enemyDead, 7);
}

TEST_F(KindsFixture, AMeltAfterTheRunEndedLeavesTheNextLifeItsDrops) {
    // With a pool of one, the second spawn has to hand out the same slime, which lets the test
    // look for state left over from its first life.
    Recast<rw::SlimeController>(ObjectType::Dog, ObjectType::SlimeSmall, 1);
    pool->Initialize();
    SpawnHero(ObjectType::Mushroom, {0, 0, 0});
    auto& slime = SpawnEnemy<rw::SlimeController>(ObjectType::SlimeSmall, {8, 0, 8});
    Run(1.0f);
    // The flag drops before the win is announced, so the melt happens while the run is already
    // stopped.
    game->isGameStart = false;
    int orbs = OrbsOut();
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_EQ(watch->enemyDead, 1) << "melted once, without a split";
    EXPECT_EQ(OrbsOut(), orbs);
    game->isGameStart = true;
    auto& again = SpawnEnemy<rw::SlimeController>(ObjectType::SlimeSmall, {8, 0, 8});
    EXPECT_EQ(&again, &slime) << "the same slime from the pool";
    // The forced death of the first life must be cleared on reuse; the orb counted at the end
    // shows that an ordinary death drops again.
    EXPECT_FALSE(again.dieForce);
    Run(1.0f);
    again.ReceiveDamage(again.health + 1, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(OrbsOut(), orbs + 1);
}

TEST_F(KindsFixture, AGoldSkeletonLevelsUpInPlaceAndItsBarFollows) {
    auto& gold = Recast<rw::SkeletonGoldController>(ObjectType::Skeleton, ObjectType::SkeletonMiniBoss);
    engine::SceneObject& bar = world->CreateObject("Bar", &gold.Owner());
    // The bar hangs under the template and is assigned before the pool is initialized, so that the
    // spawned skeleton has a slider to check.
    gold.HealthSlider = bar.AddComponent<engine::ui::Slider>();
    pool->Initialize();
    auto& skeleton = SpawnEnemy<rw::SkeletonGoldController>(ObjectType::SkeletonMiniBoss, {8, 0, 8});
    // The size varies between 1 and 1.5, so the value of this spawn is kept to compare with after
    // the level-up.
    float scale = skeleton.Owner().LocalScale().x;
    EXPECT_GE(scale, 1.0f);
    EXPECT_LE(scale, 1.5f);
    Run(1.0f);
    glm::vec3 at = skeleton.Owner().Position();
    // The hit takes the health below full first. Otherwise the later check for full health could
    // pass without any refill.
    skeleton.ReceiveDamage(10, rw::AttackType::Default, 0, 0, false);
    rw::EventManager::InvokeEvent(rw::EventTypes::EnemyLevelUp);
    EXPECT_EQ(skeleton.level, 1);
    EXPECT_EQ(skeleton.health, skeleton.maxHeath);
    EXPECT_GT(skeleton.maxHeath, 0.0f);
    EXPECT_FLOAT_EQ(skeleton.HealthSlider->maxValue, skeleton.maxHeath);
    EXPECT_FLOAT_EQ(skeleton.HealthSlider->Value(), skeleton.health);
    EXPECT_FLOAT_EQ(skeleton.Owner().LocalScale().x, scale);
    EXPECT_EQ(skeleton.Owner().Position(), at);
    EXPECT_TRUE(skeleton.Owner().ActiveSelf());
}

TEST_F(KindsFixture, ARangedEnemyThrowsWhatItHoldsAndReturnsItAtDeath) {
    Recast<rw::RangedEnemyController>(ObjectType::Skeleton, ObjectType::SkeletonArcher);
    engine::SceneObject& bolt = world->CreateObject("Bolt", shelf);
    bolt.AddComponent<CountingShot>();
    UsePoolTemplate(ObjectType::MucusProjectile, bolt, 4, 4);
    pool->Initialize();
    auto& archer = SpawnEnemy<rw::RangedEnemyController>(ObjectType::SkeletonArcher, {8, 0, 8});
    archer.ThrowProjectileEvent();
    archer.ThrowProjectileEvent();
    EXPECT_EQ(CountingShot::launches, 2) << "each throw without a prepared projectile makes its own";
    archer.CreateProjectile();
    archer.CreateProjectile(); // the first one in hand goes back first
    ASSERT_TRUE(archer.projectileController);
    engine::SceneObject& held = archer.projectileController->Owner();
    archer.ReceiveDamage(archer.health + 1, rw::AttackType::Default, 0, 0, false);
    EXPECT_FALSE(held.ActiveSelf()) << "a projectile in hand goes back with its dead thrower";
    // Of four bolts two are thrown, leaving two. The first prepared one leaves one, the second
    // swaps with it and still leaves one, and the death brings the held bolt back: two again.
    EXPECT_EQ(pool->PoolDictionary.at(ObjectType::MucusProjectile).size(), 2u) << "only the two thrown are out";
}

} // namespace
