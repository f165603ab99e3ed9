// The player's seventeen lifetime statistics: kills, losses, heroes per class, healing, unlocks,
// upgrades, gold spent and portals per colour. They grant nothing and are shown as text lines.
#pragma once
#include "core/interfaces/ISaveable.h"
#include "engine/scene/Component.h"
#include "menus/statistics/AchievementTextSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

struct EventArgs;

class AchievementManager : public engine::Component, public ISaveable {
    RW_COMPONENT(AchievementManager)
public:
    static constexpr int kStatisticCount = 17;

    int32_t killedEnemies = 0;
    int32_t lostHeros = 0;
    int32_t totalElementalist = 0;
    int32_t totalMelee = 0;
    int32_t totalRanged = 0;
    int32_t totalBuffer = 0;
    float totalLifeSteal = 0.0f;
    float totalHPRegen = 0.0f;
    float totalHealthGainedWithItems = 0.0f;
    int32_t openedHeroCount = 0;
    int32_t totalUpgradeCount = 0;
    int32_t totalSpendGold = 0;
    int32_t greeenStreakCount = 0;
    int32_t redStreakCount = 0;
    int32_t blueStreakCount = 0;
    int32_t purpleStreakCountt = 0;
    int32_t yellowStreakCount = 0;

    std::vector<AchievementTextSettings> texts;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void Load() override;
    // Writes the statistics; does nothing before the first Load, so an instance in a scene that
    // never loads cannot write zeros over the record.
    void Save() override;
    void Reset() override { Save(); }
    // Recounts the unlocked heroes and saves.
    void OpenCharacterEvent();
    // Takes the sum of all permanent upgrade levels and saves.
    void OpenUpgradeEvent(int32_t value);
    // One line per statistic in the chosen language, the value in yellow between the halves.
    std::vector<std::string> GetAchievementDescriptions() const;
    bool IsLoaded() const { return isLoaded; }

    void EnemyKillFunction(EventArgs& args);
    void LostHeroFunction(EventArgs& args);
    void ClassCountFunction(EventArgs& args);
    void DecreaseGold(EventArgs& args);
    void PortalCountFunction(EventArgs& args);

private:
    void Listen(bool on);
    std::string ValueText(int index) const;

    bool isLoaded = false;
};

} // namespace rw
