// The banner poll and strip.
#include "services/ads/AdMono.h"

#include "engine/base/Image.h"
#include "engine/platform/Screen.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "services/ads/Ad.h"

#include <cmath>

namespace Trelmore {

const std::shared_ptr<const engine::Image> AdMono::bannerTexture =
    std::make_shared<const engine::Image>(1, 1, kStripColour);

void AdMono::OnEnable() {
    engine::World& world = engine::World::Current();
    overlay_ = world.Get<engine::RenderSystem>().AddOverlaySource([&world](engine::DrawList2D& list) {
        const engine::Screen& screen = world.Get<engine::Screen>();
        DrawBanner(list, screen.Width(), screen.Height());
    });
}

void AdMono::OnDisable() {
    if (overlay_ == 0) return;
    if (auto* render = engine::World::Current().Find<engine::RenderSystem>()) render->RemoveOverlaySource(overlay_);
    overlay_ = 0;
}

void AdMono::Start() {
    StartRoutine("PollBanner", PollBanner());
}

engine::Routine AdMono::PollBanner() {
    for (;;) {
        Ad::PollBanner();
        co_await engine::WaitRealtime(kPollSeconds);
    }
}

glm::ivec4 AdMono::BannerStrip(int screenWidth, int screenHeight) {
    const float height = static_cast<float>(screenHeight) * kBannerHeightShare;
    const int h = static_cast<int>(std::nearbyint(height)); // default rounding: halves to even
    return {0, screenHeight - h, screenWidth, h};
}

void AdMono::DrawBanner(engine::DrawList2D& list, int screenWidth, int screenHeight) {
    if (!Ad::BannerVisible()) return;
    glm::ivec4 strip = BannerStrip(screenWidth, screenHeight);
    const float left = static_cast<float>(strip.x), top = static_cast<float>(strip.y);
    const float right = left + static_cast<float>(strip.z), bottom = top + static_cast<float>(strip.w);
    engine::Quad2D quad;
    quad.corners = {glm::vec2(left, top), glm::vec2(right, top), glm::vec2(right, bottom), glm::vec2(left, bottom)};
    quad.texture.image = bannerTexture;
    list.Add(quad);
}

} // namespace Trelmore
