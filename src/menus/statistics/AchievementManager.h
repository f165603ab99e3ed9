// The lifetime statistics. Only what the squad and the heroes add to and the run manager calls, until
// the class itself is built.
#pragma once
#include "engine/scene/Component.h"

#include <cstdint>

namespace rw {

class AchievementManager : public engine::Component {
    RW_COMPONENT(AchievementManager)
public:
    float totalHPRegen = 0.0f;
    int32_t totalLifeSteal = 0;
    // Takes the statistics from the save record.
    void Load() {}
    // Counts the unlocked heroes and saves.
    void OpenCharacterEvent() {}
};

} // namespace rw
