// The advertisement host component: polls the banner flag every 0.1 s of real time and reserves the
// banner's strip at the bottom of the screen while the banner shows.
#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class DrawList2D;
class Image;
} // namespace engine

namespace Trelmore {

class AdMono final : public engine::Component {
    RW_COMPONENT(AdMono)
public:
    static constexpr float kPollSeconds = 0.1f;                 // real time between banner checks
    static constexpr float kBannerHeightShare = 0.075f;         // of the screen height
    static constexpr glm::u8vec4 kStripColour{20, 26, 51, 255}; // a quiet dark strip under the banner

    void Start() override;
    // The strip is drawn over every screen, after the interface, while the host object lives.
    void OnEnable() override;
    void OnDisable() override;
    // The banner strip in pixels (x, y, width, height); its height rounds halves to even.
    static glm::ivec4 BannerStrip(int screenWidth, int screenHeight);
    // Adds the strip's quad while the banner shows.
    static void DrawBanner(engine::DrawList2D& list, int screenWidth, int screenHeight);

    // One texel of the strip's colour, stretched over the whole strip.
    static const std::shared_ptr<const engine::Image> bannerTexture;

private:
    engine::Routine PollBanner();
    int overlay_ = 0; // the renderer's id of the strip's overlay source; 0 while none is added
};

} // namespace Trelmore
