// A text label: UTF-8 text (Turkish letters included) with <color=#RRGGBB>..</color> tags, wrapped
// at word boundaries, aligned in its rectangle, optionally shrunk to fit between a minimum and a
// maximum size, and drawn heavy and white with a dark outline unless told otherwise.
#pragma once
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine::ui {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Text laid out in a rectangle: lines of placed characters, in canvas units from the line's left.
struct TextLayout {
    struct Placed {
        char32_t character = 0;
        float x = 0.0f;
        glm::vec4 colour{1.0f};
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0.0f;
    };
    float fontSize = 0.0f;
    float lineHeight = 0.0f;
    std::vector<Line> lines;
    bool fits = true;
    glm::vec2 Size() const;
};

class Label final : public Graphic {
    RW_COMPONENT(Label)

public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 80.0f; // canvas units
    bool autoSize = false;  // shrink to fit between minSize and maxSize
    float minSize = 40.0f;
    float maxSize = 100.0f;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    bool outline = true;
    glm::vec4 outlineColor{0.07f, 0.09f, 0.22f, 1.0f};
    float lineSpacing = 1.0f;

    void SetText(std::string value) { text = std::move(value); }
    // The text without its tags, as a player reads it.
    std::string PlainText() const;
    // The layout in the current rectangle (after shrinking).
    TextLayout Layout() const;
    // The layout at a given size and width limit (no limit: 0).
    TextLayout LayoutAt(float size, float widthLimit, float heightLimit) const;
    // The size the text wants at its font size (the largest size when shrinking), within a width limit.
    glm::vec2 PreferredSize(float widthLimit = 0.0f) const;

    void Populate(DrawList2D& out, const GraphicContext& context) const override;

private:
    struct Styled {
        char32_t character;
        glm::vec4 colour;
    };
    std::vector<Styled> Parse() const;
    TextLayout Arrange(float size, float widthLimit, float heightLimit) const;

    // Layouts already made for the text as it stands: a label is measured and drawn every frame,
    // at a few sizes when it shrinks to fit, and its text seldom changes.
    struct Made {
        float size, widthLimit, heightLimit;
        TextLayout layout;
    };
    struct MadeFor {
        std::string text;
        glm::vec4 colour{0.0f};
        bool wrap = false, richText = false;
        float lineSpacing = 0.0f;
        const void* font = nullptr;
        bool operator==(const MadeFor&) const = default;
    };
    static constexpr size_t kMadeLayouts = 8;
    mutable MadeFor madeFor_;
    mutable std::vector<Made> made_;
};

} // namespace engine::ui
