// Draws a world with OpenGL ES 3 at the drawing stage: every camera (render textures first, then the
// screen), opaque meshes instanced by mesh (the small ones placed on the CPU and drawn together in
// one call), blob shadows, the sorted transparent pass with lines, trails and particles, and last
// the interface's flat quads from the overlay sources. The simulation never needs it: with no GPU
// context it draws nothing.
#pragma once
#include "engine/base/Image.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/World.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

// The light of the scene: a soft key light from above, a rim light from behind and an ambient fill.
struct Lighting {
    glm::vec3 keyDirection{-0.35f, -0.85f, 0.4f}; // the way the light travels
    glm::vec3 keyColor{1.0f, 0.96f, 0.88f};
    glm::vec3 skyAmbient{0.42f, 0.47f, 0.56f};
    glm::vec3 groundAmbient{0.24f, 0.22f, 0.20f};
    glm::vec3 rimColor{0.32f, 0.36f, 0.45f};
    float shadowHeight = 0.02f; // world y of the blob shadows' ground plane
    float shadowOpacity = 0.45f;
};

// Where a frame lands: the framebuffer's size and the letterboxed view inside it (x, y from the
// top left, width, height), all in pixels.
struct RenderOutput {
    glm::ivec2 framebufferSize{540, 960};
    glm::ivec4 viewport{0, 0, 540, 960};
};

struct RenderStats {
    int drawCalls = 0;
    int meshDrawCalls = 0;    // of drawCalls: lit meshes, opaque and transparent
    int overlayDrawCalls = 0; // of drawCalls: the interface's flat quads
    int instances = 0;
    int culled = 0;
    int triangles = 0;
};

class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    // Set by the platform when a GL ES 3 context is current on this thread (and cleared before it goes).
    static void SetGpuAvailable(bool available);
    static bool GpuAvailable();

    // Draw at the drawing stage into the default framebuffer; without an output the stage draws nothing.
    void SetOutput(const RenderOutput& output) { output_ = output, hasOutput_ = true; }
    void ClearOutput() { hasOutput_ = false; }

    using OverlaySource = std::function<void(DrawList2D&)>;
    // The world's interface (ui::UiSystem) is drawn first; then overlay sources
    // are asked for their quads each frame, in the order they were added.
    int AddOverlaySource(OverlaySource source);
    void RemoveOverlaySource(int id);

    Lighting lighting;
    // Multisampling of Capture's target; 0 draws faster, 4 smooths the edges of screenshots.
    int captureSamples = 4;

    // Draws the whole frame now into an off-screen target of the given size and reads it back
    // (top row first). Empty when no GPU context is available.
    Image Capture(int width, int height);
    const RenderStats& LastStats() const { return stats_; }

    void Tick(FrameStage stage, const FrameTime& time) override;

private:
    struct Gpu;
    void EnsureGpu();
    void RenderFrame(unsigned framebuffer, glm::ivec2 framebufferSize, glm::ivec4 viewport);

    World& world_;
    RenderOutput output_;
    bool hasOutput_ = false;
    std::vector<std::pair<int, OverlaySource>> overlaySources_;
    int nextOverlayId_ = 1;
    DrawList2D overlay_;
    RenderStats stats_;
    std::unique_ptr<Gpu> gpu_;
};

} // namespace engine
