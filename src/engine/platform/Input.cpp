// Pointer and key bookkeeping between frames.
#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

void Input::PointerDown(glm::vec2 position) {
    samples_.push_back({PointerPhase::Down, position});
    position_ = position;
    held_ = true;
}

void Input::PointerMove(glm::vec2 position) {
    samples_.push_back({PointerPhase::Move, position});
    position_ = position;
}

void Input::PointerUp(glm::vec2 position) {
    samples_.push_back({PointerPhase::Up, position});
    position_ = position;
    held_ = false;
}

void Input::KeyDown(int key) {
    if (!KeyHeld(key)) keysHeld_.push_back(key);
    keysPressed_.push_back(key);
}

void Input::KeyUp(int key) {
    std::erase(keysHeld_, key);
}

bool Input::KeyHeld(int key) const {
    return std::ranges::find(keysHeld_, key) != keysHeld_.end();
}

bool Input::KeyPressedThisFrame(int key) const {
    return std::ranges::find(keysPressed_, key) != keysPressed_.end();
}

void Input::Tick(FrameStage stage, const FrameTime&) {
    // What was fed has been read by the frame's input stage; what comes next belongs to the next frame.
    if (stage != FrameStage::EndOfFrame) return;
    samples_.clear();
    keysPressed_.clear();
}

} // namespace engine
