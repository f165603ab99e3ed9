// A land's mood: the light the battle is drawn under while the land is shown (a warm sun over the
// meadow, a hot haze on the desert, cold light on the ice, a dim bog, the lava's red glow from below).
// It lies on the land's object, so entering a land through its portal brings its light with it.
#pragma once
#include "core/enums/MapType.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Component.h"

namespace rw {

class LandLight : public engine::Component {
    RW_COMPONENT(LandLight)
public:
    engine::Lighting lighting;

    // The light that suits the land.
    static engine::Lighting MoodOf(MapType land);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Lighting before_; // the light the land found, given back when it goes
};

} // namespace rw
