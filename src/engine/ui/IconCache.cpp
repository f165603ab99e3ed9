// SVG drawing through SDL_image, cached by file and size.
#include "engine/ui/IconCache.h"

#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine::ui {

// The map is created on the first call and lives until the program ends. A null value marks a file
// that failed.
std::map<std::pair<std::string, int>, std::shared_ptr<const engine::Image>>& IconCache::Cache() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const engine::Image>> cache;
    return cache;
}

std::filesystem::path IconCache::Folder() {
    World* world = World::CurrentOrNull();
    std::filesystem::path assets =
        world && !world->GetHost().assetDir.empty() ? world->GetHost().assetDir : FindAssetDir();
    return assets / "icons";
}

std::shared_ptr<const engine::Image> IconCache::Get(std::string_view name, int pixels) {
    return LoadFile(Folder() / (std::string(name) + ".svg"), pixels);
}

// Each outcome is stored under file and pixel size, failures included, so a broken icon is neither
// read nor logged again until Clear. The same file at 32 and 64 pixels makes two entries.
std::shared_ptr<const engine::Image> IconCache::LoadFile(const std::filesystem::path& file, int pixels) {
    auto key = std::make_pair(file.string(), pixels);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) {
        Log::Error("icon {} cannot be opened: {}", file.string(), SDL_GetError());
        Cache()[key] = nullptr; // reported once
        return nullptr;
    }
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, pixels, pixels);
    // The SVG loader leaves the stream open, so it is closed here whether or not drawing worked.
    SDL_RWclose(rw);
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the copy loop below
    // relies on. The conversion makes a new surface, so the first one is freed separately.
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!rgba) {
        Log::Error("icon {} cannot be drawn: {}", file.string(), IMG_GetError());
        Cache()[key] = nullptr;
        return nullptr;
    }
    auto image = std::make_shared<engine::Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch because a surface may pad them beyond width * 4 bytes.
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            image->Set(x, y, glm::u8vec4(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    Cache()[key] = image;
    return image;
}

// Images already handed out stay alive through their shared pointers; later requests read the
// files again.
void IconCache::Clear() {
    Cache().clear();
}
// Counts remembered failures as well as images.
size_t IconCache::Size() {
    return Cache().size();
}

} // namespace engine::ui
