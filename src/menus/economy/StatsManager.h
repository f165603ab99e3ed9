// The one owner of the player's currencies and menu level: energy, diamonds, menu gold, menu
// experience and level, the permanent-upgrade totals, the run's kills and gold and the last run's
// payout. Values change only in answer to bus events; after each change it raises the matching
// visual event, and menu currencies and experience are written back to the save record at once.
// It tests no balance: whoever raises a spend event tests it first.
#pragma once
#include "core/enums/EventTypes.h"
#include "core/interfaces/ISaveable.h"
#include "core/tuning/LevelSettings.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace rw {

struct EventArgs;
class SaveManager;

class StatsManager : public engine::Component, public ISaveable {
    RW_COMPONENT(StatsManager)
public:
    static constexpr int kTutorialsDone = 2;
    static constexpr int32_t kTutorialEnergy = 30;
    static constexpr int32_t kKillsPerGold = 10;

    rw::LevelSettings levelSettings;
    int32_t currentLevel = 1;
    int32_t MaxLevel = 0;
    int32_t currentExp = 0;
    int32_t currentMaxExp = 0;
    int32_t currentEnergy = 0;
    int32_t currentDiamond = 0;
    int32_t currentGold = 0;
    int32_t lastEarnedGold = 0;
    int32_t lastEarnedXp = 0;
    int32_t killValue = 0;
    int32_t goldValue = 0;
    float UpgHealth = 0.0f;
    float UpgDamage = 0.0f;
    float UpgAttackSpeed = 0.0f;
    float UpgArmor = 0.0f;
    float UpgCrit = 0.0f;
    float UpgDodge = 0.0f;
    float UpgHPRegen = 0.0f;
    float UpgLifeSteal = 0.0f;
    float UpgAttackRange = 0.0f;
    float UpgHarvesting = 0.0f;
    float UpgMoveSpeed = 0.0f;
    bool isEventMap = false;

    void Initialize();
    void Load() override;
    void Save() override;
    // Clears the run's counters (ResetSave).
    void Reset() override;
    void TranslateKillToGold();

    int32_t GetCurrentLevel() const { return currentLevel; }
    int32_t GetMaxLevel() const { return MaxLevel; }
    int32_t GetCurrentExp() const { return currentExp; }
    int32_t GetCurrentMaxExp() const { return currentMaxExp; }
    int32_t GetCurrentEnergy() const { return currentEnergy; }
    int32_t GetCurrentDiamond() const { return currentDiamond; }
    int32_t GetCurrentGold() const { return currentGold; }
    int32_t GetKillValue() const { return killValue; }
    int32_t GetGoldValue() const { return goldValue; }

    // --- handlers
    void AddExpToMenuExp(EventArgs& args);
    void KilledEnemy(EventArgs& args);
    void EarnGold(EventArgs& args);
    void SpendGold(EventArgs& args);
    void DecreaseMoney(EventArgs& args);
    void DecreaseEnergy(EventArgs& args);
    void DecreaseDiamond(EventArgs& args);
    void DecreaseGold(EventArgs& args);
    void IncreaseEnergy(EventArgs& args);
    void IncreaseDiamond(EventArgs& args);
    void IncreaseGold(EventArgs& args);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    void UpgradeLevel();
    // Experience to pass the level at row max(level - 1, 0) of the table (the last row past its end).
    int32_t MaxExpOfLevel(int32_t level) const;
    int32_t LevelCount() const { return static_cast<int32_t>(levelSettings.Levels.size()); }
    void ChangeMenuValue(int32_t& value, int32_t change, EventTypes visual);
};

} // namespace rw
