// Every mage kind and the necromancer, small and merged, from its real template against real
// enemies: it fights, fires its ultimate, holds it through a pause, ends it and fires the next,
// and again after a chapter change in mid-ultimate; it falls in the middle of an ultimate and
// comes back from the pool to do it all again. Afterwards every shot, storm and skeleton is back
// in the pool and no buff is left over.
#include "../CharacterFixture.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/heroes/IceMageController.h"
#include "characters/heroes/NecromancerSkeletonController.h"
#include "content/characters/MageTemplates.h"
#include "engine/data/Reflect.h"
#include "engine/render/TrailRenderer.h"

#include <string>

using namespace chartest;
using rw::ObjectType;

namespace {

constexpr float kEnemyHealth = 100000.0f;
constexpr float kPauseSeconds = 2.0f;
constexpr float kFightOnSeconds = 2.0f;
constexpr float kCircleRadius = 6.0f; // the fixture's circle

struct MageKindsScene : CharacterFixture, ::testing::WithParamInterface<std::tuple<ObjectType, bool>> {
    engine::SceneObject* templates = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        templates = &TemplateHolder("MageTemplates");
        AddPools(rw::magePoolEntries(*templates, rw::CharacterTuning::Load()));
        pool->Pools.push_back({ObjectType::DamageTest, world->CreateObject("Number", templates), 4, 0});
        auto& upgrades = game->Owner().AddComponent<rw::Level2CharacterCards>();
        upgrades.FireMage_BurnCount = 1; // the merged mage's spreading burn is in play
        game->Level2CharacterCards = upgrades;
        pool->Initialize();
        registry->Initialize(); // fallen enemies leave the registry, as at a run start
    }
    ObjectType Kind() const {
        auto [small, big] = GetParam();
        if (!big) return small;
        return *engine::EnumFromName<ObjectType>(std::string(engine::EnumName(small)) + "Big");
    }
    rw::EnemyController& Foe(glm::vec3 at) {
        rw::EnemyController& enemy = SpawnEnemy(ObjectType::Dog, at);
        enemy.health = enemy.maxHeath = kEnemyHealth;
        enemy.speed = enemy.firstSpeed = 0.0f;
        enemy.SetSpeed(0.0f);
        enemy.damage = 0.0f; // it stands and takes
        return enemy;
    }
    // Runs until `done` holds or `seconds` have passed; tells whether it held.
    template <class Done> bool RunUntil(float seconds, Done done) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (done()) return true;
            world->Step(kFrame);
        }
        return done();
    }
    void Pause() {
        game->isGameStart = false;
        rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
    }
    void Resume() {
        game->isGameStart = true;
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
    }
    // Every object the pool made that matches `is`, wherever it is, active or not.
    template <class Is>
    void Gather(const engine::SceneObject& object, Is is, std::vector<const engine::SceneObject*>& out) const {
        if (&object == templates) return; // the templates themselves are never handed out
        for (const auto& entry : pool->Pools)
            if (entry.Template.Get() == &object) return;
        if (static_cast<bool>(is(object))) out.push_back(&object);
        for (const auto& child : object.Children())
            Gather(*child, is, out);
    }
    // Each such object waits under the pool again, switched off.
    template <class Is> void ExpectAllBack(const char* what, Is is) const {
        std::vector<const engine::SceneObject*> found;
        for (const auto& root : world->ActiveScene()->Roots())
            Gather(*root, is, found);
        EXPECT_FALSE(found.empty()) << what;
        for (const engine::SceneObject* object : found) {
            EXPECT_TRUE(object->IsChildOf(pool->Owner())) << what << " " << object->Name() << " left out";
            EXPECT_FALSE(object->ActiveSelf()) << what << " " << object->Name();
        }
    }
};

