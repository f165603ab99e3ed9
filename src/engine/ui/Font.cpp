// Glyph atlas through SDL_ttf.
#include "engine/ui/Font.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <cstdlib>

namespace engine::ui {

namespace {
// Finds the typeface on disk, opens it and fills the atlas on demand. GlyphOf renders a character
// the first time it is asked for, Pack copies the coverage into the next free place, and the
// result stays cached for the font's life. Pack's pen and shelf height are shared by all glyphs,
// fills and outlines alike.
constexpr const char* kDefaultFileName = "Quicksand-Bold.ttf";
} // namespace

// Two handles on one file, because SDL_ttf keeps the outline width as a setting of the handle. The
// destructor also runs when Font's constructor throws, so a face that did open is still closed.
struct Font::Faces {
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;
    ~Faces() {
        if (fill) TTF_CloseFont(fill);
        if (outline) TTF_CloseFont(outline);
    }
};

std::filesystem::path Font::FindDefaultFile() {
    std::vector<std::filesystem::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.push_back(std::filesystem::path(home) / ".fonts");
    }
    for (const auto& folder : folders) {
        // The error-code overloads keep a missing or unreadable folder from throwing; the search
        // moves on to the next one. System folders come before those under HOME.
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == kDefaultFileName) return it->path();
    }
    return {};
}

Font& Font::Default() {
    // Stays empty when loading throws, so a later call searches again.
    static std::unique_ptr<Font> font;
    if (!font) {
        std::filesystem::path file = FindDefaultFile();
        if (file.empty())
            throw FontMissing("the interface font Quicksand Bold (Quicksand-Bold.ttf) is not installed; install the "
                              "fonts-quicksand package");
        font = std::make_unique<Font>(file);
    }
    return *font;
}

Font* Font::TryDefault() {
    static bool reported = false;
    try {
        return &Default();
    } catch (const FontMissing& e) {
        if (!reported) Log::Error("{}", e.what());
        reported = true;
        return nullptr;
    }
}

Font::Font(const std::filesystem::path& file) : faces_(std::make_unique<Faces>()) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw FontMissing(std::string("cannot start font rendering: ") + TTF_GetError());
    faces_->fill = TTF_OpenFont(file.string().c_str(), kBaseSize);
    faces_->outline = TTF_OpenFont(file.string().c_str(), kBaseSize);
    if (!faces_->fill || !faces_->outline)
        throw FontMissing("cannot open font " + file.string() + ": " + TTF_GetError());
    // The widths are per side: 2 pixels for the fill and 2 + 6 = 8 for the outline, which leaves 6
    // showing around the fill.
    TTF_SetFontOutline(faces_->fill, kThickenPixels);
    TTF_SetFontOutline(faces_->outline, kThickenPixels + kOutlinePixels);
    TTF_SetFontHinting(faces_->fill, TTF_HINTING_LIGHT);
    TTF_SetFontHinting(faces_->outline, TTF_HINTING_LIGHT);
    lineHeight_ = float(TTF_FontLineSkip(faces_->fill));
    // Transparent but white, so filtering at a glyph's edge blends only alpha and brings in no
    // dark colour.
    atlas_ = std::make_shared<engine::Image>(kAtlasSize, kAtlasSize, glm::u8vec4(255, 255, 255, 0));
}

Font::~Font() = default;

// Takes ownership of the surface and frees it on every path. Glyphs go left to right on shelves;
// `outline` is the growth per side of the face used, giving an offset of 0 for the fill and -6 for
// the outline. A failure returns a box of zero size.
GlyphBox Font::Pack(void* surfacePointer, int outline) {
    auto* rendered = static_cast<SDL_Surface*>(surfacePointer);
    // RGBA32 fixes the byte order in memory whatever the machine's endianness, so alpha is the
    // fourth byte of each pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return {};
    constexpr int kGap = 2; // keeps bilinear sampling from bleeding between glyphs
    // A glyph that would cross the right edge opens a new shelf below the tallest one so far: from
    // y 1 with height 80, the next starts at 83. The check for room below must come after this, as
    // it uses the new y.
    if (shelfPen_.x + s->w + kGap > kAtlasSize) {
        shelfPen_ = {1, shelfPen_.y + shelfHeight_ + kGap};
        shelfHeight_ = 0;
    }
    if (shelfPen_.y + s->h + kGap > kAtlasSize) {
        Log::Error("the glyph atlas is full");
        SDL_FreeSurface(s);
        return {};
    }
    glm::ivec2 at = shelfPen_;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which may be larger than four bytes times the width.
        auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            atlas_->Set(at.x + x, at.y + y, glm::u8vec4(255, 255, 255, row[x * 4 + 3]));
    }
    SDL_UnlockSurface(s);
    atlas_->Touch();
    GlyphBox box;
    glm::vec2 atlasSize(kAtlasSize);
    box.uvMin = glm::vec2(at) / atlasSize;
    box.uvMax = glm::vec2(at + glm::ivec2(s->w, s->h)) / atlasSize;
    box.size = glm::vec2(s->w, s->h);
    // The thickened face's box starts `outline` pixels up and left of the plain glyph's.
    box.offset = glm::vec2(float(kThickenPixels - outline));
    shelfPen_.x += s->w + kGap;
    shelfHeight_ = std::max(shelfHeight_, s->h);
    SDL_FreeSurface(s);
    return box;
}

// The returned reference stays valid as more glyphs are added, since an unordered_map does not
// move its elements when it grows. A character the face lacks is cached under its own code as a
// copy of the question mark.
const Glyph& Font::GlyphOf(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    Glyph g;
    int minX, maxX, minY, maxY, advance = 0;
    if (TTF_GlyphMetrics32(faces_->fill, c, &minX, &maxX, &minY, &maxY, &advance) == 0 &&
        TTF_GlyphIsProvided32(faces_->fill, c)) {
        // The outlined face's advance includes the outline; the plain advance is what text needs.
        g.advance = float(advance) - 2.0f * kThickenPixels;
        SDL_Color white{255, 255, 255, 255};
        // Spaces and glyphs without width keep their advance but take no atlas room.
        if (maxX > minX && c != U' ') {
            if (SDL_Surface* fill = TTF_RenderGlyph32_Blended(faces_->fill, c, white))
                g.fill = Pack(fill, kThickenPixels);
            if (SDL_Surface* outline = TTF_RenderGlyph32_Blended(faces_->outline, c, white))
                g.outline = Pack(outline, kThickenPixels + kOutlinePixels);
            // Follows the fill alone: if that could not be rendered or packed, the glyph draws
            // nothing yet still moves the pen.
            g.drawable = g.fill.size.x > 0;
        }
    } else if (c != U'\uFFFD') {
        g = GlyphOf(U'?');
    }
    return glyphs_.emplace(c, g).first->second;
}

float Font::Kerning(char32_t a, char32_t b) {
    return float(TTF_GetFontKerningSizeGlyphs32(faces_->fill, a, b));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length; 0 marks a stray continuation byte or an
        // impossible lead.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. C3
        // A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : U'\uFFFD');
        // After a broken sequence only the lead byte is skipped, so a good character behind it
        // survives: C3 41 becomes U+FFFD and then A.
        i += valid ? length : 1;
    }
    return out;
}

} // namespace engine::ui
