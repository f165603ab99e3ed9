// The hand pointer's gestures, driven by real time so that a paused battle still shows them.
#include "interface/tutorial/TutorialHand.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "interface/tutorial/TutorialManager.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace rw {

void TutorialHand::Start() {
    // Update writes absolute positions from this stored base, so the slide's offset never piles up
    // from frame to frame.
    if (moveHand) moveHome = moveHand->anchoredPosition;
    if (pickHand) pickHome = pickHand->anchoredPosition;
}

void TutorialHand::Update() {
    clock += engine::World::Current().Time().unscaledDeltaTime;
    int step = TutorialManager ? TutorialManager->TutorialLevel : 0;
    if (moveHand) {
        bool show = AsksToMove(step);
        if (moveHand->Owner().ActiveSelf() != show) moveHand->Owner().SetActive(show);
        // Share of the current slide, from 0 to just under 1: at 1.5 s it is 0.3 / 1.2 = 0.25, or
        // 65 units up.
        float slide = std::fmod(clock, kDragSeconds) / kDragSeconds;
        moveHand->anchoredPosition = moveHome + glm::vec2(0.0f, kDragDistance * slide);
    }
    if (pickHand) {
        // Runs 0, 1, 0 over 0.8 s, so the scale eases from 1 to 0.82 and back.
        float press = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * std::fmod(clock, kTapSeconds) / kTapSeconds);
        pickHand->Owner().SetLocalScale(1.0f - kTapDepth * press);
    }
}

} // namespace rw
