// Every hero kind, small and "Big", in a real run of the game scene with only its own kind in the
// squad: it deals damage (the support heroes also heal or buff), fires its ultimate, holds it through
// a pause (the Soldier's drones too), ends it and fights on, standing on the map; again with a hero
// handed out anew after a death (small) or a merge (Big), and again after a chapter change. When it
// leaves at the end its shots and summons are all back in their pools and no member keeps a buff.
// The run plays the journeys' own chapters (a steady stream of enemies, no level-ups), and each step
// waits for what it watches, so that a change to the real chapters' balance leaves the journey as it is.
#include "journeys/JourneyAssets.h"
#include "journeys/SquadJourney.h"

#include "battlefield/waves/WaveManager.h"
#include "characters/heroes/SoldierController.h"
#include "engine/data/Reflect.h"
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <string>

namespace {

using rw::ObjectType;

// A bound far above any kind's charge, its ultimate and a blow after it; a round ends as soon as
// all of it has been seen.
constexpr float kRoundSeconds = 90.0f;
constexpr float kPauseSeconds = 12.0f; // longer than any ultimate lasts unpaused
// A later pause outlasts by this much what the kind's ultimate ran on after the first one.
constexpr float kPauseMarginSeconds = 2.0f;
constexpr float kSettleSeconds = 4.0f; // at most, for shots in flight to land or fade and summons to run out
constexpr int kMerge = 3;              // three of a kind make the Big form

enum class Effect { Damage, Heal, Buff };
// How the ultimate shows: the hero's flag; the Soldier's drones, which leave the flag alone; Zeus's
// instant nova, seen as the charge starting over.
enum class Ultimate { Flag, Drones, Nova };

struct HeroCase {
    ObjectType kind;
    Effect effect;
    Ultimate ultimate;
    // The pooled objects the kind sends out: shots, effects, summons.
    std::vector<ObjectType> sends;
};

void PrintTo(const HeroCase& c, std::ostream* os) {
    *os << engine::EnumName(c.kind);
}

const std::vector<HeroCase>& Cases() {
    static const std::vector<HeroCase> cases = {
        {ObjectType::Archer, Effect::Damage, Ultimate::Flag, {ObjectType::Arrow}},
        {ObjectType::CrossbowMan, Effect::Damage, Ultimate::Flag, {ObjectType::CrossbowArrow}},
        {ObjectType::Soldier, Effect::Damage, Ultimate::Drones, {ObjectType::Bullet}},
        {ObjectType::Zeus, Effect::Damage, Ultimate::Nova, {ObjectType::Electric}},
        {ObjectType::Healer, Effect::Heal, Ultimate::Flag, {ObjectType::HealerBullet}},
        {ObjectType::Drummer, Effect::Buff, Ultimate::Flag, {}},
        {ObjectType::GrawlyCoat, Effect::Buff, Ultimate::Flag, {}},
        {ObjectType::Mushroom, Effect::Damage, Ultimate::Flag, {}},
        {ObjectType::FireMage, Effect::Damage, Ultimate::Flag, {ObjectType::Fire}},
        {ObjectType::IceMage, Effect::Damage, Ultimate::Flag, {ObjectType::Ice, ObjectType::SnowStorm}},
        {ObjectType::Necromancer, Effect::Damage, Ultimate::Flag, {ObjectType::NecroBullet, ObjectType::NecroSkeleton}},
        {ObjectType::Bomber, Effect::Damage, Ultimate::Flag, {ObjectType::Bomb}},
        {ObjectType::Havoc, Effect::Damage, Ultimate::Flag, {ObjectType::HavocProjectile}},
        {ObjectType::SpearGuy, Effect::Damage, Ultimate::Flag, {}},
        {ObjectType::Tank, Effect::Damage, Ultimate::Flag, {}},
    };
    return cases;
}

ObjectType BigOf(ObjectType small) {
    return *engine::EnumFromName<ObjectType>(std::string(engine::EnumName(small)) + "Big");
}

struct HeroJourney : ::testing::TestWithParam<std::tuple<HeroCase, bool>>, journey::SquadJourney {
    HeroJourney() : SquadJourney({.assetDir = journey::JourneyAssets::Folder()}) {}

    float charge = 0.0f; // the nova's last seen charge
    float pauseSeconds = kPauseSeconds;
    bool buffSeen = false; // a member held a buff while the ultimate ran
    float damage = 0.0f;   // the health enemies lost in this round
    const HeroCase& Case() const { return std::get<0>(GetParam()); }
    bool Big() const { return std::get<1>(GetParam()); }

    // A hero handed out by the pool: one pick of the small form, or three that merge into Big.
    rw::PlayerController* Obtain(bool big) {
        const ObjectType form = big ? BigOf(Case().kind) : Case().kind;
        std::vector<rw::PlayerController*> before = Members(form);
        Pick(Case().kind, big ? kMerge : 1);
        driver.Step();
        for (rw::PlayerController* member : Members(form))
            if (std::find(before.begin(), before.end(), member) == before.end()) return member;
        return nullptr;
    }
    rw::PlayerController* Obtain() { return Obtain(Big()); }

