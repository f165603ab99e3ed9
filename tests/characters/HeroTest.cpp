// The hero base: stats from tuning, ticks on the bar, damage intake rules, melee hits with
// critical, berserker and life steal, death once per life, and pausing.
#include "CharacterFixture.h"

#include "characters/heroes/MushroomController.h"
#include "characters/heroes/PlayerVariables.h"
#include "core/events/IntArgs.h"
#include "core/events/IntBoolArgs.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

using namespace chartest;
using rw::ObjectType;

namespace {

// Every test starts with one warrior at the origin. The pointer does not own it, and it stays
// usable after a death because the pool only switches the object off.
struct HeroFixture : CharacterFixture {
    rw::PlayerController* hero = nullptr;
    void SetUp() override {
        CharacterFixture::SetUp();
        hero = &SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0, 0, 0});
    }
    // Returns the hero's own variables by reference, so a tuning value changed through it counts
    // from the next `Initialize` on.
    rw::PlayerVariables& Vars() { return *hero->playerVariables; }
};

TEST_F(HeroFixture, StatsComeFromTuningAndTicksMarkEveryHundredHealth) {
    EXPECT_EQ(hero->maxHeath, 300.0f);
    EXPECT_EQ(hero->health, 300.0f);
    EXPECT_EQ(hero->damage, 22.0f);
    EXPECT_EQ(hero->stateType, rw::CharacterSituationType::Movement);
    // One tick stands for each full hundred: 300 health gives three, 250 gives two and 99 gives
    // none.
    EXPECT_EQ(hero->segments.size(), 3u);

    Vars().PlayerSettings.Health = 250;
    hero->Initialize(0);
    ASSERT_EQ(hero->segments.size(), 2u); // the earlier ticks are gone, the new ones stand
    // The ticks are spread in proportion to the health: 100 of 250 is two fifths of the bar, so 56
    // and 112 match a length of 140.
    EXPECT_FLOAT_EQ(hero->segments[0]->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x, 56.0f);
    EXPECT_FLOAT_EQ(hero->segments[1]->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x, 112.0f);
    Vars().PlayerSettings.Health = 99;
    hero->Initialize(0);
    EXPECT_TRUE(hero->segments.empty());
}

TEST_F(HeroFixture, BonusesRaiseDamageAndTheUltimateCountsTheDoorTwice) {
    // The item bonus of 50 and the door's 10 make a damage rate of 60, so 22 x 1.6 = 35.2. The
    // ultimate adds the door again: 50 + 10 + 10 = 70. The door's 40 health goes straight on top
    // of 300.
    items->CappedDamage = 50; // percent
    squad->ExtraDoorPower = 10;
    squad->ExtraDoorHealth = 40;
    hero->Initialize(0);
    EXPECT_EQ(hero->maxHeath, 340.0f);
    EXPECT_EQ(hero->damageRate, 60.0f);
    EXPECT_FLOAT_EQ(hero->damage, 22.0f * 1.6f);
    EXPECT_EQ(hero->ultiPowerRate, 70.0f);
    EXPECT_EQ(hero->ultiPower, 51); // 30 x 1.7
}

