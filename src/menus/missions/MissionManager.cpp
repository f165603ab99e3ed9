// Mission counters from run events, their slice of the save record and the claimable test.
#include "menus/missions/MissionManager.h"

#include "battlefield/waves/WaveManager.h"
#include "characters/heroes/PlayerController.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/PortalArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/data/Reflect.h"
#include "menus/statistics/HeroKindGroup.h"

#include <algorithm>

namespace rw {
namespace {

// Turns run events into sixteen lifetime counters that missions are measured against. Handlers
// bound in Listen feed per-run state such as streaks, flags and the set of hero kinds, and the Win
// handlers then raise a counter if the run's conditions still hold. Counter ties each mission type
// to its field, and the save, load, reset and reader code go through it by index. Load has to
// succeed before Save writes anything, and Initialize runs the two in that order before it builds
// the reader map.
void RaiseTo(int32_t& counter, int32_t value) {
    // Keeps the best value so far: a counter at 3 stays 3 when a new run reports chapter 1, so
    // reporting the same value twice changes nothing.
    counter = std::max(counter, value);
}

// The save record's counter fields, in MissionTypes order.
constexpr int32_t SaveRecord::*kSavedCounters[] = {
    &SaveRecord::enemyKillCount,     &SaveRecord::completedChapterCount, &SaveRecord::greenPortalCount,
    &SaveRecord::redPortalCount,     &SaveRecord::bluePortalCount,       &SaveRecord::purplePortalCount,
    &SaveRecord::yellowPortalCount,  &SaveRecord::heroLevel2Count,       &SaveRecord::max3HeroChapterCount,
    &SaveRecord::skillMaxLvlCount,   &SaveRecord::killLessThanCount,     &SaveRecord::noHeroLostChapterCount,
    &SaveRecord::onlyMeleeWaveCount, &SaveRecord::onlyRangedWaveCount,   &SaveRecord::onlyElementalistWaveCount,
    &SaveRecord::endHeroNumberCount,
};
// Bounds each loop that passes an index to both this table and Counter, so the two lists must keep
// the same length and order, or a value would be saved under another mission's field.
constexpr int kCounterCount = static_cast<int>(std::size(kSavedCounters));

} // namespace

void MissionManager::OnEnable() {
    Listen(true);
}

// A battle left by the home or restart button, or the game closed, reloads or ends the scene
// without a won or lost chapter: what was counted since the last save is written then.
void MissionManager::OnDisable() {
    // Listening ends before the write, so this object takes no further events once its state is
    // saved.
    Listen(false);
    Save();
}

// The scene enables this manager before the chapter and squad managers, so on Win the chapter
// number is read before the chapter advances, and on CreatePlayer the third small hero is counted
// before the merge it triggers announces the "Big" form.
void MissionManager::Listen(bool on) {
    // The handler type is left generic because some handlers take EventArgs and others take
    // nothing. One list serves both directions, so whatever is registered is also unregistered
    // with the same type and function.
    auto bind = [this, on](EventTypes type, auto operation) {
        if (on)
            EventManager::RegisterEvent(type, this, operation);
        else
            EventManager::UnregisterEvent(type, this, operation);
    };
    bind(EventTypes::EnemyDead, &MissionManager::EnemyKillCountFunction);
    bind(EventTypes::Win, &MissionManager::CompletedChapterCountFunction);
    bind(EventTypes::Portal, &MissionManager::PortalCountFunction);
    bind(EventTypes::CreatePlayer, &MissionManager::HeroLevel2CountFunction);
    // Two separate handlers watch CreatePlayer here: the one above counts Big forms over a
    // lifetime, this one counts creations within the run.
    bind(EventTypes::CreatePlayer, &MissionManager::Max3HeroChapterHeroCountFunction);
    bind(EventTypes::Win, &MissionManager::Max3HeroChapterCountFunction);
    bind(EventTypes::EnemyDead, &MissionManager::KillLessThanCountFunction);
    bind(EventTypes::Win, &MissionManager::KillLessThanChapterCountFunction);
    bind(EventTypes::PlayerDead, &MissionManager::NoHeroLostCountFunction);
    bind(EventTypes::Win, &MissionManager::NoHeroLostChapterCountFunction);
    bind(EventTypes::CreatePlayer, &MissionManager::SingleClassCountFunction);
    bind(EventTypes::Win, &MissionManager::SingleClassChapterCountFunction);
    bind(EventTypes::CreatePlayer, &MissionManager::EndHeroNumberCountFunction);
    bind(EventTypes::Lose, &MissionManager::ResetStreaks);
    // Bound after the other Win handlers, so that when they run in registration order the record
    // receives the counters they have just raised.
    bind(EventTypes::Win, &MissionManager::Save);
}

// --- lifecycle and the save slice

void MissionManager::Initialize() {
    Load();
    GameManager* game = GameManager::Instance.Get();
    // A WaveCount of 0 means the first chapter, so a new run begins with fresh streaks. At a later
    // chapter the streaks this object holds carry on. The reset also saves, which is why Load has
    // to come first.
    if (!game || !game->WaveManager || game->WaveManager->WaveCount == 0) ResetStreaks();
    InitializeMissionValueMap();
}

void MissionManager::Load() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    // Takes over claimed flags alone, so goals, rewards and descriptions keep coming from the list
    // this component already holds.
    UpdateMissionIsOpened(save->Missions);
    for (int k = 0; k < kCounterCount; ++k)
        *Counter(static_cast<MissionTypes>(k)) = save->*kSavedCounters[k];
    // Set only once a record has been read. If there was no save manager it stays false, and Save
    // keeps doing nothing.
    isLoaded = true;
}

