// The player's input as the frame sees it: the pointer (a finger or the mouse, in screen pixels
// from the top-left) and keys. The window or the test driver feeds it between frames; what was fed
// is read during the next frame and cleared at its end.
#pragma once
#include "engine/scene/World.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerSample {
    PointerPhase phase = PointerPhase::Move;
    glm::vec2 position{0.0f}; // screen pixels, y down
};

class Input final : public WorldSystem {
public:
    explicit Input(World&) {}

    // --- fed between frames
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    void KeyDown(int key);
    void KeyUp(int key);

    // --- read during the frame
    const std::vector<PointerSample>& PointerSamples() const { return samples_; }
    glm::vec2 PointerPosition() const { return position_; }
    bool PointerHeld() const { return held_; }
    bool KeyHeld(int key) const;
    bool KeyPressedThisFrame(int key) const;

    void Tick(FrameStage stage, const FrameTime&) override;

private:
    std::vector<PointerSample> samples_;
    glm::vec2 position_{0.0f};
    bool held_ = false;
    std::vector<int> keysHeld_;
    std::vector<int> keysPressed_;
};

} // namespace engine
