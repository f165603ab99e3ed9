// The squad circle: the ring on the ground that the joystick steers. Its position is the squad's
// position, its radius the area the heroes fight in, its speed the squad's travel speed; it is held
// inside the map's square, the portal room's square or a box the event map sets.
#pragma once
#include "core/events/EventArgs.h"
#include "core/interfaces/IAmImpressedPortal.h"
#include "core/interfaces/IMoveable.h"
#include "core/tuning/SquadSettings.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <glm/vec4.hpp>

namespace rw {

class CircleAreaController : public engine::Component, public IMoveable, public IAmImpressedPortal {
    RW_COMPONENT(CircleAreaController)
public:
    SquadSettings squadSettings;
    float radius = 0.0f;
    // World units per second at a joystick deflection of length 1.
    float speed = 0.0f;
    float extraDoorSpeed = 0.0f;
    // The visual, built for radius 1.
    engine::Ref<engine::SceneObject> model;
    int32_t clamp = 0;
    int32_t mapClamp = 40;
    int32_t portalClamp = 0;

    void Initialize(const SquadSettings& settings);
    // Moves by the joystick direction (x, 0, y) scaled by speed and frame time, then clamps.
    void Movement(glm::vec3 target) override;
    void ReCalcSpeedBuff();
    void SetAreaSpeed(float value) { speed += value; }
    float GetAreaRadius() const { return radius; }
    float GetAreaSpeed() const { return speed; }
    void ResetExtraValue() override { extraDoorSpeed = 0.0f; }
    void SetExtraPortalValue(EventArgs& args) override;

    // The clamp step alone: the square bound b on x and z, or the box when any of its parts is set.
    static glm::vec3 ClampPosition(glm::vec3 position, int32_t bound, glm::vec4 box);

    void OnEnable() override;
    void OnDisable() override;

private:
    float BaseSpeed() const;
};

} // namespace rw
