// The lifetime statistics. Only what the squad adds to, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class AchievementManager : public engine::Component {
    RW_COMPONENT(AchievementManager)
public:
    float totalHPRegen = 0.0f;
};

} // namespace rw
