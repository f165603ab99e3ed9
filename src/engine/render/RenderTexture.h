// An off-screen picture that a camera draws into, shown by the interface as a quad
// (QuadTexture::renderTexture = Id()): 3D models inside pages, portraits and previews.
#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    // Positive and unique in the process (a quad's -1 means no render texture).
    int Id() const { return id_; }
    // Bumped when the size changes, so that the GPU target is made again.
    uint64_t Version() const { return version_; }

private:
    int width_;
    int height_;
    int id_;
    uint64_t version_ = 1;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace engine
