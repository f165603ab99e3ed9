/*
 * Keeps the player's balances, level progress and run counters in memory and changes them as bus
 * events arrive. Listen ties the handlers to their events while the component is enabled. Load and
 * Save copy the same fields in opposite directions, so a new stored field belongs in both.
 * Initialize loads the record and then replaces some of the loaded values, and TranslateKillToGold
 * turns the run's kills into menu gold.
 */
#include "menus/economy/StatsManager.h"

#include "battlefield/waves/WaveManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/PreferenceKeys.h"
#include "core/save/Preferences.h"
#include "core/save/SaveManager.h"

#include <algorithm>

namespace rw {

// One list serves both registering and unregistering, so an event added here is also released on
// disable.
void StatsManager::Listen(bool on) {
    auto bind = [on, this](EventTypes type, auto operation) {
        if (on)
            EventManager::RegisterEvent(type, this, operation);
        else
            EventManager::UnregisterEvent(type, this, operation);
    };
    bind(EventTypes::EarnMenuExp, &StatsManager::AddExpToMenuExp);
    bind(EventTypes::EnemyDead, &StatsManager::KilledEnemy);
    bind(EventTypes::EarnMoney, &StatsManager::EarnGold);
    bind(EventTypes::SpendMoney, &StatsManager::SpendGold);
    bind(EventTypes::BuyWithMoney, &StatsManager::DecreaseMoney);
    bind(EventTypes::BuyWithEnergy, &StatsManager::DecreaseEnergy);
    bind(EventTypes::BuyWithDiamond, &StatsManager::DecreaseDiamond);
    bind(EventTypes::BuyWithGold, &StatsManager::DecreaseGold);
    bind(EventTypes::EarnEnergy, &StatsManager::IncreaseEnergy);
    bind(EventTypes::EarnDiamond, &StatsManager::IncreaseDiamond);
    bind(EventTypes::EarnGold, &StatsManager::IncreaseGold);
    bind(EventTypes::ResetSave, &StatsManager::Reset);
    // Kills and run gold are not saved as they are counted; this event writes them to the record.
    bind(EventTypes::PortalJumpStart, &StatsManager::Save);
}

void StatsManager::OnEnable() {
    Listen(true);
}

void StatsManager::OnDisable() {
    Listen(false);
}

// Level 1 is row 0. In a table of 20 rows, level 25 reads row 19. The empty table is handled first
// because the clamp would otherwise have an upper bound of -1, below its lower one.
int32_t StatsManager::MaxExpOfLevel(int32_t level) const {
    if (levelSettings.Levels.empty()) return Level{}.CurrentMaxExp;
    int32_t row = std::clamp(level - 1, 0, LevelCount() - 1);
    return levelSettings.Levels[static_cast<size_t>(row)].CurrentMaxExp;
}

void StatsManager::Initialize() {
    // Has to come first: the lines below replace loaded values with derived ones.
    Load();
    MaxLevel = LevelCount();
    SaveManager* save = GameServicesManager::Record();
    // Until the tutorial count reaches 2, each Initialize starts the player at level 1 with no
    // experience and 30 energy. The record keeps its old values until the next Save.
    if (save && save->TutorialCount < kTutorialsDone) {
        currentEnergy = kTutorialEnergy;
        currentExp = 0;
        currentLevel = 1;
    }
    isEventMap = false;
    // Integer division drops the remainder: 37 kills give 3 gold.
    lastEarnedGold = killValue / kKillsPerGold;
    lastEarnedXp = save ? save->WaveCount : 0;
    // Taken from the table again, after the level is settled, so a retuned table wins over the
    // stored threshold.
    currentMaxExp = MaxExpOfLevel(currentLevel);
}

void StatsManager::Load() {
    SaveManager* save = GameServicesManager::Record();
    // Without a record the members keep the values they have.
    if (!save) return;
    // A stored level outside the table is kept inside it.
    currentLevel = std::clamp(save->currentLevel, 1, std::max(1, LevelCount()));
    MaxLevel = save->MaxLevel;
    currentExp = save->currentExp;
    currentMaxExp = save->currentMaxExp;
    currentEnergy = save->currentEnergy;
    currentDiamond = save->currentDiamond;
    currentGold = save->currentGold;
    lastEarnedGold = save->lastEarnedGold;
    lastEarnedXp = save->lastEarnedXp;
    UpgHealth = save->UpgHealth;
    UpgDamage = save->UpgDamage;
    UpgAttackSpeed = save->UpgAttackSpeed;
    UpgArmor = save->UpgArmor;
    UpgCrit = save->UpgCrit;
    UpgDodge = save->UpgDodge;
    UpgHPRegen = save->UpgHPRegen;
    UpgLifeSteal = save->UpgLifeSteal;
    UpgAttackRange = save->UpgAttackRange;
    UpgHarvesting = save->UpgHarvesting;
    UpgMoveSpeed = save->UpgMoveSpeed;
    killValue = save->killValue;
    goldValue = save->goldValue;
}

// Copies the whole set, so a save caused by one currency also stores the kills and run gold
// counted so far.
void StatsManager::Save() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->currentLevel = currentLevel;
    save->MaxLevel = MaxLevel;
    save->currentExp = currentExp;
    save->currentMaxExp = currentMaxExp;
    save->currentEnergy = currentEnergy;
    save->currentDiamond = currentDiamond;
    save->currentGold = currentGold;
    save->lastEarnedGold = lastEarnedGold;
    save->lastEarnedXp = lastEarnedXp;
    save->UpgHealth = UpgHealth;
    save->UpgDamage = UpgDamage;
    save->UpgAttackSpeed = UpgAttackSpeed;
    save->UpgArmor = UpgArmor;
    save->UpgCrit = UpgCrit;
    save->UpgDodge = UpgDodge;
    save->UpgHPRegen = UpgHPRegen;
    save->UpgLifeSteal = UpgLifeSteal;
    save->UpgAttackRange = UpgAttackRange;
    save->UpgHarvesting = UpgHarvesting;
    save->UpgMoveSpeed = UpgMoveSpeed;
    save->killValue = killValue;
    save->goldValue = goldValue;
    save->Save();
}

