// Writing images as PNG files, through the image library.
#include "engine/base/Image.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("cannot save an empty image to {}", path);
        return false;
    }
    // RGBA32 is SDL's name for bytes in R, G, B, A memory order, whatever the machine's byte order.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("cannot save {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine
