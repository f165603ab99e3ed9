// Each boss fought in the real game scene on its own chapter of the wave table: every ulti opens
// and fires the abilities of its clip, every ability that hurts is marked on the ground long enough
// before its first hit to step away, the boss never stays frozen, and its death wins exactly one
// chapter and leaves nothing of its abilities behind, also when it dies in the middle of one.
#include "../characters/BossCases.h"
#include "BattleJourney.h"
#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/projectiles/SlimeFloorController.h"
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/waves/WaveManager.h"
#include "characters/base/CharacterEffect.h"
#include "characters/enemies/AbdominationController.h"
#include "characters/enemies/BossControllers.h"
#include "characters/enemies/EnemyVariables.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace battlejourney;
using rw::ObjectType;

constexpr float kBossArrivalSeconds = 10.0f;
constexpr float kUltiBound = 6.0f;         // seconds an ulti may hold the boss before it counts as frozen
constexpr float kStillBound = 8.0f;        // seconds the boss may neither move nor fire a clip event
constexpr float kFightSeconds = 120.0f;    // enough for every ulti, drawn at random, to come up
constexpr float kLeastLead = 0.75f;        // seconds a squad standing in a mark needs to step out of it
constexpr float kStrikeGrace = 1.6f;       // seconds a shot may fly on after its warning went: a glob's flight
constexpr float kLowHealth = 0.3f;         // of the boss's maximum: every ulti is open below it
constexpr float kMidAbilitySeconds = 0.6f; // into an ulti: warnings shown, shots in the air

// Each boss on the chapter of the wave table that brings it.
struct BossChapter {
    int chapter;
    ObjectType kind;
    const bosscases::BossCase& Case() const {
        for (const bosscases::BossCase& c : bosscases::Bosses())
            if (c.kind == kind) return c;
        throw std::out_of_range("no abilities listed for the boss");
    }
};

const BossChapter kBossChapters[] = {
    {3, ObjectType::SkeletonBoss}, {7, ObjectType::Eye},           {11, ObjectType::Spider},
    {15, ObjectType::EyeDemon},    {19, ObjectType::Abdomination},
};

// The ultis that hurt nobody: summons and self-buffs, which show only a modest mark.
const std::set<std::string> kHarmlessUltis = {"Summon", "Brood", "Rage"};

// The pooled kinds a boss's abilities put in the field.
constexpr ObjectType kAbilityKinds[] = {ObjectType::CircleIndicator, ObjectType::AbdoProjectile,
                                        ObjectType::MucusProjectile, ObjectType::SlimeFloor};

struct BossFight {
    playtest::Driver& driver;
    rw::GameManager* game = nullptr;
    rw::BossControllers* boss = nullptr;
    bosscases::ClipLog* log = nullptr;
    WinWatch* wins = nullptr;

    // Reaches the chapter's fight: a sturdy squad of two in the circle and the boss in the field.
    void Start(const BossChapter& c) {
        game = BootRevivedRun(driver, c.chapter);
        ASSERT_TRUE(game);
        ASSERT_EQ(game->WaveManager->WaveCount, c.chapter);
        ASSERT_TRUE(game->WaveManager->WaveSettingsArray.at(c.chapter).BossWave);
        wins = &driver.World().CreateObject("WinWatch").AddComponent<WinWatch>();
        AddHeroes({ObjectType::Mushroom, ObjectType::Archer});
        ASSERT_EQ(game->SquadManager->Players.size(), 2u);
        ASSERT_TRUE(driver.RunUntil([&] { return (boss = FindBoss(c.kind)) && boss->isSpawned; }, kBossArrivalSeconds))
            << "the chapter brings its boss";
        EXPECT_EQ(std::string(boss->TypeName()), c.Case().controller)
            << "the boss's template is built with its own behaviour";
        log = &boss->Owner().AddComponent<bosscases::ClipLog>();
    }

    rw::BossControllers* FindBoss(ObjectType kind) const {
        for (auto& enemy : game->EnemyManager->enemies)
            if (enemy && enemy->Owner().ActiveSelf() && enemy->GetObjectType() == kind)
                return enemy->Owner().GetComponent<rw::BossControllers>();
        return nullptr;
    }

    // The heroes shrug everything off and strike without harm, so that the boss shows all it has.
    void KeepHeroesStanding() const { battlejourney::KeepHeroesStanding(*game, true); }

