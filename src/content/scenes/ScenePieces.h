// Small named pieces the boot and game scenes are built from, in one plain look: deep blue
// screens, rounded-feeling cards, green buttons that act, heavy white text. Sizes are canvas units
// (2600 across a portrait screen).
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <glm/glm.hpp>
#include <string>

namespace content::pieces {

namespace colours {
inline constexpr glm::vec4 kNight{0.05f, 0.09f, 0.24f, 1.0f};
inline constexpr glm::vec4 kDeepBlue{0.09f, 0.16f, 0.42f, 1.0f};
inline constexpr glm::vec4 kPanelBlue{0.13f, 0.25f, 0.58f, 1.0f};
inline constexpr glm::vec4 kInset{0.06f, 0.11f, 0.30f, 1.0f};
inline constexpr glm::vec4 kAct{0.22f, 0.74f, 0.29f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.78f, 0.18f, 1.0f};
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f};
} // namespace colours

namespace sizes {
inline constexpr float kTitle = 260.0f;
inline constexpr float kHeading = 150.0f;
inline constexpr float kBody = 96.0f;
inline constexpr float kSmall = 64.0f;
inline constexpr glm::vec2 kButton{900.0f, 260.0f};
} // namespace sizes

// An interface node: a scene object with a layout rectangle.
engine::SceneObject& node(engine::SceneObject* parent, const std::string& name);
// A root object with a screen-overlay canvas.
engine::SceneObject& canvas(const std::string& name, int sortingOrder);
// A full-screen image (a background or a dimmer that blocks the pointer).
engine::ui::Image& screenFill(engine::SceneObject& parent, const std::string& name, glm::vec4 colour);
// A card of fixed size at an anchor of its parent.
engine::ui::Image& card(engine::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                        glm::vec2 position, glm::vec4 colour);
engine::ui::Label& text(engine::SceneObject& parent, const std::string& name, const std::string& value, float size,
                        glm::vec2 anchor, glm::vec2 box, glm::vec2 position = glm::vec2(0.0f));
// A display bar (not draggable) from 0 to `max`, with its background and fill.
struct BarParts {
    engine::ui::Slider& slider;
    engine::ui::Image& background;
    engine::ui::Image& fill;
};
BarParts bar(engine::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
             float max);
struct ButtonParts {
    engine::ui::Button& button;
    engine::ui::Image& face;
    engine::ui::Label& label;
};
ButtonParts actionButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                         glm::vec2 anchor, glm::vec2 position, glm::vec4 colour = colours::kAct);
struct CheckBoxParts {
    engine::ui::Toggle& toggle;
    engine::ui::Label& label;
};
CheckBoxParts checkBox(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                       glm::vec2 anchor, glm::vec2 position, bool on);

} // namespace content::pieces
