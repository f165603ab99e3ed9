#include "content/GameContent.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/LoadScene.h"
#include "engine/scene/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene("LOAD", BuildLoadScene);
    world.RegisterScene("GAME", BuildGameScene);
    world.RegisterScene("TUTORIAL", [](engine::Scene&) {});
    world.RegisterScene("EVENT_MAP", [](engine::Scene&) {});
}

const char* BootSceneName() {
    return "LOAD";
}

} // namespace content
