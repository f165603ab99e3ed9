// The flight of a reward's small icons into its counter, shared by the reward pile and the last-run
// popup: copies of a hidden template pop up where the reward came from, one after another, turn
// upright, fly to the counter and shrink away; each copy removes itself when it has landed.
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>

namespace rw {

class IconFlight {
public:
    static constexpr int32_t kMaxIcons = 15;
    static constexpr float kExponent = 0.33333334f; // cube root, in single precision
    static constexpr float kStagger = 0.1f;         // seconds between two icons
    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kSoundDelay = 0.5f;
    static constexpr float kMoveDelay = 0.1f;
    static constexpr float kMoveSeconds = 0.8f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kShrinkDelay = 1.0f;
    static constexpr float kShrinkSeconds = 0.3f;

    struct Set {
        engine::ui::RectTransform* container = nullptr;
        engine::ui::RectTransform* iconTemplate = nullptr;
        engine::ui::RectTransform* destination = nullptr;
    };

    // How many icons an amount flies: the whole part of its cube root, at most 15; none for 0.
    static int32_t IconCount(int32_t amount);
    // Flies `count` icons of `set` from `from` (the template's own place when null). With a
    // non-empty `soundKind` each icon raises RewardPileSoundEvent with it as it nears the counter.
    static void Launch(const Set& set, int32_t count, engine::ui::RectTransform* from, const std::string& soundKind);
    // The anchored position that puts `rect`'s pivot on the canvas point of `target`'s pivot.
    static glm::vec2 AnchoredOver(const engine::ui::RectTransform& rect, const engine::ui::RectTransform& target);

private:
    static void Fly(engine::SceneObject& icon, engine::ui::RectTransform& rect, glm::vec2 end, float delay,
                    const std::string& soundKind);
};

} // namespace rw
