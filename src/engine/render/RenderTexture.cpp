// Render texture identity and size.
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Counting starts at 1, which keeps 0 and negatives out of use, and the atomic step gives textures
// made on different threads different ids.
int NextTextureId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1);
}
} // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(NextTextureId()) {}

void RenderTexture::SetSize(int width, int height) {
    // Clamped before comparing, so asking for 0 by 0 on a 1 by 1 texture leaves the version alone.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++version_;
}

} // namespace engine
