// The skill base's shared rules: skill damage, level entries past the end, shortened intervals,
// the Purple portal bonus and its reset, and the max-level count of live, event-map and replayed
// grants.
#include "SkillFixture.h"

#include "battlefield/skills/MeteorSkillController.h"
#include "battlefield/skills/NovaSkillController.h"
#include "battlefield/skills/SkillTuning.h"
#include "core/events/PortalArgs.h"
#include "engine/data/TuningLoader.h"
#include "menus/economy/StatsManager.h"

using namespace skilltest;
using rw::BaseSkillController;
using rw::ObjectType;

// Checks the rules that the skills inherit from their base, first as plain static functions
// without a scene, then through meteor and nova skills in the battle scene, and last on the tuning
// data the game loads. The portal bonus is a static value shared by the skills and cleared by the
// fixture's SetUp, while each skill keeps its own total rate. That total is refreshed on certain
// events, so the order of the events sent here matters.
TEST(SkillRules, SkillDamageAddsTheTruncatedPower) {
    struct Case {
        int damage;
        float rate;
        float dealt;
    };
    // The added part is cut towards zero: 15 percent of 9 is 1.35 and adds 1. For a negative rate,
    // -50 percent of 3 is -1.5 and takes away 1, leaving 2 where rounding down would leave 1.
    const Case cases[] = {
        {25, 10.0f, 27.0f}, {10, 20.0f, 12.0f}, {7, 0.0f, 7.0f}, {9, 15.0f, 10.0f}, {3, -50.0f, 2.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(BaseSkillController::SkillDamage(c.damage, c.rate), c.dealt) << c.damage << " at " << c.rate;
}

TEST(SkillRules, LevelEntriesPastTheEndTakeTheLast) {
    const std::vector<float> timers{3.0f, 2.0f, 1.0f};
    EXPECT_EQ(BaseSkillController::LevelEntry(timers, 0), 3.0f);
    EXPECT_EQ(BaseSkillController::LevelEntry(timers, 2), 1.0f);
    EXPECT_EQ(BaseSkillController::LevelEntry(timers, 3), 1.0f);
    EXPECT_EQ(BaseSkillController::LevelEntry(timers, 9), 1.0f);
    // An empty list gives 0 instead of reading past its end.
    EXPECT_EQ(BaseSkillController::LevelEntry({}, 0), 0.0f);
    EXPECT_FLOAT_EQ(BaseSkillController::Shortened(2.0f, 25.0f), 1.5f);
    EXPECT_FLOAT_EQ(BaseSkillController::Shortened(2.0f, 50.0f), 1.0f);
    // The result isn't clamped: 2 s shortened by 120 percent gives 2 * (1 - 1.2) = -0.4, so a
    // caller with an uncapped speed can receive a negative interval.
    EXPECT_FLOAT_EQ(BaseSkillController::Shortened(2.0f, 120.0f), -0.4f);
}

TEST_F(SkillFixture, PurpleBonusIsWholeAndAnotherColourClearsIt) {
    auto& nova = Skill<rw::NovaSkillController>();
    items->CappedSkillPower = 5.0f;
    Frames(1);
    EXPECT_EQ(nova.extraDamageRate, 5.0f);
    // The portal event brings the bonus, cut from 12.7 to 12, and the next event makes the skill
    // add it to its power: 5 + 12 = 17.
    rw::EventManager::InvokeEvent(rw::EventTypes::Portal, rw::PortalArgs(rw::MapType::Purple, 12.7f));
    rw::EventManager::InvokeEvent(rw::EventTypes::SetPortalBuffs);
    EXPECT_EQ(BaseSkillController::portalDamage, 12.0f);
    EXPECT_EQ(nova.extraDamageRate, 17.0f);
    // Power bought in mid-chapter waits for the next portal.
    items->CappedSkillPower = 8.0f;
    EXPECT_EQ(nova.extraDamageRate, 17.0f);
    rw::EventManager::InvokeEvent(rw::EventTypes::Portal, rw::PortalArgs(rw::MapType::Green, 40.0f));
    rw::EventManager::InvokeEvent(rw::EventTypes::SetPortalBuffs);
    // Green drops the 12, and the same refresh picks up the power bought earlier, so 8 remains.
    EXPECT_EQ(nova.extraDamageRate, 8.0f);
}

TEST_F(SkillFixture, ANewRunAndTheEventMapStartWithoutTheLastPurpleBonus) {
    // The bonus is static and outlives a scene. Setting it before the skill exists stands for a
    // value left by an earlier chapter.
    BaseSkillController::portalDamage = 12.0f;
    auto& nova = Skill<rw::NovaSkillController>();
    Frames(1);
    EXPECT_EQ(nova.extraDamageRate, 12.0f) << "a continued scene keeps the bonus until the next portal";
    rw::EventManager::InvokeEvent(rw::EventTypes::ResetSave);
    EXPECT_EQ(BaseSkillController::portalDamage, 0.0f);
    EXPECT_EQ(nova.extraDamageRate, 0.0f);

    BaseSkillController::portalDamage = 12.0f;
    auto& stats = world->CreateObject("Stats").AddComponent<rw::StatsManager>();
    // The flag and the link to the run manager must be in place before the new skill's first
    // frame, which is when it works out its rate.
    stats.isEventMap = true;
    game->StatsManager = stats;
    auto& onEventMap = Skill<rw::MeteorSkillController>();
    Frames(1);
    EXPECT_EQ(onEventMap.extraDamageRate, 0.0f);
}

namespace {

// One way of reaching or missing max level. `sameFrame` sends the grants with no frame between
// them, `counted` is the expected mission counter, and `maxed` tells whether the skill itself must
// have switched.
struct MaxCountCase {
    const char* name;
    int grants;
    bool sameFrame;
    bool replayed;
    int counted;
    bool maxed;
};

} // namespace

TEST_F(SkillFixture, AMaxedSkillCountsOnceAndReplaysCountNothing) {
    const MaxCountCase cases[] = {
        {"six grants stay below", 6, false, false, 0, false},
        {"seventh grant reaches max", 7, false, false, 1, true},
        {"one event-map pick of seven", 7, true, false, 1, true},
        {"continued run replays seven", 7, true, true, 0, true},
    };
    for (const MaxCountCase& c : cases) {
        picks->MySkills.clear();
        AddCard(ObjectType::BombSkill, 7);
        // The counter belongs to the scene and would otherwise carry over from the previous case.
        missions->skillMaxLvlCount = 0;
        auto& nova = Skill<rw::NovaSkillController>();
        Frames(1);
        picks->replaying = c.replayed;
        for (int i = 0; i < c.grants; ++i) {
            Grant(ObjectType::BombSkill);
            if (!c.sameFrame) Frames(1);
        }
        // The flag is down again before the next frames run, so a replayed max level must stay
        // uncounted even if the switch is only noticed later.
        picks->replaying = false;
        Frames(2);
        EXPECT_EQ(missions->skillMaxLvlCount, c.counted) << c.name;
        EXPECT_EQ(nova.maxActive, c.maxed) << c.name;
        // An inactive skill takes no part in events, so it can't answer the next case's grants and
        // be counted a second time.
        nova.Owner().SetActive(false);
    }
}

TEST_F(SkillFixture, GrantsOfOtherCardsAreIgnored) {
    auto& meteor = Skill<rw::MeteorSkillController>();
    Frames(1);
    Grant(ObjectType::BombSkill, 2);
    Grant(ObjectType::Archer);
    // The count is still -1, its value before any grant; the first grant of its own card makes it
    // 0, the index of the first level.
    EXPECT_EQ(meteor.count, -1);
    Grant(ObjectType::MeteorSkill);
    EXPECT_EQ(meteor.count, 0);
}

TEST(SkillTuningFile, LoadsWithATimerForEveryLevelAndCardsThatMaxAtSeven) {
    engine::TuningLoader tuning;
    rw::SkillTuning skills = tuning.Load<rw::SkillTuning>(rw::SkillTuning::kFile);
    // A meteor has to reach the ground before its lifetime ends, or it would never land.
    EXPECT_GT(skills.Meteor.DestroyTime, skills.Meteor.MoveTime);
    auto cards = tuning.Load<std::map<std::string, rw::SquadCardSettings>>("SquadCards.json");
    for (ObjectType kind :
         {ObjectType::ElectricSkill, ObjectType::FireSkill, ObjectType::HelesonSkill, ObjectType::MeteorSkill,
          ObjectType::ProjectileSkill, ObjectType::BombSkill, ObjectType::TornadoSkill}) {
        auto card = cards.find(std::string(engine::EnumName(kind)));
        // Stops here if the card is missing, because the next check reads through the iterator.
        ASSERT_NE(card, cards.end()) << engine::EnumName(kind);
        EXPECT_EQ(card->second.MaxLevel, 7) << "one event-map pick must land exactly on max";
    }

    rw::SkillTuning broken = skills;
    broken.Nova.AttackTimers.resize(6);
    // Equal times are already invalid: the lifetime has to be longer than the fall.
    broken.Meteor.DestroyTime = broken.Meteor.MoveTime;
    std::string path = "Skills.json";
    engine::TuningCheck check(path);
    EXPECT_ANY_THROW(broken.Validate(check));
}