void MissionManager::Save() {
    SaveManager* save = GameServicesManager::Record();
    if (!isLoaded || !save) return;
    // The whole mission list is stored, though loading reads back nothing but its claimed flags.
    save->Missions = Missions;
    for (int k = 0; k < kCounterCount; ++k)
        save->*kSavedCounters[k] = *Counter(static_cast<MissionTypes>(k));
    save->Save();
}

void MissionManager::Reset() {
    for (int k = 0; k < kCounterCount; ++k)
        *Counter(static_cast<MissionTypes>(k)) = 0;
    // This call already saves, but with the claimed flags still set; the Save at the end writes
    // them cleared.
    ResetStreaks();
    for (Mission& mission : Missions)
        for (Leagues& league : mission.leagues)
            league.isOpened = false;
    Save();
}

// Clears what belongs to one run and leaves the lifetime counters alone. It runs on Lose, on Reset
// and when Initialize finds the first chapter.
void MissionManager::ResetStreaks() {
    greeenStreakCount = redStreakCount = blueStreakCount = purpleStreakCountt = yellowStreakCount = 0;
    max3Counter = 0;
    killLessThanStreak = 0;
    // These conditions count as met until an event breaks them, so they start true, while
    // isHeroLost starts false.
    max3Valid = onlyMelee = onlyRanged = onlyElementalist = true;
    isHeroLost = false;
    selectedHeroes.clear();
    Save();
}

void MissionManager::InitializeMissionValueMap() {
    missionValueMap.clear();
    for (int k = 0; k < kCounterCount; ++k) {
        const auto type = static_cast<MissionTypes>(k);
        int32_t* counter = Counter(type);
        // The reader holds the field's address, not its value, so later events show up without
        // rebuilding the map. The map must not outlive this object or be copied to another one.
        missionValueMap[type] = [counter] { return *counter; };
    }
}

void MissionManager::UpdateMissionIsOpened(const std::vector<Mission>& stored) {
    // Lists of different length cannot be paired up by position, so the current flags stay as they
    // are.
    if (stored.empty() || Missions.empty() || stored.size() != Missions.size()) return;
    for (size_t i = 0; i < Missions.size(); ++i) {
        std::vector<Leagues>& leagues = Missions[i].leagues;
        const std::vector<Leagues>& saved = stored[i].leagues;
        // A mission with a different number of tiers keeps its own flags, and the remaining
        // missions are still matched.
        if (saved.size() != leagues.size()) continue;
        for (size_t j = 0; j < leagues.size(); ++j)
            leagues[j].isOpened = saved[j].isOpened;
    }
}

// With goals 10, 50 and 100, a value of 60 and the first tier claimed, the second tier makes this
// true. Once that is claimed too, 100 is still out of reach and the answer is false.
bool MissionManager::GetAvailableReward() const {
    for (const Mission& mission : Missions) {
        auto reader = missionValueMap.find(mission.missionType);
        // Before InitializeMissionValueMap has run there are no readers, so nothing is reported as
        // claimable.
        if (reader == missionValueMap.end()) continue;
        const int32_t value = reader->second();
        for (const Leagues& league : mission.leagues)
            if (!league.isOpened && value >= league.goal) return true;
    }
    return false;
}

int32_t MissionManager::GetMissionValue(MissionTypes type) const {
    auto reader = missionValueMap.find(type);
    return reader == missionValueMap.end() ? 0 : reader->second();
}

int32_t* MissionManager::Counter(MissionTypes type) {
    // The order must follow MissionTypes and the saved table above. The index is not checked, so
    // callers pass a value from 0 to kCounterCount - 1; GetMissionValue looks in the map instead
    // and can take any type.
    int32_t* counters[] = {
        &enemyKillCount,       &completedChapterCount, &greenPortalCount,          &redPortalCount,
        &bluePortalCount,      &purplePortalCount,     &yellowPortalCount,         &heroLevel2Count,
        &max3HeroChapterCount, &skillMaxLvlCount,      &killLessThanCount,         &noHeroLostChapterCount,
        &onlyMeleeWaveCount,   &onlyRangedWaveCount,   &onlyElementalistWaveCount, &endHeroNumberCount,
    };
    return counters[static_cast<int>(type)];
}

int32_t MissionManager::ChapterNumber() {
    GameManager* game = GameManager::Instance.Get();
    // WaveCount starts from 0, so a WaveCount of 2 gives chapter 3. Without a game or wave manager
    // the answer is 1.
    return game && game->WaveManager ? game->WaveManager->WaveCount + 1 : 1;
}

