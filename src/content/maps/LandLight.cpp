// Switching the renderer's light with the land that is shown.
#include "content/maps/LandLight.h"

#include "engine/scene/World.h"

namespace rw {
namespace {

bool SameLight(const engine::Lighting& a, const engine::Lighting& b) {
    return a.keyColor == b.keyColor && a.skyAmbient == b.skyAmbient && a.groundAmbient == b.groundAmbient &&
           a.rimColor == b.rimColor && a.keyDirection == b.keyDirection;
}

bool IsLandMood(const engine::Lighting& light) {
    for (const auto& [land, name] : engine::EnumEntries<MapType>())
        if (SameLight(light, LandLight::MoodOf(land))) return true;
    return false;
}

} // namespace

engine::Lighting LandLight::MoodOf(MapType land) {
    engine::Lighting light; // the meadow's: the renderer's own soft sun
    switch (land) {
    case MapType::Green:
        light.rimColor = {0.36f, 0.4f, 0.48f};
        break;
    case MapType::Yellow: // a high, hot sun
        light.keyColor = {1.0f, 0.95f, 0.84f};
        light.skyAmbient = {0.46f, 0.46f, 0.46f};
        light.groundAmbient = {0.32f, 0.26f, 0.18f};
        light.rimColor = {0.42f, 0.36f, 0.28f};
        break;
    case MapType::Blue: // cold and clear, and soft enough that the snow never glares
        light.keyColor = {0.95f, 0.97f, 1.0f};
        light.skyAmbient = {0.42f, 0.46f, 0.54f};
        light.groundAmbient = {0.26f, 0.27f, 0.32f};
        light.rimColor = {0.4f, 0.5f, 0.68f};
        break;
    case MapType::Purple: // the bog's dim, greenish murk
        light.keyColor = {0.86f, 0.86f, 0.92f};
        light.skyAmbient = {0.38f, 0.38f, 0.5f};
        light.groundAmbient = {0.2f, 0.24f, 0.16f};
        light.rimColor = {0.42f, 0.34f, 0.56f};
        break;
    case MapType::Red: // smoke above, the lava's glow from below
        light.keyColor = {1.0f, 0.84f, 0.7f};
        light.skyAmbient = {0.36f, 0.3f, 0.32f};
        light.groundAmbient = {0.4f, 0.18f, 0.08f};
        light.rimColor = {0.55f, 0.28f, 0.16f};
        break;
    }
    return light;
}

void LandLight::OnEnable() {
    auto* renderer = engine::World::Current().Find<engine::RenderSystem>();
    if (!renderer) return;
    // Coming from another land, the scene's own light is the renderer's plain one.
    before_ = IsLandMood(renderer->lighting) ? engine::Lighting{} : renderer->lighting;
    renderer->lighting = lighting;
}

void LandLight::OnDisable() {
    auto* renderer = engine::World::Current().Find<engine::RenderSystem>();
    // Only when no other land has put its own light up since.
    if (renderer && SameLight(renderer->lighting, lighting)) renderer->lighting = before_;
}

} // namespace rw
