// The interface's typeface and its glyph atlas. Glyphs are drawn once at a base size into one atlas
// image, each twice: thickened (the fill) and with a wide outline (drawn under the fill in a dark
// colour), which gives the game its heavy outlined white lettering at any size.
#pragma once
#include "engine/base/Image.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine::ui {

// Where a glyph sits in the atlas and how it is placed, in base-size pixels.
struct GlyphBox {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec2 size{0.0f};   // pixels at the base size
    glm::vec2 offset{0.0f}; // top-left, from the pen position on the line's top
};

struct Glyph {
    GlyphBox fill;
    GlyphBox outline;
    float advance = 0.0f;
    bool drawable = false; // spaces and missing glyphs draw nothing
};

class FontMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Font {
public:
    static constexpr int kBaseSize = 64;     // atlas glyph size in pixels
    static constexpr int kThickenPixels = 2; // extra weight of the fill at the base size
    static constexpr int kOutlinePixels = 6; // outline width at the base size
    static constexpr int kAtlasSize = 2048;

    // The game's face, loaded on first use; throws FontMissing with one clear message when absent.
    static Font& Default();
    // The same, or null when the face is missing (that is logged once); drawing uses this.
    static Font* TryDefault();
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;

    const Glyph& GlyphOf(char32_t c);
    // Kerning between two characters, in base-size pixels.
    float Kerning(char32_t a, char32_t b);
    float LineHeight() const { return lineHeight_; } // base-size pixels
    std::shared_ptr<const engine::Image> Atlas() const { return atlas_; }

    // The first Quicksand Bold file in the standard font folders, or empty.
    static std::filesystem::path FindDefaultFile();

private:
    GlyphBox Pack(void* surface, int outline);

    struct Faces;
    std::unique_ptr<Faces> faces_;
    std::shared_ptr<engine::Image> atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    glm::ivec2 shelfPen_{1, 1};
    int shelfHeight_ = 0;
    float lineHeight_ = 0.0f;
};

// UTF-8 to code points; broken bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine::ui
