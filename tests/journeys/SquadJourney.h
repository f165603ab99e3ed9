// A returning player's new run of the real game scene, driven as a player plays it: the first card
// pick, level-up offers taken on the way, a won chapter left through a portal, and the look-ups the
// hero and skill journeys share (squad members, pool counts, buffs, the Healer's heals, the damage
// enemies take).
#pragma once
#include "journeys/BattleJourney.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/maps/MapGenerator.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntBoolArgs.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace journey {

inline constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
inline constexpr float kStepSeconds = 0.25f;
inline constexpr float kPortalSeconds = 6.0f; // at most: the jump, the new map and its first wave
inline constexpr float kAdSeconds = 3.5f;     // past the interstitial's countdown
inline constexpr const char* kCloseAd = "ServicesModal/AdCard/Close";

// The Healer's squad heals, as the bus carries them: they show the heal particle, which the
// squad's own regeneration does not.
struct HealRecord {
    int heals = 0;
    HealRecord() { Listen(true); }
    ~HealRecord() { Listen(false); }
    HealRecord(const HealRecord&) = delete;
    HealRecord& operator=(const HealRecord&) = delete;

    void OnHealing(rw::EventArgs& args) {
        if (dynamic_cast<rw::IntBoolArgs&>(args).isActive) ++heals;
    }
    void Listen(bool on) {
        using E = rw::EventManager;
        auto bind = [&](rw::EventTypes type, auto operation) {
            on ? E::RegisterEvent(type, this, operation) : E::UnregisterEvent(type, this, operation);
        };
        bind(rw::EventTypes::Healing, &HealRecord::OnHealing);
    }
};

class SquadJourney {
public:
    playtest::Driver driver;
    HealRecord bus;
    battlejourney::WinWatch* wins = nullptr;

    // The game starts with the real assets, or with `options`' (the journeys' own chapters).
    explicit SquadJourney(playtest::DriverOptions options = {}) : driver(std::move(options)) {}

    static rw::GameManager* Game() { return rw::GameManager::Instance.Get(); }
    static rw::SquadManager& Squad() { return *Game()->SquadManager; }
    static rw::ObjectPool& Pool() { return *Game()->ObjectPool; }
    static bool Running() { return Game() && Game()->IsGameStart(); }

    // A returning player's run, past its first card pick.
    void StartRun() {
        playtest::BootWithRecord(driver, playtest::ReturningPlayer(), true);
        driver.RunFor(2.0f);
        if (engine::SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy())
            driver.TapObject("Canvas/WeeklyRewards/Body/Close");
        if (Game() && !Game()->IsGameStart()) driver.Tap(kMiddleCard);
        driver.RunUntil(Running, 3.0f);
        wins = &driver.World().CreateObject("WinWatch").AddComponent<battlejourney::WinWatch>();
    }