// Zeroes the run's two counters; currencies, level and upgrades stay.
void StatsManager::Reset() {
    killValue = 0;
    goldValue = 0;
    if (SaveManager* save = GameServicesManager::Record()) {
        save->killValue = 0;
        save->goldValue = 0;
    }
    Save();
}

// Pays one menu gold per ten kills: 47 kills add 4. The kill count is left standing for Reset to
// clear, so call this once per run; a second call would pay again.
void StatsManager::TranslateKillToGold() {
    lastEarnedGold = killValue / kKillsPerGold;
    currentGold += lastEarnedGold;
    // The chapter the running wave manager stands at, which the record may not hold yet.
    GameManager* game = GameManager::Instance.Get();
    const WaveManager* waves = game ? game->WaveManager.Get() : nullptr;
    SaveManager* save = GameServicesManager::Record();
    lastEarnedXp = waves ? waves->WaveCount : (save ? save->WaveCount : 0);
    Save();
    EventManager::InvokeEvent(EventTypes::UpdateMenuGoldVisual);
}

void StatsManager::AddExpToMenuExp(EventArgs& payload) {
    // The sender must pass IntArgs: a reference cast to the wrong type throws std::bad_cast. The
    // other handlers that cast their payload rely on the same rule.
    auto& args = dynamic_cast<IntArgs&>(payload);
    currentExp += args.value;
    Save();
    // At the last level experience goes on adding up without a level gain.
    if (currentExp >= currentMaxExp && currentLevel < LevelCount()) UpgradeLevel();
    EventManager::InvokeEvent(EventTypes::UpdateMenuExpVisual);
}

// Carries surplus experience over and repeats while it is enough for another level. With 250
// experience at level 1 and thresholds of 100 and 120, it leaves 150 at level 2, then 30 at level
// 3.
void StatsManager::UpgradeLevel() {
    int32_t passed = currentLevel;
    currentExp -= MaxExpOfLevel(passed);
    currentLevel = passed + 1;
    currentMaxExp = MaxExpOfLevel(currentLevel);
    // The nested call comes before this one's save and event, so a double gain raises
    // EarnMenuLevel twice, both times with the final level already set.
    if (currentExp >= currentMaxExp && currentLevel < LevelCount()) UpgradeLevel();
    Save();
    EventManager::InvokeEvent(EventTypes::EarnMenuLevel);
}

void StatsManager::KilledEnemy(EventArgs&) {
    killValue += 1;
    EventManager::InvokeEvent(EventTypes::UpdateKillVisual);
}

void StatsManager::EarnGold(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    goldValue += args.value;
    // Stores the running total, not the amount just earned.
    if (isEventMap) Preferences::Store().SetInt(PreferenceKeys::GOLD_DRAV_GOLD, goldValue);
    EventManager::InvokeEvent(EventTypes::UpdateGameGoldVisual);
}

void StatsManager::SpendGold(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    goldValue -= args.value;
    EventManager::InvokeEvent(EventTypes::UpdateGameGoldVisual);
}

// Changes no balance here: the StringArgs payload is passed on as a Purchase event.
void StatsManager::DecreaseMoney(EventArgs& args) {
    EventManager::InvokeEvent(EventTypes::Purchase, dynamic_cast<StringArgs&>(args));
}

// The reference points at one of the currency members, so the Save after it writes the new amount.
// The event comes last so that its listeners find the changed value.
void StatsManager::ChangeMenuValue(int32_t& value, int32_t change, EventTypes visual) {
    value += change;
    Save();
    EventManager::InvokeEvent(visual);
}

void StatsManager::DecreaseEnergy(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    // Spending is a negative change: 5 taken from 30 leaves 25.
    ChangeMenuValue(currentEnergy, -args.value, EventTypes::UpdateEnergyVisual);
}
void StatsManager::DecreaseDiamond(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    ChangeMenuValue(currentDiamond, -args.value, EventTypes::UpdateDiamondVisual);
}
void StatsManager::DecreaseGold(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    ChangeMenuValue(currentGold, -args.value, EventTypes::UpdateMenuGoldVisual);
}
void StatsManager::IncreaseEnergy(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    ChangeMenuValue(currentEnergy, args.value, EventTypes::UpdateEnergyVisual);
}
void StatsManager::IncreaseDiamond(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    ChangeMenuValue(currentDiamond, args.value, EventTypes::UpdateDiamondVisual);
}
void StatsManager::IncreaseGold(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    ChangeMenuValue(currentGold, args.value, EventTypes::UpdateMenuGoldVisual);
}

} // namespace rw
