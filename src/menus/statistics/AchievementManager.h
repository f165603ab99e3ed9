// The lifetime statistics. Only what the squad adds to and the run manager calls, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class AchievementManager : public engine::Component {
    RW_COMPONENT(AchievementManager)
public:
    float totalHPRegen = 0.0f;
    // Takes the statistics from the save record.
    void Load() {}
    // Counts the unlocked heroes and saves.
    void OpenCharacterEvent() {}
};

} // namespace rw
