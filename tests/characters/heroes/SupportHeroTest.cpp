// The support heroes: the Healer's squad heal and charge refill, the Drummer's power buff and the
// GrawlyCoat's speed buffs given and taken back (also from a hero joining, on the Drummer's death
// and while paused), and the support melee hit with its life steal.
#include "HeroKindFixture.h"

#include "characters/draft/Level2CharacterCards.h"
#include "characters/heroes/HealBufferController.h"
#include "characters/heroes/PowerBufferController.h"
#include "characters/heroes/ShadowMushroomController.h"
#include "characters/heroes/SpeedBufferController.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"

using namespace chartest;
using rw::ObjectType;

namespace {

// Tests set upgrade values through `upgrades`, which is the same object that
// game->Level2CharacterCards points to, so a value written there before a skill is used is the one
// found through the game. The component is attached and published before Ready() runs.
struct SupportFixture : HeroKindFixture {
    rw::Level2CharacterCards* upgrades = nullptr;
    void SetUp() override {
        HeroKindFixture::SetUp();
        upgrades = &game->Owner().AddComponent<rw::Level2CharacterCards>();
        game->Level2CharacterCards = upgrades;
        Ready();
    }
    // The hero is listed in the squad before GameStart(), so its start code already runs with the
    // hero as a member. The squad only gets a pointer here, and a test that loops over several
    // setups has to clear Players itself.
    template <class Hero> Hero& Member(ObjectType kind) {
        Hero& hero = MakeHero<Hero>(kind);
        squad->Players.emplace_back(&hero);
        hero.GameStart();
        return hero;
    }
};

TEST_F(SupportFixture, HealerHealsTheSquadToItsMaximumAndRefillsOthersChargeOnlyWhenUpgraded) {
    // A refill of 0 stands for the upgrade not being owned, 3 for it being owned. The healing has
    // to be the same in both passes.
    for (float refill : {0.0f, 3.0f}) {
        SCOPED_TRACE(refill);
        upgrades->Healer_ManaCount = refill;
        auto& healer = Member<rw::HealBufferController>(ObjectType::Healer);
        auto& hurt = Member<rw::PlayerController>(ObjectType::Mushroom);
        // SkillEffect() is called directly, so the running ultimate has to be flagged by hand. It
        // is this state that keeps the healer from refilling its own charge.
        healer.isUltiActive = true;
        healer.timerValue = hurt.timerValue = 1.0f;
        healer.ultiTimer = hurt.ultiTimer = 10.0f;
        hurt.health = 70.0f;
        healer.SkillEffect();
        EXPECT_FLOAT_EQ(hurt.health, 100.0f);
        EXPECT_FLOAT_EQ(healer.health, 100.0f);
        // The charge goes from 1 to 1 in the first pass and from 1 to 4 in the second. Both stay
        // well below the ultiTimer of 10, so no upper limit plays a part in the result.
        EXPECT_FLOAT_EQ(hurt.timerValue, 1.0f + refill);
        EXPECT_FLOAT_EQ(healer.timerValue, 1.0f) << "its own ultimate is running";
        // Without this the heroes of the first pass would still be members in the second and would
        // take part in its heal.
        squad->Players.clear();
    }
}

TEST_F(SupportFixture, DrummerBuffIsHeldOnceByEveryHeroAndTakenBackAtItsEndOrDeath) {
    for (bool diesMidBuff : {false, true}) {
        SCOPED_TRACE(diesMidBuff);
        auto& drummer = Member<rw::PowerBufferController>(ObjectType::Drummer);
        // The value goes onto damageRate as points: 10 + 20 = 30. The buff time of 2 seconds is
        // what the Run(2.2f) below has to outlast.
        drummer.playerVariables->PlayerSettings.buffValue = 20;
        drummer.playerVariables->PlayerSettings.buffTime = 2;
        auto& archer = Member<rw::PlayerController>(ObjectType::Mushroom);
        archer.firstDamage = 10.0f;
        archer.damageRate = 10.0f;
        game->isGameStart = true;
        drummer.SkillEffect();
        EXPECT_FLOAT_EQ(archer.damageRate, 30.0f);
        auto& joiner = Member<rw::PlayerController>(ObjectType::Mushroom);
        joiner.damageRate = 10.0f;
        rw::PoolTypeArgs joined(ObjectType::Mushroom); // as the squad raises it once the hero stands
        // The call is made while the archer already holds the buff. Only the joiner may gain from
        // it; giving the buff to the whole squad again would lift the archer to 50.
        drummer.GiveBuffToNewPlayer(joined);
        EXPECT_FLOAT_EQ(joiner.damageRate, 30.0f);
        EXPECT_FLOAT_EQ(archer.damageRate, 30.0f) << "held once";
        // A hero set up afresh meanwhile (re-used from the pool) holds no buff to give back.
        archer.damageRate = 10.0f;
        // damageCount tells how many power buffs a hero holds. With the count at 0 and the rate at
        // 10, the archer looks like a hero that never got the buff although the Drummer gave it
        // one.
        archer.damageCount = 0;
        if (diesMidBuff) {
            // Reset() has to take the buff back at once, as no time is run in this branch.
            drummer.Reset();
        } else {
            Run(2.2f);
        }
        // The two heroes reach 10 by different ways: the joiner gives its 20 back, 30 - 20 = 10,
        // while the archer holds nothing and must be left alone. Subtracting without looking at
        // the count would leave the archer at -10.
        for (auto* hero : {&archer, &joiner}) {
            EXPECT_FLOAT_EQ(hero->damageRate, 10.0f);
            EXPECT_EQ(hero->damageCount, 0);
        }
        EXPECT_FALSE(drummer.BuffGiven());
        game->isGameStart = false;
        squad->Players.clear();
    }
}

// A mushroom's shadow fights beside the squad without being one of its members; it answers the
// buff events like any hero, so the support ultimates reach it and take their share back from it.
TEST_F(SupportFixture, SquadWideBuffsAlsoReachAShadowOutsideTheSquadAndLeaveIt) {
    auto& drummer = Member<rw::PowerBufferController>(ObjectType::Drummer);
    drummer.playerVariables->PlayerSettings.buffValue = 20;
    drummer.playerVariables->PlayerSettings.buffTime = 1;
    auto& grawly = Member<rw::SpeedBufferController>(ObjectType::GrawlyCoat);
    grawly.playerVariables->PlayerSettings.buffValue = 2;
    grawly.playerVariables->PlayerSettings.buffTime = 1;
    upgrades->Grawly_GhostModeTimer = 0.0f;
    // MakeHero is used instead of Member, so the shadow never enters squad->Players, and
    // GameStart() has to be called here.
    auto& shadow = MakeHero<rw::ShadowMushroomController>(ObjectType::ShadowMushroom);
    shadow.GameStart();
    shadow.firstUltiPower = 30.0f;
    shadow.ultiPower = 30;
    auto* animator = shadow.Owner().GetComponent<engine::Animator>();
    // A known starting speed makes the doubling and the later return to exactly 1 visible.
    animator->SetFloat("AttackSpeed", 1.0f);
    game->isGameStart = true;
    drummer.SkillEffect();
    grawly.SkillEffect();
    EXPECT_EQ(shadow.ultiPower, 36) << "30 + 20 %: its spin hits harder";
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 2.0f);
    EXPECT_FALSE(shadow.ghostEffect) << "ghost mode is for the squad's members";
    // Both buffs last 1 second, so this run ends the two of them together.
    Run(1.3f);
    EXPECT_EQ(shadow.ultiPower, 30);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.0f);
    // The counts are checked besides the values, since a stat can be back at its old number while
    // the hero is still marked as holding a buff.
    EXPECT_EQ(shadow.damageCount, 0);
    EXPECT_EQ(shadow.speedCount, 0);
}

