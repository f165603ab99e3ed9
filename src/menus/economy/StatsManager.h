// The menu's currencies, level and permanent upgrades. Only what the squad and the item pool read,
// until the class itself is built.
#pragma once
#include "engine/scene/Component.h"
#include <cstdint>

namespace rw {

class StatsManager : public engine::Component {
    RW_COMPONENT(StatsManager)
public:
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
    int32_t currentGold = 0;
    // The run's kills and gold.
    int32_t killValue = 0;
    int32_t goldValue = 0;
    void Save() {}
};

} // namespace rw
