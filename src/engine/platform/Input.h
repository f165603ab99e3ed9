// The pointer and keys of this frame, as the platform (or a test driver) reports them. The mouse is
// a finger: one pointer, in window pixels. Read by the interface and by game input code.
#pragma once
#include "engine/scene/World.h"

#include <glm/glm.hpp>
#include <set>

namespace engine {

class Input final : public WorldSystem {
public:
    explicit Input(World&) {}

    // --- fed by the platform or the driver, between frames
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    void KeyDown(int key);
    void KeyUp(int key);

    // --- read during a frame
    bool PointerHeld() const { return held_; }
    bool PointerPressedThisFrame() const { return pressed_; }
    bool PointerReleasedThisFrame() const { return released_; }
    glm::vec2 PointerPosition() const { return position_; }
    bool KeyHeld(int key) const { return keys_.count(key) > 0; }
    bool KeyPressedThisFrame(int key) const { return keysPressed_.count(key) > 0; }

    // Called by the world after the frame: this frame's edges are consumed.
    void Tick(FrameStage stage, const FrameTime&) override;

private:
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool pendingPress_ = false;
    bool pendingRelease_ = false;
    glm::vec2 position_{0.0f};
    std::set<int> keys_;
    std::set<int> keysPressed_;
    std::set<int> pendingKeys_;
};

// Key codes used by the game's debug keys (letters are their lowercase ASCII code).
namespace keys {
constexpr int A = 'a';
constexpr int Escape = 27;
} // namespace keys

} // namespace engine
