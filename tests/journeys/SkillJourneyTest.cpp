// Each squad skill in a real run of the game scene, granted as its card picks grant it: at its
// first level and in its top-level form it hurts enemies while the squad walks (heroes on the move
// do not attack, so the harm is the skill's); its rhythm holds through a pause; it goes on after a
// chapter change; and at the end its pooled strikes, meteors, shots and tornados are all back.
#include "journeys/JourneyAssets.h"
#include "journeys/SquadJourney.h"

#include "battlefield/skills/BaseSkillController.h"
#include "battlefield/skills/FireSkillController.h"
#include "battlefield/skills/HelesonSkillController.h"
#include "battlefield/skills/LightningSkillController.h"
#include "battlefield/skills/MeteorSkillController.h"
#include "battlefield/skills/NovaSkillController.h"
#include "battlefield/skills/ProjectileSkillController.h"
#include "battlefield/skills/TornadoSkillController.h"
#include "engine/data/Reflect.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

using rw::ObjectType;

constexpr float kRoundSeconds =
    36.0f; // a first-level tornado flies one random way a ring and may miss a thin field a while
constexpr float kPauseSeconds = 1.0f;
constexpr float kSettleSeconds = 4.0f;
constexpr int kMostGrants = 10; // more than any skill's top level
constexpr glm::vec2 kStick{270.0f, 800.0f};
constexpr float kStickReach = 60.0f; // view pixels of the thumb's push
constexpr float kLegSeconds = 1.5f;  // one leg of the squad's walk round the arena

struct SkillCase {
    ObjectType kind;
    std::function<rw::BaseSkillController*(const engine::World&)> find;
    // The pooled objects the skill sends out, handed back when they are done.
    std::vector<ObjectType> sends;
    // Its rhythm runs on `timer`, which stands still while the run is paused. The flame burns on
    // through a pause; the blades and tornados keep no rhythm there.
    bool rhythmPauses = true;
};

void PrintTo(const SkillCase& c, std::ostream* os) {
    *os << engine::EnumName(c.kind);
}

template <class S> rw::BaseSkillController* FindSkill(const engine::World& world) {
    return world.FindObjectOfType<S>();
}

const std::vector<SkillCase>& Cases() {
    static const std::vector<SkillCase> cases = {
        {ObjectType::ElectricSkill, FindSkill<rw::LightningSkillController>, {ObjectType::ElectricSkill}},
        {ObjectType::FireSkill, FindSkill<rw::FireSkillController>, {}, false},
        {ObjectType::HelesonSkill, FindSkill<rw::HelesonSkillController>, {}, false},
        {ObjectType::MeteorSkill, FindSkill<rw::MeteorSkillController>, {ObjectType::MeteorSkill}},
        {ObjectType::ProjectileSkill, FindSkill<rw::ProjectileSkillController>, {ObjectType::ProjectileSkill}},
        {ObjectType::BombSkill, FindSkill<rw::NovaSkillController>, {}},
        {ObjectType::TornadoSkill, FindSkill<rw::TornadoSkillController>, {ObjectType::TornadoSkill}, false},
    };
    return cases;
}

struct SkillJourney : ::testing::TestWithParam<SkillCase>, journey::SquadJourney {
    SkillJourney() : SquadJourney({.assetDir = journey::JourneyAssets::Folder()}) {}

    int leg = 0;

    void Grant() {
        rw::EventManager::InvokeEvent(rw::EventTypes::CreateSkill, rw::PoolTypeArgs(GetParam().kind));
        driver.RunFor(0.5f);
    }

    // The player steers the squad round the arena for one leg, `eachFrame` looking on; level-up
    // offers on the way get their middle card.
    void Walk(const std::function<void()>& eachFrame) {
        static constexpr std::array<glm::vec2, 4> kWays{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
        if (!Running()) {
            PlayStep();
            return;
        }
        const glm::vec2 way = kWays[static_cast<size_t>(leg++) % kWays.size()];
        driver.PointerDown(kStick);
        driver.Step();
        driver.PointerMove(kStick + way * kStickReach);
        driver.RunUntil(
            [&] {
                eachFrame();
                return !Running();
            },
            kLegSeconds);
        driver.PointerUp(kStick + way * kStickReach);
    }

    // The skill hurts enemies while the squad walks, and its pooled objects come into play.
    void Round() {
        const int kills = Game()->KillCount();
        float damage = 0.0f;
        DamageSinceLastLook();
        std::vector<bool> sent(GetParam().sends.size(), false);
        auto allSent = [&] { return std::all_of(sent.begin(), sent.end(), [](bool b) { return b; }); };
        auto look = [&] {
            for (size_t i = 0; i < sent.size(); ++i)
                sent[i] = sent[i] || Outstanding(GetParam().sends[i]) > 0;
        };
        for (float t = 0.0f; t < kRoundSeconds; t += kLegSeconds) {
            Walk(look);
            damage += DamageSinceLastLook();
            if ((damage > 0.0f || Game()->KillCount() > kills) && allSent()) break;
        }
        EXPECT_TRUE(damage > 0.0f || Game()->KillCount() > kills) << "the skill hurt enemies";
        for (size_t i = 0; i < sent.size(); ++i)
            EXPECT_TRUE(sent[i]) << engine::EnumName(GetParam().sends[i]) << " came into play";
    }
};

TEST_P(SkillJourney, HurtsAtItsFirstAndTopLevelHoldsThroughAPauseGoesOnAfterAChapterAndLeavesNothingOut) {
    StartRun();
    ASSERT_TRUE(Running());
    // A squad of one tank, which never strikes on the move: the kills on the walk are the skill's.
    Pick(ObjectType::Tank);
    driver.Step();
    std::vector<rw::PlayerController*> tanks = Members(ObjectType::Tank);
    ASSERT_FALSE(tanks.empty());
    LeaveOnly({tanks.back()});
    rw::BaseSkillController* skill = GetParam().find(driver.World());
    ASSERT_NE(skill, nullptr);
    Grant();
    {
        SCOPED_TRACE("first level");
        Round();
    }
    for (int i = 0; i < kMostGrants && !skill->maxActive; ++i)
        Grant();
    ASSERT_TRUE(skill->maxActive) << "the top level switches the max-level form on";
    {
        SCOPED_TRACE("top level");
        Round();
    }
    {
        SCOPED_TRACE("a pause");
        // The rhythm stops; meteors and strikes already out may finish on their own.
        const float timer = skill->timer;
        rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
        driver.RunFor(kPauseSeconds);
        EXPECT_TRUE(!GetParam().rhythmPauses || skill->timer == timer) << "the rhythm holds";
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
    }
    {
        SCOPED_TRACE("after a chapter change");
        WinChapter();
        ASSERT_TRUE(EnterPortal());
        Round();
    }
    WinChapter();
    driver.RunFor(kSettleSeconds);
    for (ObjectType sent : GetParam().sends)
        EXPECT_EQ(Outstanding(sent), 0) << engine::EnumName(sent) << " back in the pool";
    ExpectNoBuffLeft();
    ExpectNoErrors();
}

std::string CaseName(const ::testing::TestParamInfo<SkillCase>& info) {
    return std::string(engine::EnumName(info.param.kind));
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillJourney, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
