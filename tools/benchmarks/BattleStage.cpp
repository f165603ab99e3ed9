// Setting up and holding the measured battle through the game's own managers and events.
#include "BattleStage.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/waves/WaveManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/audio/synth/ClipBaker.h"
#include "engine/navigation/NavigationSystem.h"
#include "interface/battle/TimerTextView.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace bench {

namespace {

using rw::ObjectType;

constexpr const char* kReturningPlayer = R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20})";
constexpr float kSettleSeconds = 2.0f;
constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
constexpr float kHeldChapterSeconds = 1.0e7f;
constexpr int kSkillLevels = 7;
constexpr int kPoolHeadroom = 64; // clones beyond the horde for kills in flight
// Health given to each hero between frames, in full bars: a horde of thousands lands more blows
// in one frame than a bar holds, and a fallen hero would change the fight being measured.
constexpr float kStandingBars = 100.0f;

constexpr ObjectType kHeroKinds[] = {
    ObjectType::Mushroom,    ObjectType::Archer,  ObjectType::CrossbowMan, ObjectType::Zeus,     ObjectType::Soldier,
    ObjectType::Healer,      ObjectType::Drummer, ObjectType::GrawlyCoat,  ObjectType::FireMage, ObjectType::IceMage,
    ObjectType::Necromancer, ObjectType::Bomber,  ObjectType::Havoc,       ObjectType::SpearGuy, ObjectType::Tank};
constexpr ObjectType kSkills[] = {ObjectType::ElectricSkill,  ObjectType::FireSkill, ObjectType::HelesonSkill,
                                  ObjectType::MeteorSkill,    ObjectType::BombSkill, ObjectType::TornadoSkill,
                                  ObjectType::ProjectileSkill};
constexpr ObjectType kHorde[] = {ObjectType::Dog,           ObjectType::Skeleton, ObjectType::EvilEye,
                                 ObjectType::FatMan,        ObjectType::Knight,   ObjectType::SlimeSmall,
                                 ObjectType::SkeletonArcher};

bool Pooled(const rw::ObjectPool& pool, ObjectType kind) {
    return std::any_of(pool.Pools.begin(), pool.Pools.end(),
                       [kind](const rw::ObjectPool::Pool& p) { return p.Type == kind && p.Template; });
}

} // namespace

BattleStage::BattleStage(int enemies) : enemies_(enemies) {
    StartRun();
    HoldTheChapter();
    RaisePoolLimits();
    FillSquad();
    MaxSkills();
    KeepFighting();
    driver_.RunFor(kSettleSeconds);
    KeepFighting();
    // The sound set is made once, in the background, after the start: measured frames are the
    // battle's alone, also when the program is held to one core.
    engine::synth::ClipBaker::Shared().WaitUntilIdle();
}

rw::GameManager& BattleStage::Game() const {
    rw::GameManager* game = rw::GameManager::Instance.Get();
    if (!game) throw std::runtime_error("no game manager in the scene");
    return *game;
}

void BattleStage::StartRun() {
    driver_.Boot(); // the stored data exists from the first start on
    driver_.Preferences().SetString("SaveData", kReturningPlayer);
    driver_.Preferences().SetInt("Restart", 1);
    driver_.Preferences().Save();
    driver_.Kill();
    driver_.Boot();
    driver_.RunFor(kSettleSeconds);
    if (engine::SceneObject* weekly = driver_.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy()) {
        driver_.TapObject("Canvas/WeeklyRewards/Body/Close");
        driver_.RunFor(1.0f);
    }
}

// The chapter never ends and the squad never levels up, so no popup pauses the measured fight.
void BattleStage::HoldTheChapter() {
    rw::GameManager& game = Game();
    for (auto& wave : game.WaveManager->WaveSettingsArray)
        wave.ChapterTime = kHeldChapterSeconds;
    driver_.Tap(kMiddleCard); // the run's first pick starts the chapter
    driver_.RunFor(1.0f);
    // The countdown on screen read the first chapter's time before it was held.
    if (auto* countdown = driver_.World().FindObjectOfType<rw::TimerTextView>())
        countdown->chapterTimer = kHeldChapterSeconds;
    std::fill(game.LevelUpExps.begin(), game.LevelUpExps.end(), std::numeric_limits<int32_t>::max());
    game.WaveManager->StopRoutine(rw::WaveManager::kSpawnRoutine); // the stage keeps its own horde
}

void BattleStage::RaisePoolLimits() {
    rw::ObjectPool& pool = *Game().ObjectPool;
    for (ObjectType kind : kHorde)
        if (Pooled(pool, kind)) hordeKinds_.push_back(static_cast<int>(kind));
    if (hordeKinds_.empty()) throw std::runtime_error("no enemy kind in the pool");
    for (auto& entry : pool.Pools)
        if (std::find(hordeKinds_.begin(), hordeKinds_.end(), static_cast<int>(entry.Type)) != hordeKinds_.end())
            entry.MaxSize = std::max(entry.MaxSize, enemies_ + kPoolHeadroom);
    driver_.World().Get<engine::NavigationSystem>().ReserveAgents(enemies_ + kPoolHeadroom + kHeroes * 2);
}

// At most two of each pooled kind (a third would merge) until ten heroes stand in the circle.
void BattleStage::FillSquad() {
    rw::ObjectPool& pool = *Game().ObjectPool;
    auto countOf = [this](ObjectType kind) {
        int count = 0;
        for (const auto& member : Game().SquadManager->Players)
            if (member && member->GetObjectType() == kind) ++count;
        return count;
    };
    for (int round = 0; round < 2; ++round)
        for (ObjectType kind : kHeroKinds)
            if (Heroes() < kHeroes && Pooled(pool, kind) && countOf(kind) < 2)
                rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(kind));
}

void BattleStage::MaxSkills() {
    for (ObjectType skill : kSkills)
        for (int level = 0; level < kSkillLevels; ++level)
            rw::EventManager::InvokeEvent(rw::EventTypes::CreateSkill, rw::PoolTypeArgs(skill));
}

int BattleStage::Heroes() const {
    int count = 0;
    for (const auto& member : Game().SquadManager->Players)
        if (member && member->IsAlive()) ++count;
    return count;
}

int BattleStage::LiveEnemies() const {
    int count = 0;
    for (const auto& enemy : Game().EnemyManager->enemies)
        if (enemy && enemy->Owner().ActiveInHierarchy() && enemy->IsAlive()) ++count;
    return count;
}

void BattleStage::KeepFighting() {
    rw::GameManager& game = Game();
    if (!game.IsGameStart()) {
        driver_.Tap(kMiddleCard);
        driver_.Step(1);
    }
    for (const auto& member : game.SquadManager->Players)
        if (member && member->IsAlive()) member->health = member->maxHeath * kStandingBars;
    rw::EnemyManager& enemies = *game.EnemyManager;
    for (int live = LiveEnemies(), tries = 0; live < enemies_ && tries < enemies_ * 2; ++tries) {
        auto kind = static_cast<ObjectType>(hordeKinds_[nextKind_++ % hordeKinds_.size()]);
        size_t before = enemies.enemies.size();
        enemies.CreateEnemy(kind, 0);
        if (enemies.enemies.size() > before) ++live;
    }
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    size_t index = static_cast<size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

} // namespace bench
