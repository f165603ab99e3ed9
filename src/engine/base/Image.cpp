// Image storage and PNG output through SDL_image.
#include "engine/base/Image.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

// The cast widens the width before the multiplication, so large sizes do not overflow int.
Image::Image(int width, int height, glm::u8vec4 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

bool Image::SavePng(const std::filesystem::path& path) const {
    // The surface borrows the pixels instead of copying them, so they must stay put until it is
    // freed; the const_cast is needed because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(pixels_.data()), width_, height_,
                                                              32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("cannot wrap image for {}: {}", path.string(), SDL_GetError());
        return false;
    }
    int result = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) Log::Error("cannot write {}: {}", path.string(), IMG_GetError());
    return result == 0;
}

} // namespace engine
