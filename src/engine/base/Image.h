// A picture in memory: 8-bit RGBA rows, top row first. Text, icons and screenshots are images;
// the renderer uploads one to the GPU when it first sees it and again when its version changes.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
    uint64_t id = NextId();    // stable identity for caches
    uint64_t version = 1;      // bump after changing the pixels

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    bool Empty() const { return width <= 0 || height <= 0; }

    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1);
    }
};

using ImagePtr = std::shared_ptr<const Image>;

// Writes a PNG file; false (and a logged error) when it cannot.
bool SavePng(const Image& image, const std::string& path);

} // namespace engine