TEST_F(HeroFixture, ArmourTruncatesPortalAndGhostIgnoreHits) {
    items->CappedArmorRadius = 30;
    // Armour of 30 takes 30 percent off: 15 x 0.7 = 10.5. Dropping the fraction favours the hero,
    // who goes from 300 to 290.
    hero->ReceiveDamage(15, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(hero->health, 290.0f); // 10.5 truncated to 10

    game->IsSelectedPortal = false; // between a won chapter and the next portal
    hero->ReceiveDamage(100, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(hero->health, 290.0f);
    // The portal flag is restored before the ghost check, so the second ignored hit can only be
    // due to the ghost effect.
    game->IsSelectedPortal = true;
    hero->ghostEffect = true;
    hero->ReceiveDamage(100, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(hero->health, 290.0f);
}

TEST_F(HeroFixture, AHitFlashesAndTheFlashFades) {
    auto body = Vars().MeshRenderer;
    // The material is remembered before the hit, to check that the flash gives back exactly that
    // one.
    auto plain = body->material;
    hero->ReceiveDamage(5, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(body->material, Vars().HitColor);
    Run(0.2f);
    EXPECT_EQ(body->material, plain);
}

TEST_F(HeroFixture, DeathRunsOncePerLifeAndTheDeadTakeNoHits) {
    engine::SceneObject& object = hero->Owner();
    hero->ReceiveDamage(1000, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(watch->playerDead, 1);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(Queued(ObjectType::Mushroom, object), 1);
    // A contact tick or a late projectile on the pooled hero changes nothing.
    hero->ReceiveDamage(10, rw::AttackType::Default, 0, 0, false);
    hero->Die();
    // Healing must not raise a dead hero: with health above zero the pooled object would look
    // alive again.
    hero->Healing(50);
    EXPECT_EQ(watch->playerDead, 1);
    EXPECT_EQ(hero->health, 0.0f);
    EXPECT_EQ(Queued(ObjectType::Mushroom, object), 1);
    // The killing hit left no flash behind.
    EXPECT_EQ(Vars().MeshRenderer->material, hero->firstMaterial);
}

TEST_F(HeroFixture, AMergeReturnsTheHeroOnceThroughPlayerDead) {
    engine::SceneObject& object = hero->Owner();
    // A merge raises the event without calling `Die`, and the hero must still go back to the pool.
    // The later `Die` then finds a finished life and adds no second queue entry.
    rw::EventManager::InvokeEvent(rw::EventTypes::PlayerDead,
                                  rw::SceneObjectArgs{engine::Ref<engine::SceneObject>(object)});
    EXPECT_EQ(Queued(ObjectType::Mushroom, object), 1);
    hero->Die();
    EXPECT_EQ(Queued(ObjectType::Mushroom, object), 1);
}

TEST_F(HeroFixture, AReusedHeroAnswersEachEventOnce) {
    // The counts are taken after the first set-up. Two more set-ups must leave them unchanged, or
    // a reused hero would handle one event several times.
    int resume = rw::EventManager::HandlerCount(rw::EventTypes::Resume);
    int win = rw::EventManager::HandlerCount(rw::EventTypes::Win);
    hero->Initialize(0);
    hero->Initialize(0);
    rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
    rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
    EXPECT_EQ(rw::EventManager::HandlerCount(rw::EventTypes::Resume), resume);
    EXPECT_EQ(rw::EventManager::HandlerCount(rw::EventTypes::Win), win);
}

TEST_F(HeroFixture, MeleeHitRollsCriticalBerserkerAndLifeSteal) {
    struct Case {
        const char* name;
        float crit, lifeSteal;
        bool berserker;
        float heroHealth;
        float dealt, healed;
    };
    // Chances of 0 and 100 make the critical roll certain. The numbers are cut to whole points:
    // half of 33 is 16.5 and heals 16. Berserker doubles the hit at half health or less, so with a
    // critical it is 22 x 2 x 1.5 = 66, and 10 percent of that heals 6.
    const Case cases[] = {
        {"plain", 0, 50, false, 200, 22, 0},       // life steal only on critical hits
        {"critical", 100, 50, false, 200, 33, 16}, // 22 x 1.5 = 33, heals 16
        {"berserker", 0, 0, true, 150, 44, 0},     // exactly half health
        {"berserker critical", 100, 10, true, 100, 66, 6},
    };
    for (const Case& c : cases) {
        items->CappedCritChance = c.crit;
        items->CappedLifeStealRate = c.lifeSteal;
        items->berserkerActive = c.berserker;
        hero->Initialize(0);
        // The health is set after `Initialize`, which would fill it up again.
        hero->health = c.heroHealth;
        auto& dog = SpawnEnemy(ObjectType::Dog, {0, 0, 1.0f});
        // A thousand health lets the dog survive every case, so the exact damage can be read from
        // it.
        dog.health = dog.maxHeath = 1000;
        hero->ApplyAttackEvent();
        EXPECT_EQ(dog.health, 1000 - c.dealt) << c.name;
        EXPECT_EQ(hero->health, c.heroHealth + c.healed) << c.name;
        // The registry is emptied before the next round, so the next swing can only find the dog
        // spawned for it.
        registry->enemies.clear();
        dog.Die();
    }
}

TEST_F(HeroFixture, OneSwingHitsAnEnemyOnceAndMissesOutOfReach) {
    // Both attack points find the same dog, and 1000 - 22 rather than 1000 - 44 shows that a swing
    // counts it once.
    Vars().AttackPositions.push_back(Vars().AttackPositions.front()); // two points, one closest enemy
    auto& near = SpawnEnemy(ObjectType::Dog, {0, 0, 1.0f});
    near.health = near.maxHeath = 1000;
    hero->ApplyAttackEvent();
    EXPECT_EQ(near.health, 1000 - 22);
    near.Owner().SetPosition({0, 0, 5});
    hero->ApplyAttackEvent();
    EXPECT_EQ(near.health, 1000 - 22);
}

// Thrown out of the ring (a trap's blast) while the stick rests and a foe stands inside, a hero
// walks back in and takes the foe on instead of standing idle outside.
TEST_F(HeroFixture, AHeroOutsideTheRingWalksBackInAndFightsTheFoeInside) {
    const float ring = squad->CircleAreaController->radius;
    // The hero starts 2.5 units beyond the ring, while the foe stands 1 unit from the origin.
    hero->Owner().SetPosition({ring + 2.5f, 0, 0});
    auto& foe = SpawnEnemy(ObjectType::Dog, {1.0f, 0, 0});
    foe.health = foe.maxHeath = 1000;
    // A foe without speed cannot come to the hero, so any fight means the hero walked in; without
    // damage it cannot kill him on the way.
    foe.speed = foe.firstSpeed = 0.0f;
    foe.SetSpeed(0.0f);
    foe.damage = 0.0f;
    hero->GameStart();
    Run(5.0f);
    // This is asserted first, because the checks below mean little unless the squad has noticed
    // the foe.
    ASSERT_FALSE(squad->enemies.empty()) << "the foe is inside the ring";
    EXPECT_LE(glm::distance(hero->Owner().Position(), squad->CircleAreaController->Owner().Position()), ring);
    EXPECT_EQ(hero->targetEnemy.Get(), &foe);
    EXPECT_LT(foe.health, 1000.0f) << "and fights it";
}

TEST_F(HeroFixture, PowerBuffsAddUpAndTheirParticleEndsWithTheLastTakeBack) {
    auto& particle = *Vars().PowerParticle;
    rw::EventManager::InvokeEvent(rw::EventTypes::PowerUp, rw::IntArgs(20));
    rw::EventManager::InvokeEvent(rw::EventTypes::PowerUp, rw::IntArgs(20));
    rw::EventManager::InvokeEvent(rw::EventTypes::PowerUp, rw::IntArgs(-20));
    // The sign of the amount decides: +20, +20 and -20 leave one buff of 20 in force, so the
    // damage is 22 x 1.2 = 26.4.
    EXPECT_EQ(hero->damageCount, 1);
    EXPECT_TRUE(particle.IsPlaying());
    EXPECT_FLOAT_EQ(hero->damage, 22.0f * 1.2f);
    EXPECT_EQ(hero->ultiPower, 36); // 30 x 1.2
    rw::EventManager::InvokeEvent(rw::EventTypes::PowerUp, rw::IntArgs(-20));
    EXPECT_EQ(hero->damageCount, 0);
    EXPECT_FALSE(particle.IsPlaying());
    // An amount of zero must not count as a take-back, or the number of buffs would fall to -1.
    rw::EventManager::InvokeEvent(rw::EventTypes::PowerUp, rw::IntArgs(0)); // a debuff that finds none
    EXPECT_EQ(hero->damageCount, 0);

    rw::EventManager::InvokeEvent(rw::EventTypes::SpeedUp, rw::IntArgs(50));
    EXPECT_EQ(hero->speedCount, 1);
    // A speed buff of 50 percent reaches the animator as the factor 1.5.
    EXPECT_FLOAT_EQ(hero->Owner().GetComponent<engine::Animator>()->GetFloat("AttackSpeed"), 1.5f);
    hero->Initialize(0); // a re-used hero starts with no buffs in force
    EXPECT_EQ(hero->speedCount, 0);
    EXPECT_FALSE(Vars().SpeedParticle->IsPlaying());
}

TEST_F(HeroFixture, HealsStopAtFullHealth) {
    hero->health = 250;
    rw::EventManager::InvokeEvent(rw::EventTypes::Healing, rw::IntBoolArgs(80, true));
    // 250 + 80 would be 330, so the heal is cut at the maximum of 300.
    EXPECT_EQ(hero->health, 300.0f);
    EXPECT_TRUE(Vars().HealingParticle->IsPlaying());
    // The particle is stopped by hand, so that the next check cannot pass or fail because of the
    // first heal.
    Vars().HealingParticle->Stop();
    rw::EventManager::InvokeEvent(rw::EventTypes::Healing, rw::IntBoolArgs(80, true));
    EXPECT_FALSE(Vars().HealingParticle->IsPlaying()); // at full health nothing shows
    hero->health = 290;
    hero->Healing(0);
    EXPECT_EQ(hero->health, 290.0f);
    hero->Healing(40);
    EXPECT_EQ(hero->health, 300.0f);
}

TEST_F(HeroFixture, AWinFreezesTheHeroAndTheNextChapterRestoresIt) {
    // The hero is hurt first, down from 300, so that the refill at the next chapter can be seen.
    hero->ReceiveDamage(100, rw::AttackType::Default, 0, 0, false);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_EQ(AnimatorSpeed(*hero), 0.0f);
    EXPECT_EQ(hero->stateType, rw::CharacterSituationType::Movement);
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    EXPECT_EQ(hero->health, hero->maxHeath);
    EXPECT_EQ(AnimatorSpeed(*hero), 1.0f);
}

TEST_F(HeroFixture, ItsTweensAndRoutinesEndWithADestroyedHero) {
    hero->Movement({2, 0, 0});                                     // starts the locomotion blend
    hero->ReceiveDamage(10, rw::AttackType::Default, 0, 0, false); // and the trailing bar
    Run(1.1f);                                                     // the bar's tween is running now
    world->Destroy(hero->Owner());
    // The scene runs on past the destruction, because a tween or routine still tied to the hero
    // would only log its error when it next runs.
    Run(1.5f);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(HeroFixture, PauseFreezesTheAnimationAndResumeRestartsIt) {
    // The flag changes before the event in both directions, so handlers find the run already in
    // its new state.
    game->isGameStart = false;
    rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
    EXPECT_EQ(AnimatorSpeed(*hero), 0.0f);
    EXPECT_FALSE(hero->skillActive);
    game->isGameStart = true;
    rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
    EXPECT_EQ(AnimatorSpeed(*hero), 1.0f);
    EXPECT_TRUE(hero->skillActive);
}

TEST_F(HeroFixture, ContactDamageBitesOnlyWhileMoving) {
    auto& dog = SpawnEnemy(ObjectType::Dog, {0.5f, 0, 0});
    dog.GameStop(); // it stands still, touching the hero
    Run(1.0f);      // its spawn effect ends; contact ticks come every quarter second
    float touched = 300.0f - hero->health;
    EXPECT_GT(touched, 0.0f);
    // Only whole bites may have landed: the lost health has to be a multiple of the dog's contact
    // damage, however many ticks fell within the second.
    EXPECT_EQ(static_cast<int>(touched) % dog.GetCollisionDamage(), 0);
    // The hero was in the movement state until now. In the attack state the same touching dog
    // takes nothing for a whole second.
    hero->stateType = rw::CharacterSituationType::Attack;
    float attacking = hero->health;
    Run(1.0f);
    EXPECT_EQ(hero->health, attacking);
}

} // namespace
