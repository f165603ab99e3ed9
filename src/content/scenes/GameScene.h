// The game scene (menu and battle): the run manager and the managers of the game core, the
// cameras, the joystick, the save indicator and the continue offer.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildGameScene(engine::Scene& scene);

} // namespace content
