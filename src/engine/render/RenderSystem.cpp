// The GL ES 3 renderer's frame: every camera (render textures first, then the screen into the
// letterboxed view), then the interface over it; and the off-screen capture that reads a frame back.
#include "engine/render/RenderSystem.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderSystemGpu.h"
#include "engine/ui/UiSystem.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace engine {

// Only a change from unavailable to available counts as a new context. From generation 0, the
// calls true, true, false, true end at 2, and EnsureGpu then drops resources made under an earlier
// number.
void RenderSystem::SetGpuAvailable(bool available) {
    if (available && !Gpu::contextAvailable) ++Gpu::contextGeneration;
    Gpu::contextAvailable = available;
}

bool RenderSystem::GpuAvailable() {
    return Gpu::contextAvailable;
}

RenderSystem::RenderSystem(World& world) : world_(world) {}

// Defaulted here and not in the header, because the unique_ptr needs the complete Gpu type to
// delete it.
RenderSystem::~RenderSystem() = default;

int RenderSystem::AddOverlaySource(OverlaySource source) {
    // Ids only count up, so a removed source's id is not handed to a later one and a late removal
    // finds nothing.
    int id = nextOverlayId_++;
    overlaySources_.emplace_back(id, std::move(source));
    return id;
}

void RenderSystem::RemoveOverlaySource(int id) {
    std::erase_if(overlaySources_, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::Tick(FrameStage stage, const FrameTime&) {
    if (stage != FrameStage::Draw || !Gpu::contextAvailable || !hasOutput_) return;
    RenderFrame(0, output_.framebufferSize, output_.viewport);
}

void RenderSystem::EnsureGpu() {
    if (gpu_ && gpu_->generation != Gpu::contextGeneration) {
        // Marked before the reset so that the destructor skips its GL deletes: the old names mean
        // nothing in the new context, or may already name other objects there.
        gpu_->orphaned = true;
        gpu_.reset();
    }
    if (!gpu_) gpu_ = std::make_unique<Gpu>();
}

void RenderSystem::RenderFrame(unsigned framebuffer, glm::ivec2 framebufferSize, glm::ivec4 viewport) {
    EnsureGpu();
    Gpu& gpu = *gpu_;
    ++gpu.frame;
    stats_ = {};
    RenderRegistry& registry = world_.Get<RenderRegistry>();
    // A copy, since the registry's list is read-only here and holds nulls. The stable sort keeps
    // cameras of equal depth in enable order.
    std::vector<Camera*> cameras = registry.cameras.Items();
    std::erase(cameras, nullptr);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    auto clear = [](const Camera& camera) {
        GLbitfield bits = 0;
        if (camera.clearFlags == ClearFlags::Color) {
            glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
            bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        } else if (camera.clearFlags == ClearFlags::DepthOnly) {
            bits = GL_DEPTH_BUFFER_BIT;
        }
        // glClear obeys the depth mask, so a mask left off by an earlier pass would keep the old
        // depth values.
        glDepthMask(GL_TRUE);
        if (bits) glClear(bits);
    };

    glDisable(GL_SCISSOR_TEST);
    // Cameras with a texture go first, so that screen cameras can show this frame's picture and
    // not the last one.
    for (Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        const RenderTexturePtr& texture = camera->targetTexture;
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.Target(texture).framebuffer);
        glViewport(0, 0, texture->Width(), texture->Height());
        clear(*camera);
        gpu.DrawCamera(*camera, registry, lighting, camera->Aspect(), stats_);
    }

    // The letterbox: black around the view.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The view counts y from the top and GL from the bottom. In a framebuffer 1000 high, a view at
    // y 30 with height 900 starts at 1000 - 30 - 900 = 70.
    glm::ivec4 viewGl(viewport.x, framebufferSize.y - viewport.y - viewport.w, viewport.z, viewport.w);
    glViewport(viewGl.x, viewGl.y, viewGl.z, viewGl.w);
    // glClear ignores the viewport but obeys the scissor; without it a camera's clear colour would
    // paint over the black bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewGl.x, viewGl.y, viewGl.z, viewGl.w);
    float aspect = static_cast<float>(viewport.z) / static_cast<float>(std::max(1, viewport.w));
    for (Camera* camera : cameras) {
        if (camera->targetTexture) continue;
        clear(*camera);
        gpu.DrawCamera(*camera, registry, lighting, aspect, stats_);
    }

    overlay_.Clear();
    world_.Get<ui::UiSystem>().Build(overlay_);
    for (auto& [id, source] : overlaySources_)
        World::Guard("overlay source", [&] { source(overlay_); });
    glm::vec2 viewSize(viewport.z, viewport.w);
    // The overlay is laid out in the Screen's units when the world has one, otherwise in the
    // view's pixels; viewGl still decides where it lands.
    if (Screen* screen = world_.Find<Screen>()) viewSize = {screen->Width(), screen->Height()};
    gpu.DrawOverlay(overlay_, viewSize, viewGl, stats_);
    glDisable(GL_SCISSOR_TEST);

    constexpr uint64_t kSweepEveryFrames = 60;
    if (gpu.frame % kSweepEveryFrames == 0) gpu.Sweep();
}

Image RenderSystem::Capture(int width, int height) {
    if (!Gpu::contextAvailable || width <= 0 || height <= 0) return {};
    EnsureGpu();
    // Must come before RenderFrame, which draws into the framebuffer made here, and after
    // EnsureGpu, which may replace gpu_.
    gpu_->PrepareCapture({width, height}, captureSamples);
    RenderFrame(gpu_->capture.multisampled, {width, height}, {0, 0, width, height});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu_->capture.multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu_->capture.resolved);
    // glReadPixels cannot read a multisampled framebuffer, so the blit first resolves the samples
    // into the plain one. Both rectangles are equal, as a resolve requires.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu_->capture.resolved);
    Image image(width, height);
    std::vector<glm::u8vec4> rows(static_cast<size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads the bottom row first; images keep the top row first.
    std::vector<glm::u8vec4>& pixels = image.MutablePixels();
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(height - 1 - y) * width, width,
                    pixels.data() + static_cast<size_t>(y) * width);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

} // namespace engine
