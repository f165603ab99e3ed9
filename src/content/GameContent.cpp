#include "content/GameContent.h"

#include "content/scenes/EventMapScene.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadScene.h"
#include "content/scenes/ServicesGlue.h"
#include "content/scenes/TutorialScene.h"
#include "content/sound/SoundCatalogue.h"
#include "content/tuning/GameTuning.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
    // Queued now and made in the background: the first frame never waits for the synthesiser.
    rw::sound::PrepareGameSounds();
    LoadTuning(world.GetHost().assetDir / "tuning");
    world.RegisterScene("LOAD", BuildLoadScene);
    world.RegisterScene("GAME", BuildGameScene);
    world.RegisterScene("TUTORIAL", BuildTutorialScene);
    world.RegisterScene("EVENT_MAP", BuildEventMapScene);
}

const char* BootSceneName() {
    return "LOAD";
}

} // namespace content