    void Hurt(float share) const {
        boss->ReceiveDamage(boss->maxHeath * share, rw::AttackType::Default, 0.0f, 0, false);
    }

    bool Fired(const std::string& event) const { return log->Fired(event); }

    // Only the boss's abilities hurt the heroes, so that each hit is one of theirs: the land's trap
    // leaves, the other enemies (the chapter's and the summoned) strike and brush for nothing, and
    // so do the slime puddles, which lie in plain sight for as long as they hurt.
    void LeaveTheBossAlone() const {
        if (auto* ship = driver.World().FindObjectOfType<rw::ShipTrapController>()) ship->Die();
        for (auto* puddle : driver.World().FindObjectsOfType<rw::SlimeFloorController>())
            puddle->slimeFloorSettings.Damage = 0;
        for (auto& enemy : game->EnemyManager->enemies) {
            if (!enemy) continue;
            if (enemy.Get() != boss) enemy->damage = 0.0f;
            if (enemy->enemyVariables)
                for (rw::EnemyValue& values : enemy->enemyVariables->EnemySettings.EnemyValues)
                    values.CollisionDamage = 0;
        }
    }

    // A melee blow of the boss, which the heroes see coming from the boss itself.
    bool InMelee() const {
        auto* animator = boss->Owner().GetComponent<engine::Animator>();
        return !boss->isUltiActive && animator && animator->IsInState("Attack");
    }

    bool HeroHit() const {
        return std::ranges::any_of(game->SquadManager->Players,
                                   [](const auto& hero) { return hero && hero->health < playtest::kSturdyHero; });
    }

    // The name of the ulti whose clip the boss plays.
    std::string PlayedUlti() const {
        auto* animator = boss->Owner().GetComponent<engine::Animator>();
        int index = animator ? static_cast<int>(animator->GetFloat("Ulti")) : -1;
        return index >= 0 && index < static_cast<int>(boss->ulties.size()) ? boss->ulties[index].UltiName : "";
    }
};

// One ulti of the fight, from its start to the next one's, and whether a warning showed in it.
struct UltiWindow {
    std::string ulti;
    float start = 0.0f;
    float end = 0.0f;
    bool warned = false;
};

// A spell of one or more warnings on show.
struct Spell {
    float from = 0.0f;
    float until = 0.0f;
};

// The warm-red warnings the boss's abilities show on the ground.
std::vector<engine::SceneObject*> Warnings(rw::BossControllers& boss) {
    std::vector<engine::SceneObject*> marks = {boss.launchIndicator.Get(),   boss.laserWarning.Get(),
                                               boss.indicatorTemplate.Get(), boss.fanWarning.Get(),
                                               boss.spiralWarning.Get(),     boss.indicator.Get()};
    if (auto* abomination = boss.Owner().GetComponent<rw::AbdominationController>()) {
        for (auto& lob : abomination->lobWarnings)
            marks.push_back(lob.Get());
        for (auto& fall : abomination->particles)
            marks.push_back(fall ? &fall->Owner() : nullptr);
    }
    std::erase(marks, nullptr);
    return marks;
}

// Every mark the boss puts on the ground, the modest ones of its summons and self-buff too.
std::vector<engine::SceneObject*> Marks(rw::BossControllers& boss) {
    std::vector<engine::SceneObject*> marks = Warnings(boss);
    for (engine::SceneObject* mark : {boss.summonWarning.Get(), boss.buffWarning.Get()})
        if (mark) marks.push_back(mark);
    return marks;
}

bool AnyShown(const std::vector<engine::SceneObject*>& marks) {
    return std::ranges::any_of(marks, [](const engine::SceneObject* m) { return m->ActiveInHierarchy(); });
}

// Ability objects of the pooled kinds that are out in the field.
int AbilityObjectsOut(engine::World& world) {
    int out = 0;
    for (ObjectType kind : kAbilityKinds)
        out += ActiveNamed(world, engine::EnumName(kind));
    return out;
}

struct BossJourney : ::testing::TestWithParam<BossChapter> {};