bool MissionManager::IsRunning() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->isGameStart;
}

// --- the counters

void MissionManager::EnemyKillCountFunction(EventArgs&) {
    if (IsRunning()) ++enemyKillCount;
}

void MissionManager::CompletedChapterCountFunction() {
    RaiseTo(completedChapterCount, ChapterNumber());
}

void MissionManager::PortalCountFunction(EventArgs& args) {
    // The colour is matched by the enumerator's name, so renaming a portal type would stop its
    // counter unless the table below is changed too.
    const std::string_view colour = engine::EnumName(static_cast<PortalArgs&>(args).type);
    struct Streak {
        std::string_view colour;
        int32_t* streak;
        int32_t* counter;
    };
    const Streak streaks[] = {
        {"Green", &greeenStreakCount, &greenPortalCount},   {"Red", &redStreakCount, &redPortalCount},
        {"Blue", &blueStreakCount, &bluePortalCount},       {"Purple", &purpleStreakCountt, &purplePortalCount},
        {"Yellow", &yellowStreakCount, &yellowPortalCount},
    };
    for (const Streak& entry : streaks) {
        if (entry.colour != colour) continue;
        // The streak grows first and the best is compared with it: with a best of 3 and a streak
        // of 2, the streak becomes 3 and the best stays; the next portal of that colour makes both
        // 4.
        RaiseTo(*entry.counter, ++*entry.streak);
    }
    Save();
}

void MissionManager::HeroLevel2CountFunction(EventArgs& args) {
    if (herokind::IsBig(static_cast<PoolTypeArgs&>(args).type)) ++heroLevel2Count;
}

void MissionManager::Max3HeroChapterHeroCountFunction(EventArgs& args) {
    ++max3Counter;
    if (!max3Valid) return;
    // Three heroes may be created freely. The fourth creation is accepted only as a Big form,
    // which is what merging those three announces.
    if (max3Counter == 4 && !herokind::IsBig(static_cast<PoolTypeArgs&>(args).type)) max3Valid = false;
    // A fifth creation breaks the condition whatever its form, and the flag then stays false until
    // the streaks are reset.
    if (max3Counter >= 5) max3Valid = false;
}

void MissionManager::Max3HeroChapterCountFunction() {
    if (max3Valid) RaiseTo(max3HeroChapterCount, ChapterNumber());
}

void MissionManager::KillLessThanCountFunction(EventArgs&) {
    if (IsRunning()) ++killLessThanStreak;
}

void MissionManager::KillLessThanChapterCountFunction() {
    // Kills add up over the run's chapters, not per chapter: 999 still qualifies and 1000 does
    // not.
    if (killLessThanStreak < kKillLessThanLimit) RaiseTo(killLessThanCount, ChapterNumber());
}

void MissionManager::NoHeroLostCountFunction(EventArgs& args) {
    auto& fallen = static_cast<SceneObjectArgs&>(args);
    engine::SceneObject* hero = fallen.sceneObject.Get();
    PlayerController* controller = hero ? hero->GetComponent<PlayerController>() : nullptr;
    // A hero that leaves by merging is not a loss. If the object, its controller or its variables
    // are missing, the event is treated as a loss while the game runs.
    if (controller && controller->playerVariables && herokind::LeftByMerging(controller->playerVariables->ObjectType))
        return;
    if (IsRunning()) isHeroLost = true;
}

void MissionManager::NoHeroLostChapterCountFunction() {
    if (!isHeroLost) RaiseTo(noHeroLostChapterCount, ChapterNumber());
}

void MissionManager::SingleClassCountFunction(EventArgs& args) {
    // Each group clears the flags of the others, so a melee hero followed by a ranged one leaves
    // all three false.
    switch (herokind::GroupOf(static_cast<PoolTypeArgs&>(args).type)) {
    case HeroKindGroup::Ranged:
        onlyMelee = onlyElementalist = false;
        break;
    case HeroKindGroup::Elementalist:
        onlyMelee = onlyRanged = false;
        break;
    case HeroKindGroup::Melee:
        onlyRanged = onlyElementalist = false;
        break;
    case HeroKindGroup::Other:
        onlyMelee = onlyRanged = onlyElementalist = false;
        break;
    }
}

void MissionManager::SingleClassChapterCountFunction() {
    if (onlyMelee)
        RaiseTo(onlyMeleeWaveCount, ChapterNumber());
    else if (onlyRanged)
        RaiseTo(onlyRangedWaveCount, ChapterNumber());
    else if (onlyElementalist)
        RaiseTo(onlyElementalistWaveCount, ChapterNumber());
}

void MissionManager::EndHeroNumberCountFunction(EventArgs& args) {
    // The set holds base names, so kinds sharing one count once: three creations with two
    // different base names give a size of 2.
    selectedHeroes.insert(herokind::BaseName(static_cast<PoolTypeArgs&>(args).type));
    RaiseTo(endHeroNumberCount, static_cast<int32_t>(selectedHeroes.size()));
}

} // namespace rw