    // One stretch of fighting: the effect shows, the ultimate fires, holds through a pause and ends,
    // and the hero fights on after it.
    void Round(rw::PlayerController& hero) {
        const Dealt before = {Game()->KillCount(), bus.heals};
        buffSeen = false;
        damage = 0.0f;
        DamageSinceLastLook();
        charge = hero.timerValue;
        bool was = UltimateOn(hero), now = was, fired = false, held = false, ended = false;
        int killsAtEnd = 0;
        float damageAfterEnd = 0.0f;          // in the steps that began after the ultimate ended
        int64_t resumedAt = -1, endedAt = -1; // frames
        std::vector<bool> sent(Case().sends.size(), false);
        auto allSent = [&] { return std::all_of(sent.begin(), sent.end(), [](bool b) { return b; }); };
        // Sampled every frame, since some ultimates last only a frame; stops the step as one starts.
        auto sample = [&] {
            for (size_t i = 0; i < sent.size(); ++i)
                sent[i] = sent[i] || Outstanding(Case().sends[i]) > 0;
            now = UltimateOn(hero);
            // A support hero's buff is its own while its ultimate runs, not a power-up box's.
            buffSeen = buffSeen || (now && AnyBuffed());
            const bool started = !was && now;
            fired = fired || started;
            if (was && !now && !ended) {
                ended = true;
                endedAt = driver.Frames();
                killsAtEnd = Game()->KillCount();
            }
            was = now;
            return started && !held;
        };
        auto foughtOn = [&] { return ended && (damageAfterEnd > 0.0f || Game()->KillCount() > killsAtEnd); };
        for (float t = 0.0f; t < kRoundSeconds && hero.IsAlive(); t += journey::kStepSeconds) {
            const bool endedBefore = ended;
            PlayStep(sample);
            const float struck = DamageSinceLastLook();
            damage += struck;
            if (endedBefore) damageAfterEnd += struck;
            if (now && !held && Running()) {
                held = PauseHoldsTheUltimate(hero);
                resumedAt = driver.Frames();
            }
            if (foughtOn() && EffectShown(before) && allSent()) break;
        }
        for (size_t i = 0; i < sent.size(); ++i)
            EXPECT_TRUE(sent[i]) << engine::EnumName(Case().sends[i]) << " came into play";
        ASSERT_TRUE(hero.IsAlive()) << "the hero fell in the fight";
        EXPECT_TRUE(fired) << "it fired its ultimate";
        EXPECT_TRUE(held) << "a pause held the ultimate";
        EXPECT_TRUE(ended) << "and it ended";
        EXPECT_TRUE(EffectShown(before)) << "its kind hurt enemies, or its heal or buff reached the squad";
        EXPECT_TRUE(!ended || foughtOn()) << "it fought on after its ultimate";
        ExpectOnTheGround();
        ExpectOnlyLivingEnemiesInside();
        if (held && endedAt >= resumedAt && resumedAt >= 0)
            LearnHowLongItRunsOn(static_cast<float>(endedAt - resumedAt) * driver.FrameSeconds());
    }

    // The first pause lasts longer than any ultimate could; once this kind's ultimate has been seen
    // to run on after it, a pause a little longer than that would still outlast an ultimate that
    // the pause failed to hold.
    void LearnHowLongItRunsOn(float seconds) { pauseSeconds = std::min(pauseSeconds, seconds + kPauseMarginSeconds); }

    // The heroes pick their targets among the enemies inside the circle: none of them has fallen.
    // While the run is paused the circle hears no one leave; it drops the fallen when it resumes.
    static void ExpectOnlyLivingEnemiesInside() {
        if (!Game()->IsGameStart()) return;
        for (const auto& enemy : Squad().enemies) {
            const auto* character = enemy ? enemy->GetComponent<rw::HumanoidController>() : nullptr;
            EXPECT_TRUE(enemy && enemy->ActiveInHierarchy() && (!character || character->IsAlive()))
                << "a fallen enemy is still inside the circle";
        }
    }

    // Every member stands on the map it fights on, also after a portal passed during the round.
    static void ExpectOnTheGround() {
        constexpr float kBelowGround = -1.0f; // metres; a portal's jump lands five under the room
        for (const auto& member : Squad().Players) {
            if (!member || !member->IsAlive()) continue;
            const engine::NavAgent* agent = member->Variables->NavigationAgent.Get();
            EXPECT_TRUE(agent && agent->IsOnNavMesh()) << member->Owner().Name() << " walks the navigation mesh";
            EXPECT_GT(member->Owner().Position().y, kBelowGround) << member->Owner().Name() << " stands on the map";
        }
    }

