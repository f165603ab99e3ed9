// The stat box of the hero description popup: damage, health, class, seconds per attack, seconds
// between ultimates and range.
#pragma once
#include "core/tuning/PlayeerSettings.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace rw {

class CharacterStatPanel : public engine::Component {
    RW_COMPONENT(CharacterStatPanel)
public:
    static constexpr float kClipFramesPerSecond = 24.0f;

    engine::Ref<engine::ui::Label> power;
    engine::Ref<engine::ui::Label> health;
    engine::Ref<engine::ui::Label> classType;
    engine::Ref<engine::ui::Label> attackSpeed;
    engine::Ref<engine::ui::Label> ultiTime;
    engine::Ref<engine::ui::Label> range;

    void Initialize(const PlayeerSettings& playerSettings);
    // Seconds between two attacks, one decimal, then "sec" or "sn" by language.
    static std::string AttackSeconds(const PlayeerSettings& playerSettings, bool turkish);
};

} // namespace rw
