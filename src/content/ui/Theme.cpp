// The theme's colours, sprites and text looks.
#include "content/ui/Theme.h"

#include "content/ui/RoundedSprite.h"

#include <cmath>

namespace rw::kit {

namespace {

// Unpacks 0xRRGGBB; bits above the low 24 are masked off, so alpha comes only from the second
// argument. 0x6ee05a gives 110, 224 and 90 over 255, about 0.43, 0.88, 0.35.
glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

// Image and border must come from the same shape, or the slices would cut into the corners. The
// default shape gives 40 + 12 + 2 = 54 pixels.
SlicedSprite Make(const RoundedShape& shape, const BevelColours& colours) {
    return {PaintRounded(shape, colours), SliceBorder(shape)};
}

BevelColours ButtonColours(uint32_t top, uint32_t bottom, uint32_t lip) {
    return {Hex(top), Hex(bottom), Hex(lip), Hex(0x12163a)};
}

// Undoes the sRGB curve on each channel before weighting, since the weights hold for linear light.
// Alpha is ignored.
float Luminance(glm::vec4 c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

} // namespace

Theme::Theme() {
    RoundedShape button;
    act_ = Make(button, ButtonColours(0x6ee05a, 0x2fa83a, 0x1b6e2a));
    battle_ = Make(button, ButtonColours(0xffd84a, 0xf5a51c, 0xb86a0e));
    close_ = Make(button, ButtonColours(0xff6b5e, 0xdc3030, 0x8e1a22));
    neutral_ = Make(button, ButtonColours(0x5aa8ff, 0x2f6fe0, 0x1b3f96));
    RoundedShape panel;
    panel.lipHeight = 8.0f;
    panel.shine = 0.08f;
    body_ = Make(panel, {Hex(0x2d56b8), Hex(0x1d3c8e), Hex(0x122a66), Hex(0x0d1233)});
    // Copied after the panel's edits, so later changes to `panel` don't reach it; `bar` copies
    // `flat` in turn.
    RoundedShape flat = panel;
    flat.lipHeight = 0.0f;
    flat.shine = 0.0f;
    flat.rimWidth = 4.0f;
    inset_ = Make(flat, {Hex(0x15296a), Hex(0x112259), Hex(0x0e1c4a), Hex(0x0b1640)});
    header_ = Make(panel, {Hex(0x4b86ff), Hex(0x2f62d8), Hex(0x1d3f9a), Hex(0x0d1233)});
    RoundedShape bar = flat;
    bar.radius = 30.0f;
    bar.rimWidth = 5.0f;
    bar_ = Make(bar, {Hex(0xffffff), Hex(0xdde4f2), Hex(0xc8d0e0), Hex(0x0d1233)});
    // Round shapes are rounded boxes whose corners meet.
    RoundedShape ring;
    ring.radius = float(ring.size) * 0.5f;
    ring.lipHeight = 0.0f;
    ring.shine = 0.0f;
    ring.rimWidth = 8.0f;
    // With no lip height the lip covers the same area as the face and is painted beneath it, so
    // its alpha is 0; otherwise it would show through the translucent face.
    ring_ = Make(ring, {Hex(0x0d1a44, 0.35f), Hex(0x0d1a44, 0.35f), Hex(0x0d1a44, 0.0f), Hex(0xffffff, 0.7f)});
    RoundedShape knob = ring;
    knob.lipHeight = 10.0f;
    knob.shine = 0.35f;
    knob_ = Make(knob, {Hex(0xf4f7ff), Hex(0xc4d0ea), Hex(0x7f8db0), Hex(0x12163a)});
}

const Theme& Theme::Default() {
    // Painted once, on the first call; later calls return the same object.
    static const Theme theme;
    return theme;
}

const SlicedSprite& Theme::Button(ButtonRole role) const {
    switch (role) {
    case ButtonRole::Act:
        return act_;
    case ButtonRole::Battle:
        return battle_;
    case ButtonRole::Close:
        return close_;
    // Leaves the switch for the final return, which also catches values outside the enum.
    case ButtonRole::Neutral:
        break;
    }
    return neutral_;
}

const SlicedSprite& Theme::Panel(PanelTone tone) const {
    switch (tone) {
    case PanelTone::Body:
        return body_;
    case PanelTone::Inset:
        return inset_;
    case PanelTone::Header:
        break;
    }
    return header_;
}

TextLook Theme::Text(TextStyle style) const {
    switch (style) {
    case TextStyle::Title:
        return {150.0f, textColour, true, outlineColour};
    case TextStyle::Button:
        return {120.0f, textColour, true, outlineColour};
    case TextStyle::Body:
        return {92.0f, bodyTextOnInset, true, outlineColour};
    case TextStyle::Small:
        return {72.0f, bodyTextOnInset, true, outlineColour};
    case TextStyle::Amount:
        return {110.0f, amountColour, true, outlineColour};
    }
    // Reached only by a value outside the enum; the look then has size 0.
    return {};
}

// The order of the colours doesn't matter. The 0.05 keeps the divisor above zero: white on black
// gives 1.05 / 0.05 = 21, equal colours give 1.
float Theme::Contrast(glm::vec4 a, glm::vec4 b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

} // namespace rw::kit