    static bool AnyBuffed() {
        const auto& players = Squad().Players;
        return std::any_of(players.begin(), players.end(),
                           [](const auto& p) { return p && (p->damageCount > 0 || p->speedCount > 0); });
    }

    // Whether the ultimate is on in this frame.
    bool UltimateOn(const rw::PlayerController& hero) {
        switch (Case().ultimate) {
        case Ultimate::Flag:
            return hero.isUltiActive;
        case Ultimate::Drones: {
            const auto& drones = dynamic_cast<const rw::SoldierController&>(hero).Drones;
            return std::any_of(drones.begin(), drones.end(),
                               [](const auto& d) { return d.Drone && d.Drone->ActiveSelf(); });
        }
        case Ultimate::Nova: {
            const bool restarted = hero.timerValue < charge;
            charge = hero.timerValue;
            return restarted;
        }
        }
        return false;
    }

    // The settings' pause in the middle of the ultimate holds it; the instant nova has nothing to
    // hold, so there the pause holds the charge.
    bool PauseHoldsTheUltimate(rw::PlayerController& hero) {
        const float before = hero.timerValue;
        rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
        driver.RunFor(pauseSeconds);
        const bool holds = Case().ultimate == Ultimate::Nova ? hero.timerValue == before : UltimateOn(hero);
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
        return holds;
    }

    // The kills and heals counted when a round began.
    struct Dealt {
        int kills = 0;
        int heals = 0;
    };
    bool EffectShown(const Dealt& before) const {
        switch (Case().effect) {
        case Effect::Damage:
            return damage > 0.0f || Game()->KillCount() > before.kills;
        case Effect::Heal:
            return bus.heals > before.heals;
        case Effect::Buff:
            return buffSeen;
        }
        return false;
    }

    // The kind's heroes and everything they send out are back in their pools.
    bool AllBack() const {
        const auto& sends = Case().sends;
        return Outstanding(Case().kind) == 0 && Outstanding(BigOf(Case().kind)) == 0 &&
               std::all_of(sends.begin(), sends.end(), [](ObjectType sent) { return Outstanding(sent) == 0; });
    }

    // Another kind that sends out none of this kind's pooled objects holds the squad when it leaves.
    ObjectType Companion() const {
        return Case().kind == ObjectType::SpearGuy ? ObjectType::Archer : ObjectType::SpearGuy;
    }
};

// The hero fights beside a Big one of its kind, so that the squad's blows are its kind's doing and
// the weaker small forms last the journey.
TEST_P(HeroJourney, FightsFiresAndEndsItsUltimateAgainAfterReuseAndAChapterChangeAndLeavesNothingOut) {
    StartRun();
    ASSERT_TRUE(Running());
    ASSERT_EQ(Game()->WaveManager->WaveSettingsArray.at(0).ChapterTime, journey::JourneyAssets::kChapterSeconds)
        << "the run plays the journeys' own chapters";
    const size_t smallsBefore = Members(Case().kind).size(); // the first pick may be one of them
    rw::PlayerController* partner = Obtain(true);
    EXPECT_EQ(Members(Case().kind).size(), smallsBefore) << "three merged";
    rw::PlayerController* hero = Obtain();
    ASSERT_TRUE(partner && hero);
    LeaveOnly({partner, hero});
    {
        SCOPED_TRACE("first hero");
        Round(*hero);
    }
    {
        SCOPED_TRACE(Big() ? "after a merge" : "after a death");
        // A small hero falls first and one comes back from the pool; a Big one gives way to a new merge.
        if (!Big()) hero->Die();
        rw::PlayerController* next = Obtain();
        ASSERT_NE(next, nullptr);
        if (Big()) hero->Die();
        hero = next;
        Round(*hero);
    }
    {
        SCOPED_TRACE("after a chapter change");
        WinChapter();
        const bool entered = EnterPortal();
        ASSERT_TRUE(entered);
        Round(*hero);
    }
    // The pair and any summons leave the squad to a companion in the portal room of the next chapter.
    Pick(Companion());
    driver.Step();
    std::vector<rw::PlayerController*> companions = Members(Companion());
    if (companions.empty()) companions = Members(BigOf(Companion())); // it merged with offered ones
    ASSERT_FALSE(companions.empty());
    LeaveOnly({companions.front()});
    WinChapter();
    driver.RunUntil([&] { return AllBack(); }, kSettleSeconds);
    EXPECT_EQ(Outstanding(Case().kind), 0) << "the heroes are back";
    EXPECT_EQ(Outstanding(BigOf(Case().kind)), 0) << "the heroes are back";
    for (ObjectType sent : Case().sends)
        EXPECT_EQ(Outstanding(sent), 0) << engine::EnumName(sent) << " back in the pool";
    ExpectNoBuffLeft();
    ExpectNoErrors();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<HeroCase, bool>>& info) {
    return std::string(engine::EnumName(std::get<0>(info.param).kind)) + (std::get<1>(info.param) ? "Big" : "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeroJourney, ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::Bool()),
                         CaseName);

} // namespace
