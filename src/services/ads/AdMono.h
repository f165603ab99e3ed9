// The advertisement host component: polls the banner flag every 0.1 s of real time and reserves the
// banner's strip at the bottom of the screen while the banner shows.
#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {
class DrawList2D;
}

namespace Trelmore {

class AdMono final : public engine::Component {
    RW_COMPONENT(AdMono)
public:
    static constexpr float kPollSeconds = 0.1f;                       // real time between banner checks
    static constexpr float kBannerHeightShare = 0.075f;               // of the screen height
    static constexpr glm::vec4 kStripColour{0.08f, 0.1f, 0.2f, 1.0f}; // a quiet dark strip under the banner

    void Start() override;
    // The banner strip in pixels (x, y, width, height); its height rounds halves to even.
    static glm::ivec4 BannerStrip(int screenWidth, int screenHeight);
    // Adds the strip's quad while the banner shows.
    static void DrawBanner(engine::DrawList2D& list, int screenWidth, int screenHeight);

private:
    engine::Routine PollBanner();
};

} // namespace Trelmore
