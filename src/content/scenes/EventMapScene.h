// The Gold Drav event map as the scene holds it: its run manager, sound, timer label and end panel.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildEventMapScene(engine::Scene& scene);

} // namespace content
