// Keeps a lying pick-up alive to the eye: its gem turns and bobs over its glow, so that an orb on the
// ground reads as something to gather and not as a pebble of the land. Only the gem moves; the
// pick-up itself stays where the game put it.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace content {

class PickupHover : public engine::Component {
    RW_COMPONENT(PickupHover)
public:
    static constexpr float kTurnDegreesPerSecond = 120.0f;
    static constexpr float kBobMetres = 0.08f;
    static constexpr float kBobSeconds = 1.5f;  // one rise and fall
    static constexpr float kLoopSeconds = 3.0f; // a whole turn and two bobs: the clock wraps here

    PickupHover() : engine::Component(engine::Ticks::Update) {}

    engine::Ref<engine::SceneObject> gem; // the moving piece, a child of the pick-up
    float restHeight = 0.0f;              // metres: the gem's height at the middle of its bob

    void OnEnable() override;
    void Update() override;

private:
    float clock_ = 0.0f;
};

} // namespace content
