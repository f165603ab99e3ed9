// An image in memory: 8-bit RGBA pixels, rows from the top. Sprites, glyph atlases, icons and
// screenshots all pass through it; the renderer uploads it and re-uploads when its revision changes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    glm::u8vec4 At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, glm::u8vec4 colour) { pixels_[Index(x, y)] = colour; }
    const std::vector<glm::u8vec4>& Pixels() const { return pixels_; }
    std::vector<glm::u8vec4>& MutablePixels() { return pixels_; }

    // Bumped by whoever changes the pixels after the image was first shown.
    uint64_t Revision() const { return revision_; }
    void Touch() { ++revision_; }

    // Writes a PNG; false (and a logged error) when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<glm::u8vec4> pixels_;
    uint64_t revision_ = 1;
};

} // namespace engine
