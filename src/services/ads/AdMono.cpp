// The banner poll and strip.
#include "services/ads/AdMono.h"

#include "engine/render/Draw2D.h"
#include "services/ads/Ad.h"

#include <cmath>

namespace Trelmore {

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
    engine::DrawQuad quad;
    quad.min = {strip.x, strip.y};
    quad.max = {strip.x + strip.z, strip.y + strip.w};
    quad.color = {0.08f, 0.1f, 0.2f, 1.0f};
    list.Add(quad);
}

} // namespace Trelmore
