// The battle tutorial scene: a small fenced field with the staged heroes and enemies, the hint
// line, the experience bar, the mushroom pick popup, the exit portal and the closing loading bar.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildTutorialScene(engine::Scene& scene);

} // namespace content