TEST_F(SupportFixture, GrawlyCoatTakesBackCircleAndAttackSpeedAlsoWhenItEndsDuringAPause) {
    auto& grawly = Member<rw::SpeedBufferController>(ObjectType::GrawlyCoat);
    grawly.ultiPower = 150;
    grawly.playerVariables->PlayerSettings.buffValue = 2;
    grawly.playerVariables->PlayerSettings.buffTime = 2;
    grawly.playerVariables->PlayerSettings.buffCircleValue = 2.0f;
    auto& other = Member<rw::PlayerController>(ObjectType::Mushroom);
    auto* animator = other.Owner().GetComponent<engine::Animator>();
    animator->SetFloat("AttackSpeed", 1.0f);
    // The speed is read before the ultimate, so the checks below hold whatever speed the fixture
    // gives the circle.
    float circleSpeed = squad->CircleAreaController->speed;
    // Ghost mode lasts 1 second and the buff 2. After the first run of 1.1 seconds the ghost
    // effect must be gone while the buff still has 0.9 seconds left.
    upgrades->Grawly_GhostModeTimer = 1.0f;
    game->isGameStart = true;
    grawly.SkillEffect();
    EXPECT_FLOAT_EQ(squad->CircleAreaController->speed, circleSpeed + 4.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 2.0f); // (0 + 1) x 100 / 100 more
    EXPECT_TRUE(other.ghostEffect);
    Run(1.1f);
    EXPECT_FALSE(other.ghostEffect);
    rw::EventManager::InvokeEvent(rw::EventTypes::Pause); // the bus chain of SpeedUp is off now
    // The total is now 2.2 seconds, past the buff time of 2, so the buff runs out after the pause
    // was raised and must still be taken back.
    Run(1.1f);
    EXPECT_FLOAT_EQ(squad->CircleAreaController->speed, circleSpeed);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.0f);
    EXPECT_EQ(other.speedCount, 0);
    EXPECT_FALSE(grawly.BuffGiven());
}

TEST_F(SupportFixture, SupportMeleeCriticalOfNineDealsThirteenAndStealsItsShare) {
    auto& healer = Member<rw::HealBufferController>(ObjectType::Healer);
    // The strike point is a child of the healer, one unit ahead of it. With the healer at the
    // origin the enemy at 1.5 is half a unit from the point and inside the damage radius of 1.
    engine::SceneObject& point = world->CreateObject("Strike", &healer.Owner());
    point.SetLocalPosition({0.0f, 0.0f, 1.0f});
    healer.Variables->AttackPositions = {point};
    healer.damage = 9.0f;
    healer.damageRadius = 1.0f;
    // Starting at half health leaves room for the stolen health, so the maximum can't hide it.
    healer.health = 50.0f;
    items->CappedCritChance = 100.0f; // every roll is critical
    items->CappedLifeStealRate = 50.0f;
    auto& enemy = Enemy({0.0f, 0.0f, 1.5f});
    healer.ApplyAttackEvent();
    // A critical hit adds half again, 9 x 1.5 = 13.5, and the fraction is dropped to give 13. Half
    // of that is 6.5, of which 6 reaches the healer: 50 + 6 = 56.
    EXPECT_FLOAT_EQ(Lost(enemy), 13.0f);
    EXPECT_FLOAT_EQ(healer.health, 56.0f);
}

} // namespace
