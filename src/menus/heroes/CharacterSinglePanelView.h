// One page of the heroes screen's large carousel: holds a copy of the hero's model, placed and
// sized for the screen's shape.
#pragma once
#include "interface/views/PanelViewBase.h"

#include <glm/vec3.hpp>

namespace rw {

class RawCharacterController;

class CharacterSinglePanelView : public PanelViewBase {
    RW_COMPONENT(CharacterSinglePanelView)
public:
    // Screens at least twice as tall as wide (in whole numbers) show the model lower and larger.
    static constexpr int kTallRatio = 2;
    static constexpr glm::vec3 kShortPosition{0.0f, -450.0f, -500.0f};
    static constexpr glm::vec3 kTallPosition{0.0f, -1000.0f, -500.0f};
    static constexpr float kShortScale = 500.0f;
    static constexpr float kTallScale = 750.0f;
    static constexpr glm::vec3 kFacing{0.0f, 180.0f, 0.0f}; // degrees: the model faces the player

    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{1.0f};

    using PanelViewBase::Initialize;
    // Makes the hidden copy under this page and announces it with RawCharacterInstantiated.
    void Initialize(const RawCharacterController& rawCharacter);
    // The placement for a screen of that size.
    static void Placement(int width, int height, glm::vec3& position, float& scale);
};

} // namespace rw
