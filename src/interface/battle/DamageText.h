// The floating number over a character that takes damage (or the word for a dodge), taken from the
// object pool and given back half a second of game time later.
#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <glm/vec4.hpp>
#include <optional>
#include <string>

namespace rw {

class DamageText : public engine::Component {
    RW_COMPONENT(DamageText)
public:
    static constexpr float kLifeSeconds = 0.5f;
    static constexpr glm::vec4 kDefaultColour{0.0f, 130 / 255.0f, 1.0f, 1.0f};

    engine::Ref<engine::ui::Label> normalDamage;
    engine::Ref<engine::ui::Label> criticDamage;

    // A critical number keeps its own look; `color` tints ordinary ones (light blue without one).
    void Initialize(bool critic, const std::string& value, std::optional<glm::vec4> color = std::nullopt);

private:
    void ReturnToPool();
    engine::Routine ReturnLater();
};

} // namespace rw