TEST_P(MageKindsScene, FightsFiresHoldsThroughAPauseEndsAndFightsOnAlsoAfterFallingMidUltimate) {
    rw::PlayerController& buddy = SpawnHero(ObjectType::FireMage, {-1.5f, 0.0f, -1.0f});
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        rw::PlayerController& hero = SpawnHero(Kind(), {0.0f, 0.0f, 0.0f});
        rw::EnemyController& foe = Foe({0.0f, 0.0f, 3.5f});
        hero.ultiTimer = 1.0f;
        buddy.ultiTimer = 1000.0f;
        const engine::SceneObject* self = &hero.Owner();

        ASSERT_TRUE(RunUntil(8.0f, [&] { return hero.isUltiActive; })) << "it fired its ultimate";
        Pause();
        Run(kPauseSeconds);
        EXPECT_TRUE(hero.isUltiActive) << "the pause holds the ultimate";
        Resume();
        ASSERT_TRUE(RunUntil(10.0f, [&] { return !hero.isUltiActive; })) << "it ended its ultimate";
        EXPECT_LT(foe.health, kEnemyHealth) << "it fought";
        const float before = foe.health;
        Run(kFightOnSeconds);
        EXPECT_LT(foe.health, before) << "it fought on";
        ASSERT_TRUE(RunUntil(10.0f, [&] { return hero.isUltiActive; })) << "and fired the next";
        // A chapter change in mid-ultimate: everyone starts the chapter afresh, the skeletons stay.
        const size_t members = squad->Players.size();
        rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
        squad->CircleAreaController->radius = kCircleRadius; // the fixture's squad has no tuning to set it up
        squad->enemies.emplace_back(foe.Owner());            // the new chapter's foe walks in
        EXPECT_FALSE(hero.isUltiActive);
        EXPECT_EQ(squad->Players.size(), members);
        if (auto* ice = dynamic_cast<rw::IceMageController*>(&hero)) {
            EXPECT_FALSE(ice->spawnedNado);
        }
        hero.ultiTimer = 1.0f;
        ASSERT_TRUE(RunUntil(10.0f, [&] { return hero.isUltiActive; })) << "it fires again in the new chapter";
        if (auto* ice = dynamic_cast<rw::IceMageController*>(&hero)) {
            // Falls in the middle of its skill clip or its storm.
            RunUntil(1.0f, [&] { return static_cast<bool>(ice->spawnedNado); });
            EXPECT_TRUE(ice->spawnedNado);
        }
        hero.health = 1.0f;
        hero.ReceiveDamage(1000.0f, rw::AttackType::Default, 0.0f, 0, false);
        EXPECT_FALSE(self->ActiveSelf()) << "back to the pool";
        foe.Die();
        Run(1.0f);
    }
    // The skeletons stay until they fall; here they do.
    for (auto* skeleton : world->FindObjectsOfType<rw::NecromancerSkeletonController>())
        skeleton->ReceiveDamage(100000.0f, rw::AttackType::Default, 0.0f, 0, false);
    buddy.ReceiveDamage(100000.0f, rw::AttackType::Default, 0.0f, 0, false);
    Run(3.0f);
    ExpectAllBack("shots", [](const engine::SceneObject& o) { return o.GetComponent<rw::BaseProjectileController>(); });
    if (std::get<0>(GetParam()) == ObjectType::IceMage)
        ExpectAllBack("storms", [](const engine::SceneObject& o) { return o.Name().starts_with("SnowStorm"); });
    if (std::get<0>(GetParam()) == ObjectType::Necromancer)
        ExpectAllBack("skeletons",
                      [](const engine::SceneObject& o) { return o.GetComponent<rw::NecromancerSkeletonController>(); });
    for (auto* trail : world->FindObjectsOfType<engine::TrailRenderer>())
        EXPECT_FALSE(trail->Owner().ActiveInHierarchy() && trail->Enabled()) << "a fire trail burns on";
    EXPECT_EQ(buddy.damageCount, 0) << "no power buff left over";
    EXPECT_EQ(buddy.speedCount, 0) << "no speed buff left over";
    EXPECT_EQ(watch->playerDead, 3) << "the hero's two lives and its companion; skeletons raise none";
}

std::string KindName(const ::testing::TestParamInfo<std::tuple<ObjectType, bool>>& info) {
    return std::string(engine::EnumName(std::get<0>(info.param))) + (std::get<1>(info.param) ? "Big" : "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, MageKindsScene,
                         ::testing::Combine(::testing::ValuesIn(rw::mageHeroKinds()), ::testing::Bool()), KindName);

} // namespace