TEST_P(BossJourney, EveryUltiFiresTheBossNeverFreezesAndItsDeathWinsOneChapterCleanly) {
    const BossChapter& c = GetParam();
    playtest::Driver driver;
    BossFight fight{driver};
    fight.Start(c);
    if (HasFatalFailure()) return;
    rw::BossControllers& boss = *fight.boss;
    fight.Hurt(1.0f - kLowHealth);
    EXPECT_EQ(boss.openedUlties.size(), boss.ulties.size()) << "every ulti is open below its threshold";

    // The fight: the boss picks its ultis at random; each one must fire its clip's abilities and
    // give the boss back within a few seconds, and the boss is never left standing dead still.
    // Each ulti that hurts shows a warning, and every blow of an ability lands where a warning has
    // shown for at least kLeastLead, time enough to step away.
    float inUlti = 0.0f, longestUlti = 0.0f, still = 0.0f, longestStill = 0.0f;
    glm::vec3 last = boss.Owner().Position();
    size_t events = 0;
    std::vector<UltiWindow> windows;
    bool wasInUlti = false;
    std::vector<Spell> spells;
    int hits = 0, unwarnedHits = 0;
    float shortestLead = kFightSeconds;
    for (float t = 0.0f; t < kFightSeconds && !bosscases::FiredAll(c.Case(), *fight.log);
         t += driver.World().Time().deltaTime) {
        fight.KeepHeroesStanding();
        fight.LeaveTheBossAlone();
        boss.health = std::max(boss.health, boss.maxHeath * kLowHealth * 0.5f); // it lasts the whole show
        if (!boss.isUltiActive) boss.timer = boss.enemyBossSettings.MaxTime;    // the next ulti comes soon
        if (!fight.game->IsGameStart()) { // a level-up offer: the player takes a card; the pause does not count
            TakeOfferedCard(driver);
            driver.Step();
            continue;
        }
        driver.Step();
        const float dt = driver.World().Time().deltaTime;
        if (boss.isUltiActive && !wasInUlti) windows.push_back({fight.PlayedUlti(), t, t});
        wasInUlti = boss.isUltiActive;
        if (!windows.empty()) windows.back().end = t;
        if (AnyShown(Warnings(boss))) {
            if (spells.empty() || spells.back().until < t - dt * 1.5f) spells.push_back({t, t});
            spells.back().until = t;
            if (!windows.empty()) windows.back().warned = true;
        }
        if (fight.HeroHit() && !fight.InMelee()) {
            // The blow belongs to the earliest warning still on show or gone a shot's flight ago.
            ++hits;
            auto spell = std::ranges::find_if(spells, [&](const Spell& s) { return s.until >= t - kStrikeGrace; });
            if (spell == spells.end())
                ++unwarnedHits;
            else
                shortestLead = std::min(shortestLead, t - spell->from);
        }
        inUlti = boss.isUltiActive ? inUlti + dt : 0.0f;
        longestUlti = std::max(longestUlti, inUlti);
        const bool moved = glm::distance(boss.Owner().Position(), last) > 1e-4f || fight.log->names.size() != events;
        still = moved ? 0.0f : still + dt;
        longestStill = std::max(longestStill, still);
        last = boss.Owner().Position();
        events = fight.log->names.size();
    }
    for (const auto& [ulti, needed] : c.Case().abilities)
        for (const std::string& event : needed)
            EXPECT_TRUE(fight.Fired(event)) << ulti << " fired " << event;
    EXPECT_LT(longestUlti, kUltiBound) << "an ulti held the boss";
    EXPECT_LT(longestStill, kStillBound) << "the boss froze";
    for (const UltiWindow& w : windows) {
        if (!kHarmlessUltis.contains(w.ulti) && w.end - w.start >= kLeastLead) { // not cut short by the end
            EXPECT_TRUE(w.warned) << w.ulti << " shows a warning on the ground";
        }
    }
    EXPECT_GT(hits, 0) << "the abilities reach the heroes";
    EXPECT_EQ(unwarnedHits, 0) << "of " << hits << " blows of the boss's abilities";
    EXPECT_GE(shortestLead, kLeastLead) << "a warning shows in time to step away";

    // Its death by damage wins exactly this chapter, and nothing of its abilities stays out.
    const int winsBefore = fight.wins->wins;
    boss.ReceiveDamage(boss.health + 1.0f, rw::AttackType::Default, 0.0f, 0, false);
    driver.RunFor(3.0f);
    EXPECT_EQ(fight.wins->wins, winsBefore + 1);
    EXPECT_EQ(fight.game->WaveManager->WaveCount, c.chapter + 1);
    EXPECT_FALSE(boss.Owner().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(boss.PendingAbilityCount(), 0u);
    EXPECT_EQ(AbilityObjectsOut(driver.World()), 0) << "nothing of its abilities is left in the field";
    for (engine::SceneObject* mark : Marks(boss))
        EXPECT_FALSE(mark->ActiveInHierarchy()) << mark->Name() << " stays shown after the boss's death";
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

// Killed while an ulti is under way, the boss still wins the chapter once and takes all it had out.
TEST_P(BossJourney, ADeathInMidAbilityWinsOnceAndLeavesNothingBehind) {
    const BossChapter& c = GetParam();
    for (size_t ulti = 0; ulti < c.Case().abilities.size(); ++ulti) {
        // Each ulti once, on a fresh boot of the chapter: the boss is killed part way into it.
        playtest::Driver driver;
        BossFight fight{driver};
        fight.Start(c);
        if (HasFatalFailure()) return;
        rw::BossControllers& boss = *fight.boss;
        SCOPED_TRACE(boss.ulties.at(ulti).UltiName);
        fight.Hurt(1.0f - kLowHealth);
        fight.KeepHeroesStanding();
        boss.CanChangeAnimation();
        boss.isAttacking = true;
        boss.UseUlti(boss.ulties[ulti]);
        driver.RunFor(kMidAbilitySeconds);
        fight.KeepHeroesStanding();
        const int winsBefore = fight.wins->wins;
        boss.ReceiveDamage(boss.health + 1.0f, rw::AttackType::Default, 0.0f, 0, false);
        driver.RunFor(3.0f);
        EXPECT_EQ(fight.wins->wins, winsBefore + 1) << "one win, also with calls left pending";
        EXPECT_EQ(fight.game->WaveManager->WaveCount, c.chapter + 1);
        EXPECT_EQ(boss.PendingAbilityCount(), 0u);
        EXPECT_EQ(AbilityObjectsOut(driver.World()), 0) << "nothing of its abilities is left in the field";
        std::vector<engine::SceneObject*> shown = Marks(boss);
        if (boss.projectileTemplate) shown.push_back(boss.projectileTemplate.Get());
        for (engine::SceneObject* mark : shown)
            EXPECT_FALSE(mark->ActiveInHierarchy()) << mark->Name() << " stays shown";
        if (auto* abomination = boss.Owner().GetComponent<rw::AbdominationController>()) {
            EXPECT_TRUE(abomination->projectiles.empty());
        }
        EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
    }
}

INSTANTIATE_TEST_SUITE_P(BossChapters, BossJourney, ::testing::ValuesIn(kBossChapters),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.kind)); });

} // namespace

