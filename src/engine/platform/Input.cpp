#include "engine/platform/Input.h"

namespace engine {

void Input::PointerDown(glm::vec2 position) {
    position_ = position;
    held_ = true;
    pendingPress_ = true;
}

void Input::PointerMove(glm::vec2 position) { position_ = position; }

void Input::PointerUp(glm::vec2 position) {
    position_ = position;
    held_ = false;
    pendingRelease_ = true;
}

void Input::KeyDown(int key) {
    keys_.insert(key);
    pendingKeys_.insert(key);
}

void Input::KeyUp(int key) { keys_.erase(key); }

void Input::Tick(FrameStage stage, const FrameTime&) {
    if (stage == FrameStage::Input) {
        // Edges reported since the last frame become this frame's edges.
        pressed_ = pendingPress_;
        released_ = pendingRelease_;
        pendingPress_ = pendingRelease_ = false;
        keysPressed_.swap(pendingKeys_);
        pendingKeys_.clear();
    } else if (stage == FrameStage::EndOfFrame) {
        pressed_ = released_ = false;
        keysPressed_.clear();
    }
}

} // namespace engine
