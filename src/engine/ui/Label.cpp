// Label parsing, wrapping, shrinking and glyph quads.
#include "engine/ui/Label.h"

#include "engine/ui/Font.h"

#include <cmath>

namespace engine::ui {

namespace {

constexpr float kFitSlack = 0.5f; // canvas units of rounding allowed when checking a fit
constexpr float kShrinkStep = 1.0f;

// Accepts 6 or 8 hex digits in either case and leaves out untouched on failure. Eight digits
// exactly fill the 32 bits of value.
bool ParseHexColour(std::u32string_view hex, glm::vec4& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint32_t value = 0;
    for (char32_t c : hex) {
        int digit = c >= U'0' && c <= U'9'   ? int(c - U'0')
                    : c >= U'a' && c <= U'f' ? int(c - U'a' + 10)
                    : c >= U'A' && c <= U'F' ? int(c - U'A' + 10)
                                             : -1;
        if (digit < 0) return false;
        value = value * 16 + uint32_t(digit);
    }
    // Six digits carry no alpha, so they move up one byte and get full opacity: FF8000 becomes
    // FF8000FF.
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    out = glm::vec4(float((value >> 24) & 0xFF), float((value >> 16) & 0xFF), float((value >> 8) & 0xFF),
                    float(value & 0xFF)) /
          255.0f;
    return true;
}

// Writes one to four bytes per character, with six bits in each byte after the first. U+00E9, for
// example, becomes C3 A9.
std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

glm::vec2 TextLayout::Size() const {
    float width = 0.0f;
    for (const Line& l : lines)
        width = std::max(width, l.width);
    return {width, lineHeight * float(lines.size())};
}

// Turns the text into characters that each carry their final colour. Open tags form a stack, so
// closing one returns to the colour around it. Only well-formed colour tags are swallowed; any
// other "<" stays as visible text.
std::vector<Label::Styled> Label::Parse() const {
    std::u32string chars = DecodeUtf8(text);
    std::vector<Styled> out;
    std::vector<glm::vec4> colours{color};
    for (size_t i = 0; i < chars.size(); ++i) {
        if (richText && chars[i] == U'<') {
            std::u32string_view rest(chars.data() + i, chars.size() - i);
            size_t close = rest.find(U'>');
            if (close != std::u32string_view::npos) {
                std::u32string_view tag = rest.substr(1, close - 1);
                glm::vec4 c;
                if (tag.starts_with(U"color=#") && ParseHexColour(tag.substr(7), c)) {
                    colours.push_back(glm::vec4(glm::vec3(c), c.a * color.a)); // the label's alpha fades tags too
                    // close counts from the "<" at i, so this lands on the ">" and the loop's own
                    // step moves past it.
                    i += close;
                    continue;
                }
                if (tag == U"/color") {
                    // The label's own colour at the bottom is never popped, so a stray closing tag
                    // does no harm and back() stays valid.
                    if (colours.size() > 1) colours.pop_back();
                    i += close;
                    continue;
                }
            }
        }
        out.push_back({chars[i], colours.back()});
    }
    return out;
}

// Goes through Parse, so exactly the tags that drawing hides are missing here too.
std::string Label::PlainText() const {
    std::u32string plain;
    for (const Styled& s : Parse())
        plain.push_back(s.character);
    return EncodeUtf8(plain);
}

// Keeps recent layouts, since Layout's size search and repeated drawing ask for the same ones.
// Returns a copy, so later changes to the list do not affect the caller.
TextLayout Label::LayoutAt(float size, float widthLimit, float heightLimit) const {
    // Everything apart from the size and limits that shapes a layout belongs in this key. Colour
    // is included because each placed glyph stores its own; a new input to Arrange has to be added
    // here, or old layouts would be returned.
    MadeFor now{text, color, wrap, richText, lineSpacing, Font::TryDefault()};
    if (!(now == madeFor_)) {
        madeFor_ = std::move(now);
        made_.clear();
    }
    for (const Made& m : made_)
        if (m.size == size && m.widthLimit == widthLimit && m.heightLimit == heightLimit) return m.layout;
    // Entries are appended, so the first one is the oldest.
    if (made_.size() >= kMadeLayouts) made_.erase(made_.begin());
    made_.push_back({size, widthLimit, heightLimit, Arrange(size, widthLimit, heightLimit)});
    return made_.back().layout;
}

// Places characters one by one along a line, x counting from the line's start, and wraps when the
// next one would pass the limit. Alignment is left to Populate. A limit of 0 or less means no
// limit.
TextLayout Label::Arrange(float size, float widthLimit, float heightLimit) const {
    Font* face = Font::TryDefault();
    if (!face) return {};
    Font& font = *face;
    float k = size / float(Font::kBaseSize);
    TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = font.LineHeight() * k * lineSpacing;
    // There is a line from the start, so even empty text has the height of one line.
    layout.lines.emplace_back();
    std::vector<Styled> chars = Parse();
    char32_t previous = 0;
    for (const Styled& s : chars) {
        TextLayout::Line* line = &layout.lines.back();
        if (s.character == U'\n') {
            layout.lines.emplace_back();
            // Clearing previous stops kerning from reaching across the line break.
            previous = 0;
            continue;
        }
        float kern = previous ? font.Kerning(previous, s.character) * k : 0.0f;
        float advance = font.GlyphOf(s.character).advance * k;
        float x = line->width + kern;
        // A space never starts a wrap; it may hang past the limit and is removed if the next
        // letter wraps. The test for glyphs guarantees at least one character per line, however
        // narrow the limit.
        if (wrap && widthLimit > 0.0f && x + advance > widthLimit + kFitSlack && !line->glyphs.empty() &&
            s.character != U' ') {
            // Break at the last space of the line; a word longer than the line breaks where it is.
            auto space = std::find_if(line->glyphs.rbegin(), line->glyphs.rend(),
                                      [](const TextLayout::Placed& p) { return p.character == U' '; });
            TextLayout::Line next;
            if (space != line->glyphs.rend()) {
                // With advances of 10 and a limit of 45, the d of "ab cd" would end at 50. The c
                // at x 30 is carried over to x 0, the next line is 10 wide, and d follows at 10.
                auto first = space.base(); // the character after the space
                // A space that ends the line leaves nothing to carry over: the new line starts empty.
                float shift = first != line->glyphs.end() ? first->x : line->width;
                for (auto it = first; it != line->glyphs.end(); ++it)
                    next.glyphs.push_back({it->character, it->x - shift, it->colour});
                next.width = line->width - shift;
                // Removes the space along with the carried word, so it does not widen the line and
                // skew centred or right-aligned text.
                line->glyphs.erase(std::prev(first), line->glyphs.end());
            }
            line->width = line->glyphs.empty()
                              ? 0.0f
                              : line->glyphs.back().x + font.GlyphOf(line->glyphs.back().character).advance * k;
            layout.lines.push_back(std::move(next));
            // Adding a line may move the vector's storage, so the old pointer must not be used
            // after the push.
            line = &layout.lines.back();
            x = line->width;
        }
        line->glyphs.push_back({s.character, x, s.colour});
        line->width = x + advance;
        previous = s.character;
    }
    glm::vec2 used = layout.Size();
    layout.fits = (widthLimit <= 0.0f || used.x <= widthLimit + kFitSlack) &&
                  (heightLimit <= 0.0f || used.y <= heightLimit + kFitSlack);
    return layout;
}

TextLayout Label::Layout() const {
    glm::vec2 box = Rect().Size();
    if (!autoSize) return LayoutAt(fontSize, box.x, box.y);
    // The largest size that fits, searched in whole steps between the two limits.
    float low = std::min(minSize, maxSize), high = maxSize;
    TextLayout best = LayoutAt(high, box.x, box.y);
    if (best.fits) return best;
    best = LayoutAt(low, box.x, box.y);
    // Even the smallest size is too big: it is used anyway and the text overflows the box.
    if (!best.fits) return best;
    // Halves the range, keeping low as a size that fits and high as one that does not. From 10 to
    // 20 with 13 the largest fit, it tries 15, 12, 13 and 14, then stops with best at 13.
    while (high - low > kShrinkStep) {
        float mid = std::floor((low + high) * 0.5f);
        TextLayout attempt = LayoutAt(mid, box.x, box.y);
        if (attempt.fits) {
            low = mid;
            best = std::move(attempt);
        } else {
            high = mid;
        }
    }
    return best;
}

// Measures at the largest size when autoSize is on, with no height limit, so the answer does not
// depend on the label's current rectangle.
glm::vec2 Label::PreferredSize(float widthLimit) const {
    float size = autoSize ? maxSize : fontSize;
    // The outline reaches past the letters' advance; room for it keeps neighbours from touching.
    float rim = outline ? 2.0f * Font::kOutlinePixels * size / float(Font::kBaseSize) : 0.0f;
    return LayoutAt(size, widthLimit, 0.0f).Size() + glm::vec2(rim, 0.0f);
}

void Label::Populate(DrawList2D& out, const GraphicContext& c) const {
    Font* face = Font::TryDefault();
    if (DrawColour(c, color).a <= 0.0f || text.empty() || !face) return;
    Font& font = *face;
    TextLayout layout = Layout();
    UiRect r = Rect().Rect();
    float k = layout.fontSize / float(Font::kBaseSize);
    // The alignment counts through a 3 x 3 table row by row: 5 gives column 2 (right) and row 1
    // (middle).
    int column = int(alignment) % 3, row = int(alignment) / 3;
    float blockHeight = layout.lineHeight * float(layout.lines.size());
    float top = row == 0 ? r.max.y : row == 1 ? r.Center().y + blockHeight * 0.5f : r.min.y + blockHeight;
    // The glyph boxes hold the whole line height; centre the line's ink within its spacing.
    top -= (layout.lineHeight - font.LineHeight() * k) * 0.5f;
    QuadTexture atlas{font.Atlas()};
    auto place = [&](const GlyphBox& box, float penX, float lineTop) {
        glm::vec2 topLeft(penX + box.offset.x * k, lineTop - box.offset.y * k);
        return UiRect{{topLeft.x, topLeft.y - box.size.y * k}, {topLeft.x + box.size.x * k, topLeft.y}};
    };
    // Pass 0 draws all outlines and pass 1 all fills. Drawing them glyph by glyph would let one
    // letter's outline cover the fill of the letter before it.
    for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLayout::Line& line = layout.lines[i];
            float left = column == 0 ? r.min.x : column == 1 ? r.Center().x - line.width * 0.5f : r.max.x - line.width;
            float lineTop = top - layout.lineHeight * float(i);
            for (const TextLayout::Placed& p : line.glyphs) {
                const Glyph& g = font.GlyphOf(p.character);
                // Skipped characters still take up room, since their advance is already part of
                // the next glyph's x.
                if (!g.drawable) continue;
                const GlyphBox& box = pass == 0 ? g.outline : g.fill;
                // The outline keeps its own colour but takes on the letter's alpha, so it fades
                // with the label and its colour tags.
                glm::vec4 colour = DrawColour(
                    c, pass == 0 ? glm::vec4(glm::vec3(outlineColor), outlineColor.a * p.colour.a) : p.colour);
                out.Add(MakeQuad(c, place(box, left + p.x, lineTop), box.uvMin, box.uvMax, colour, atlas));
            }
        }
    }
}

} // namespace engine::ui