namespace {

// The journey above fights the boss of every boss chapter the wave table has, and each such
// chapter brings its boss exactly once, at its start: a single boss row, spawned at once, whose
// timer never comes round again within the chapter's spawning time.
TEST(BossChapters, EveryBossChapterOfTheWaveTableBringsOneBossAtOnceAndIsFought) {
    constexpr float kSpawningSeconds = 120.0f; // a boss chapter stops spawning after this
    playtest::Driver driver;
    rw::GameManager* game = BootRevivedRun(driver, 0);
    if (!game) return;
    const auto& table = game->WaveManager->WaveSettingsArray;
    int bossChapters = 0;
    for (size_t chapter = 0; chapter < table.size(); ++chapter) {
        if (!table[chapter].BossWave) continue;
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        ++bossChapters;
        const auto fought = std::ranges::find_if(
            kBossChapters, [&](const BossChapter& c) { return c.chapter == static_cast<int>(chapter); });
        ASSERT_NE(fought, std::end(kBossChapters)) << "the journey fights this chapter's boss";
        int bossRows = 0;
        for (const auto& row : table[chapter].Enemies) {
            if (row.EnemyType != fought->kind) continue;
            ++bossRows;
            EXPECT_TRUE(row.SpawnForce) << "the boss rises as the chapter starts";
            EXPECT_EQ(row.SpawnCount, 1);
            EXPECT_GT(row.SpawnTime, kSpawningSeconds) << "and never a second time";
        }
        EXPECT_EQ(bossRows, 1);
    }
    EXPECT_EQ(bossChapters, static_cast<int>(std::size(kBossChapters)));
}

} // namespace