    // Plays on for `seconds`, taking the middle card of each level-up offer.
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStepSeconds)
            PlayStep();
    }
    // A quarter second of play, calling `eachFrame` after every frame and ending early when it says
    // so. A level-up offer gets its middle card; a chapter won on the way is left through a portal
    // into the next one.
    void PlayStep(const std::function<bool()>& eachFrame = {}) {
        if (wins->wins > winsSeen) {
            winsSeen = wins->wins;
            LeaveThroughPortal();
            EnterPortal();
        }
        if (!Game()->IsGameStart()) battlejourney::TakeOfferedCard(driver);
        driver.RunUntil(
            [&] {
                KeepStanding();
                return eachFrame && eachFrame();
            },
            kStepSeconds);
    }
    // The journeys watch each kind's own rounds, not whether the horde and the land's trap can wear
    // a squad of one kind down: no member drops below a floor of its health, which still leaves
    // wounds for a healer to mend.
    static void KeepStanding() {
        constexpr float kHealthFloor = 0.4f; // share of full health
        for (const auto& member : Game()->SquadManager->Players)
            if (member && member->IsAlive()) member->health = std::max(member->health, member->maxHeath * kHealthFloor);
    }

    // The squad's members of the kind.
    static std::vector<rw::PlayerController*> Members(rw::ObjectType kind) {
        std::vector<rw::PlayerController*> found;
        for (const auto& member : Squad().Players)
            if (member && member->IsAlive() && rw::SquadManager::KindOf(*member) == kind) found.push_back(member.Get());
        return found;
    }
    // As picks of the kind's card would: each adds one; three of a small kind merge into "Big".
    static void Pick(rw::ObjectType kind, int times = 1) {
        for (int i = 0; i < times; ++i)
            battlejourney::AddHeroes({kind});
    }
    // Every member but those kept falls, so that what the squad does is the kept heroes' doing.
    static void LeaveOnly(const std::vector<rw::PlayerController*>& keep) {
        std::vector<rw::PlayerController*> others;
        for (const auto& member : Squad().Players)
            if (member && std::find(keep.begin(), keep.end(), member.Get()) == keep.end())
                others.push_back(member.Get());
        for (rw::PlayerController* other : others)
            other->Die();
    }

    // The chapter is won: the enemies fall, the shop's next-wave button leads to the portal room.
    void WinChapter() {
        if (wins->wins == winsSeen) rw::EventManager::InvokeEvent(rw::EventTypes::Win); // else just won
        winsSeen = wins->wins;
        LeaveThroughPortal();
    }
    void LeaveThroughPortal() {
        driver.RunFor(1.0f);
        rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
        driver.RunFor(0.5f);
        // Every second won chapter shows an interstitial, closed once its countdown is over.
        if (driver.Services().Ads().CardUp()) {
            driver.RunFor(kAdSeconds);
            EXPECT_TRUE(driver.TapObject(kCloseAd));
            driver.RunFor(0.5f);
        }
    }
    // The squad walks into the first portal on show and the next chapter's waves come; true once
    // that chapter runs.
    bool EnterPortal() {
        rw::MapGenerator* maps = Game()->MapGenerator.Get();
        if (!maps) return false;
        for (const auto& portal : maps->portals) {
            if (!portal || !portal->ActiveSelf()) continue;
            Squad().CircleAreaController->Owner().SetPosition(portal->Position());
            break;
        }
        for (float t = 0.0f; t < kPortalSeconds && !ArrivedWithEnemies(); t += kStepSeconds) {
            if (!Running()) battlejourney::TakeOfferedCard(driver); // a level-up offer on arrival
            driver.RunFor(kStepSeconds);
        }
        return Running();
    }
    // A portal has led to the next chapter, which runs, and its first enemies are out.
    static bool ArrivedWithEnemies() {
        if (!Game()->IsSelectedPortal || !Running()) return false;
        const auto& enemies = Game()->EnemyManager->enemies;
        return std::any_of(enemies.begin(), enemies.end(), [](const auto& e) { return e && e->IsAlive(); });
    }

    // The health the living enemies lost since the last look; new enemies start from their own.
    // A blow that fells an enemy between two looks shows in the kill count instead.
    float DamageSinceLastLook() {
        float lost = 0.0f;
        std::map<const rw::EnemyController*, float> now;
        for (const auto& enemy : Game()->EnemyManager->enemies) {
            if (!enemy || !enemy->IsAlive()) continue;
            now[enemy.Get()] = enemy->health;
            if (auto was = healthSeen.find(enemy.Get()); was != healthSeen.end())
                lost += std::max(0.0f, was->second - enemy->health);
        }
        healthSeen = std::move(now);
        return lost;
    }

    // Pooled objects of `kind` handed out and not back.
    static int Outstanding(rw::ObjectType kind) { return Pool().OutstandingCount(kind); }

    // No member holds a buff: counts at zero, so no buff particle is left playing.
    static void ExpectNoBuffLeft() {
        for (const auto& member : Squad().Players) {
            if (!member) continue;
            EXPECT_EQ(member->damageCount, 0) << engine::EnumName(rw::SquadManager::KindOf(*member));
            EXPECT_EQ(member->speedCount, 0) << engine::EnumName(rw::SquadManager::KindOf(*member));
        }
    }

    void ExpectNoErrors() const {
        EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
    }

private:
    int winsSeen = 0;
    std::map<const rw::EnemyController*, float> healthSeen; // enemy health at the last look
};

} // namespace journey
