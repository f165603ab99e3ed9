#include "content/GameContent.h"

#include "engine/scene/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene("LOAD", [](engine::Scene&) {});
    world.RegisterScene("GAME", [](engine::Scene&) {});
    world.RegisterScene("TUTORIAL", [](engine::Scene&) {});
    world.RegisterScene("EVENT_MAP", [](engine::Scene&) {});
}

const char* BootSceneName() {
    return "LOAD";
}

} // namespace content
