// The battle tutorial's hand pointer: it shows the gesture each step asks for, a slow drag on the
// joystick area while the player has still to move, and a tap on the mushroom card while the pick
// is open. It only reads the step machine; it never changes a step.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace rw {

class TutorialManager;

class TutorialHand : public engine::Component {
    RW_COMPONENT(TutorialHand)
public:
    static constexpr float kDragDistance = 260.0f; // canvas units the hand slides up
    static constexpr float kDragSeconds = 1.2f;    // one slide
    static constexpr float kTapSeconds = 0.8f;     // one press and release
    static constexpr float kTapDepth = 0.18f;      // share of its size the hand shrinks on a press

    TutorialHand() : engine::Component(engine::Ticks::Update) {}

    engine::Ref<::rw::TutorialManager> TutorialManager;
    engine::Ref<engine::ui::RectTransform> moveHand; // over the joystick area
    engine::Ref<engine::ui::RectTransform> pickHand; // on the mushroom card

    void Start() override;
    void Update() override;

    // Steps during which the player has to hold and move.
    static bool AsksToMove(int step) { return step <= 1; }

private:
    glm::vec2 moveHome{0.0f};
    glm::vec2 pickHome{0.0f};
    float clock = 0.0f;
};

} // namespace rw
