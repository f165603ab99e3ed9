// The lifetime missions: sixteen counters fed by run events, each measured against a mission's three
// reward tiers, with the per-run conditions (colour streaks, three heroes, one class) kept in memory.
#pragma once
#include "core/enums/MissionTypes.h"
#include "core/interfaces/ISaveable.h"
#include "core/save/Mission.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace rw {

struct EventArgs;

class MissionManager : public engine::Component, public ISaveable {
    RW_COMPONENT(MissionManager)
public:
    // A run with this many kills or more no longer counts for the few-kills mission.
    static constexpr int32_t kKillLessThanLimit = 1000;

    std::vector<Mission> Missions;

    int32_t enemyKillCount = 0;
    int32_t completedChapterCount = 0;
    int32_t greenPortalCount = 0;
    int32_t redPortalCount = 0;
    int32_t bluePortalCount = 0;
    int32_t purplePortalCount = 0;
    int32_t yellowPortalCount = 0;
    int32_t heroLevel2Count = 0;
    int32_t max3HeroChapterCount = 0;
    int32_t skillMaxLvlCount = 0;
    int32_t killLessThanCount = 0;
    int32_t noHeroLostChapterCount = 0;
    int32_t onlyMeleeWaveCount = 0;
    int32_t onlyRangedWaveCount = 0;
    int32_t onlyElementalistWaveCount = 0;
    int32_t endHeroNumberCount = 0;

    std::map<MissionTypes, std::function<int32_t()>> missionValueMap;

    // Per-run state, never saved.
    int32_t greeenStreakCount = 0;
    int32_t redStreakCount = 0;
    int32_t blueStreakCount = 0;
    int32_t purpleStreakCountt = 0;
    int32_t yellowStreakCount = 0;
    bool max3Valid = true;
    int32_t max3Counter = 0;
    int32_t killLessThanStreak = 0;
    bool isHeroLost = false;
    bool onlyMelee = true;
    bool onlyRanged = true;
    bool onlyElementalist = true;
    std::set<std::string> selectedHeroes;

    void OnEnable() override;
    void OnDisable() override;

    // Loads, starts fresh streaks at the first chapter and builds the counter readers.
    void Initialize();
    void Load() override;
    // Writes the missions and counters; does nothing before the first Load, so an instance in a
    // scene that never loads cannot write zeros over the record.
    void Save() override;
    void Reset() override;
    void ResetStreaks();
    void InitializeMissionValueMap();
    // Takes only the claimed flags from a stored list of the same shape.
    void UpdateMissionIsOpened(const std::vector<Mission>& stored);
    // True when some tier is reached and not yet claimed.
    bool GetAvailableReward() const;
    // The counter that measures `type` (0 for a type without a reader).
    int32_t GetMissionValue(MissionTypes type) const;
    bool IsLoaded() const { return isLoaded; }

    // Event handlers, in registration order.
    void EnemyKillCountFunction(EventArgs& args);
    void CompletedChapterCountFunction();
    void PortalCountFunction(EventArgs& args);
    void HeroLevel2CountFunction(EventArgs& args);
    void Max3HeroChapterHeroCountFunction(EventArgs& args);
    void Max3HeroChapterCountFunction();
    void KillLessThanCountFunction(EventArgs& args);
    void KillLessThanChapterCountFunction();
    void NoHeroLostCountFunction(EventArgs& args);
    void NoHeroLostChapterCountFunction();
    void SingleClassCountFunction(EventArgs& args);
    void SingleClassChapterCountFunction();
    void EndHeroNumberCountFunction(EventArgs& args);

private:
    void Listen(bool on);
    int32_t* Counter(MissionTypes type);
    static int32_t ChapterNumber();
    static bool IsRunning();

    bool isLoaded = false;
};

} // namespace rw
