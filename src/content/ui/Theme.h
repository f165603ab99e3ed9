// The interface's one theme: deep blue panels, rounded bevelled buttons (green to act, yellow for
// battle, red to close, blue for the rest), heavy white outlined text, and the sizes, paddings and
// font sizes every screen uses, in canvas units (2600 across). Screens take all of these from here.
#pragma once
#include "engine/base/Image.h"

#include <glm/glm.hpp>
#include <memory>

namespace rw::kit {

enum class ButtonRole { Act, Battle, Close, Neutral };
enum class TextStyle { Title, Button, Body, Small, Amount };
enum class PanelTone { Body, Inset, Header };

// A nine-slice sprite and its border in sprite pixels.
struct SlicedSprite {
    std::shared_ptr<const engine::Image> image;
    float border = 0.0f;
};

struct TextLook {
    float size = 0.0f; // canvas units
    glm::vec4 colour{1.0f};
    bool outlined = true;
    // What each letter is read against: its outline when outlined, else the surface below.
    glm::vec4 readAgainst{0.0f};
};

struct Theme {
    static constexpr float kCanvasWidth = 2600.0f;
    // A touch target is at least 48 of 360 units of the screen's width.
    static constexpr float kMinTouch = kCanvasWidth * 48.0f / 360.0f;

    // --- colours
    glm::vec4 dim{0.02f, 0.03f, 0.10f, 0.72f}; // behind popups
    glm::vec4 textColour{1.0f};
    glm::vec4 outlineColour{0.07f, 0.09f, 0.22f, 1.0f};
    glm::vec4 bodyTextOnInset{0.93f, 0.96f, 1.0f, 1.0f};
    glm::vec4 barBack{0.06f, 0.10f, 0.26f, 1.0f};
    glm::vec4 barFill{0.36f, 0.86f, 0.30f, 1.0f};
    glm::vec4 amountColour{1.0f, 0.86f, 0.25f, 1.0f};

    // --- sizes in canvas units
    float padding = 64.0f;
    float spacing = 40.0f;
    float buttonHeight = 360.0f;
    float buttonWidth = 900.0f;
    float closeSize = 360.0f;
    float iconSize = 200.0f;
    float titleHeight = 260.0f;
    float barHeight = 110.0f;
    float tabHeight = 380.0f;
    float joystickRadius = 260.0f; // how far the knob travels
    float sliceScale = 2.4f;       // canvas units per sprite pixel of the rounded borders

    static const Theme& Default();

    const SlicedSprite& Button(ButtonRole role) const;
    const SlicedSprite& Panel(PanelTone tone) const;
    const SlicedSprite& Bar() const { return bar_; }
    const SlicedSprite& JoystickRing() const { return ring_; }
    const SlicedSprite& JoystickKnob() const { return knob_; }
    TextLook Text(TextStyle style) const;

    // WCAG contrast ratio of two colours (1 to 21).
    static float Contrast(glm::vec4 a, glm::vec4 b);

private:
    Theme();
    SlicedSprite act_, battle_, close_, neutral_;
    SlicedSprite body_, inset_, header_, bar_, ring_, knob_;
};

} // namespace rw::kit
